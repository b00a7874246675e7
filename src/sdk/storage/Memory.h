#pragma once
// The plain typed store, for one thread at a time (a request's attributes, scene parameters).

#include "sdk/storage/IMemory.h"

namespace Tessera {

class Memory : public IMemory {
public:
    Memory() = default;
    /// Adopts the entries of dict.
    explicit Memory(MemoryMap dict) : dict_(std::move(dict)) {}

    void Remove(const std::string& key) override;
    void RemoveAll() override;
    std::optional<StoredValue> Find(const std::string& key) const override;
    void Put(const std::string& key, StoredValue value) override;

private:
    MemoryMap dict_;
};

}  // namespace Tessera
