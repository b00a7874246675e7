#pragma once
// The typed store behind a reader/writer lock, for stores that several threads reach.

#include "sdk/storage/IMemory.h"

#include <shared_mutex>

namespace Tessera {

/// Reads share the lock, writes take it alone. No caller code runs under it: values are handed out
/// shared, and entries that a write replaces or removes are released after the lock.
class ConcurrentMemory : public IMemory {
public:
    ConcurrentMemory() = default;
    /// Adopts the entries of dict.
    explicit ConcurrentMemory(MemoryMap dict) : dict_(std::move(dict)) {}

    void Remove(const std::string& key) override;
    void RemoveAll() override;
    std::optional<StoredValue> Find(const std::string& key) const override;
    /// Replaces the entry inside one write section, so a reader never sees the key missing.
    void Put(const std::string& key, StoredValue value) override;

private:
    MemoryMap dict_;
    mutable std::shared_mutex slim_;
};

}  // namespace Tessera
