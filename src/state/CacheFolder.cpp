/*
 * Removes the regular files directly inside the cache folder and leaves subfolders alone.
 */
#include "state/CacheFolder.h"

#include "state/GameConfig.h"

#include <filesystem>
#include <system_error>

std::size_t CacheFolder::DeleteFilesForUpdate() {
    std::error_code ec;
    std::size_t deleted = 0;
    // A missing folder gives an empty loop and the answer 0.
    for (const auto& entry : std::filesystem::directory_iterator(GameConfig::GameCachePath(), ec)) {
        std::error_code removeError;
        if (entry.is_regular_file(removeError) && std::filesystem::remove(entry.path(), removeError)) ++deleted;
    }
    return deleted;
}
