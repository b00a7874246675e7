#include "sdk/storage/ConcurrentMemory.h"

#include <mutex>

namespace Tessera {

// Replaced and removed entries are moved into locals declared before the lock, so they are released
// after it: the last reference to a stored object runs that object's destructor.

void ConcurrentMemory::Remove(const std::string& key) {
    StoredValue removed;
    std::unique_lock lock(slim_);
    if (const auto entry = dict_.find(key); entry != dict_.end()) {
        removed = std::move(entry->second);
        dict_.erase(entry);
    }
}

void ConcurrentMemory::RemoveAll() {
    MemoryMap removed;
    std::unique_lock lock(slim_);
    removed.swap(dict_);
}

std::optional<StoredValue> ConcurrentMemory::Find(const std::string& key) const {
    std::shared_lock lock(slim_);
    const auto entry = dict_.find(key);
    if (entry == dict_.end()) return std::nullopt;
    return entry->second;
}

void ConcurrentMemory::Put(const std::string& key, StoredValue value) {
    std::unique_lock lock(slim_);
    std::swap(dict_[key], value);  // value, a parameter, outlives the lock
}

}  // namespace Tessera
