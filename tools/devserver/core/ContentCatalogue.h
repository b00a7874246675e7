#pragma once
// The files the server hands out by hash: every file below the content folders under its SHA-256,
// the master archives that an "index.json" of a folder lists under their content hash, and the
// tables the server makes itself. Folders are read again when asked, so files that appear while the
// server runs are served too.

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

/// A file below a content folder that no index lists.
struct ContentFile {
    std::string path;  ///< below its folder, separated by "/" ("Se/battle.acb")
    std::string hash;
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
    /// The files below the folders, neither an index nor an archive one lists, in path order.
    std::vector<ContentFile> ContentFiles();
    /// The file served under the hash (64 lower-case hex digits).
    std::optional<std::filesystem::path> Find(std::string_view hash);
    /// Serves the bytes under the hash from now on, before any file of that hash.
    void Serve(std::string hash, std::string bytes);
    /// What is served under the hash: bytes given to Serve, else the file's; none when there is none
    /// or it cannot be read.
    std::optional<std::string> Read(std::string_view hash);
    /// Lower-case hex SHA-256 of a file; empty when it cannot be read.
    static std::string FileHash(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
