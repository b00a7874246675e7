#pragma once
// Clearing of the cache folder before the player leaves for the store page to update.

#include <cstddef>

class CacheFolder {
public:
    /// Deletes every file in the cache folder, the store's file included; the store in memory keeps its
    /// contents. The engine preferences live outside the folder and stay: they hold the account's search
    /// id and common key, which an update must not lose. Returns how many files were deleted.
    static std::size_t DeleteFilesForUpdate();
};
