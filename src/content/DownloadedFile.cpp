/*
 * Checks that a hash can serve as a cache file name and builds its path; PathOf itself does not
 * repeat the check.
 */
#include "content/DownloadedFile.h"

#include "state/GameConfig.h"

#include <algorithm>

bool DownloadedFile::IsValidHash(std::string_view hash) {
    return hash.size() == 64 &&
           std::all_of(hash.begin(), hash.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string DownloadedFile::PathOf(std::string_view hash) {
    std::string path = GameConfig::GameCachePath();
    path += '/';
    path += hash;
    return path;
}
