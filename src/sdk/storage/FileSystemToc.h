#pragma once
// A file store's table of contents: entries by exact relative path, in path order.

#include "sdk/storage/FileSystemEntry.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tessera {

class FileSystemToc {
public:
    using Entries = std::map<std::string, FileSystemEntry>;

    /// Adds or replaces the entry under its own path.
    void Modify(const FileSystemEntry& entry) { entries_.insert_or_assign(entry.Path(), entry); }
    const FileSystemEntry* Find(const std::string& path) const {
        const auto found = entries_.find(path);
        return found == entries_.end() ? nullptr : &found->second;
    }

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    bool Contains(const std::string& path) const { return entries_.contains(path); }
    /// True when an entry was removed.
    bool Remove(const std::string& path) { return entries_.erase(path) > 0; }
    void Clear() { entries_.clear(); }

    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }

private:
    Entries entries_;
};

}  // namespace Tessera
