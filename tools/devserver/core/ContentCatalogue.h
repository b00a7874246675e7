#pragma once
// The files the server hands out by hash: every file below the content folders under its SHA-256,
// and the master archives that an "index.json" of a folder lists under their content hash.
// Folders are read again when asked, so files that appear while the server runs are served too.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

/// One entry of an "index.json": {"name", "hash", "size"}.
struct MasterArchiveEntry {
    std::string name;  ///< table name without extension
    std::string hash;  ///< the content hash, also the archive's file name
    std::int64_t size = 0;
};

class ContentCatalogue {
public:
    explicit ContentCatalogue(std::vector<std::filesystem::path> folders);
    ContentCatalogue(ContentCatalogue&&) noexcept;
    ContentCatalogue& operator=(ContentCatalogue&&) noexcept;
    ~ContentCatalogue();

    /// The archives every index lists, in name order; an index that does not read is skipped.
    std::vector<MasterArchiveEntry> MasterArchives();
    /// The file served under the hash (64 lower-case hex digits).
    std::optional<std::filesystem::path> Find(std::string_view hash);
    /// Lower-case hex SHA-256 of a file; empty when it cannot be read.
    static std::string FileHash(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
