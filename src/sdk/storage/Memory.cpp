/*
 * Keeps the entries in one map without locking; removing an absent key does nothing.
 */
#include "sdk/storage/Memory.h"

namespace Tessera {

void Memory::Remove(const std::string& key) { dict_.erase(key); }

void Memory::RemoveAll() { dict_.clear(); }

// Returns a copy, so later changes to the map leave it alone.
std::optional<StoredValue> Memory::Find(const std::string& key) const {
    const auto entry = dict_.find(key);
    if (entry == dict_.end()) return std::nullopt;
    return entry->second;
}

void Memory::Put(const std::string& key, StoredValue value) { dict_.insert_or_assign(key, std::move(value)); }

}  // namespace Tessera
