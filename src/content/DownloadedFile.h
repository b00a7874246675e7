#pragma once
// Where a downloaded file lies: the cache folder, "/", and the file's hash.

#include <string>
#include <string_view>

class DownloadedFile {
public:
    /// Exactly 64 lowercase hex digits. The hash comes from the server and becomes a file name, so
    /// anything else (separators, "..", upper case) could name a file outside the cache folder.
    static bool IsValidHash(std::string_view hash);
    /// The cache folder, "/", and the hash. The folder already ends in "/"; the doubled separator is kept.
    static std::string PathOf(std::string_view hash);
};
