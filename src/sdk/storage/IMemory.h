#pragma once
// The typed key-value store contract: values come back only as their exact stored type.

#include "sdk/storage/InvalidCastException.h"
#include "sdk/storage/StoredValue.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Tessera {

using MemoryMap = std::unordered_map<std::string, StoredValue>;

class IMemory {
public:
    virtual ~IMemory() = default;

    /// Get with the zero value of TValue as the default.
    template <class TValue>
    TValue Get(const std::string& key) const { return Get<TValue>(key, TValue{}); }

    /// defaultValue when the key is absent or null; throws InvalidCastException when the value is not a TValue.
    template <class TValue>
    TValue Get(const std::string& key, TValue defaultValue) const;

    /// False with the zero value when the key is absent or its value is not a TValue.
    template <class TValue>
    bool TryGet(const std::string& key, TValue& value) const;

    /// Present and not null.
    bool Contains(const std::string& key) const {
        const auto stored = Find(key);
        return stored && !stored->IsNull();
    }
    /// Present, null included.
    bool ContainsKey(const std::string& key) const { return Find(key).has_value(); }

    template <class TValue>
    void Set(const std::string& key, TValue value) { Put(key, StoredValue::Of(std::move(value))); }

    virtual void Remove(const std::string& key) = 0;
    virtual void RemoveAll() = 0;

    /// The entry under key, shared out; nothing when the key is absent.
    virtual std::optional<StoredValue> Find(const std::string& key) const = 0;
    /// Replaces the entry under key in one step.
    virtual void Put(const std::string& key, StoredValue value) = 0;
};

template <class TValue>
TValue IMemory::Get(const std::string& key, TValue defaultValue) const {
    const auto stored = Find(key);
    if (!stored || stored->IsNull()) return defaultValue;
    if (auto value = stored->As<TValue>()) return std::move(*value);
    throw InvalidCastException();
}

template <class TValue>
bool IMemory::TryGet(const std::string& key, TValue& value) const {
    if (const auto stored = Find(key)) {
        if (auto typed = stored->As<TValue>()) {
            value = std::move(*typed);
            return true;
        }
    }
    value = TValue{};
    return false;
}

}  // namespace Tessera
