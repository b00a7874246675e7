#pragma once
// Builds master table archives: one password-protected CSV entry per archive.

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

/// One packed table as the index lists it.
struct MasterArchive {
    std::string name;  ///< table name without extension ("rank")
    std::string hash;  ///< lowercase hex content hash, also the archive's file name
    std::uint64_t size = 0;
};

/// One table packed in memory: its index entry and the archive's bytes.
struct PackedTable {
    MasterArchive archive;
    std::string bytes;
};

/// A ZIP archive of the entries, each deflated and AES-256 encrypted with the password, in memory.
/// An archive without entries cannot be made.
engine::Result<std::string> ZipArchiveBytes(const std::vector<ZipEntry>& entries, const std::string& password);
/// Writes ZipArchiveBytes of the entries, replacing the file.
engine::Result<void> WriteZipArchive(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries,
                                     const std::string& password);
/// Packs one CSV table, its header checked first, in memory: the entry is named like the file
/// ("rank.csv"), the archive by the table's content hash.
engine::Result<PackedTable> PackMasterTable(const std::string& fileName, std::string csv, const std::string& password);

/// Packs every "*.csv" of sourceFolder (its header checked first) into an archive below outputFolder
/// named by the table's content hash, the entry named like the CSV file, and writes "index.json":
/// a list of {"name", "hash", "size"} in name order. Earlier archives that are no longer listed are
/// removed; no other file of the folder is touched.
engine::Result<std::vector<MasterArchive>> PackMasterTables(const std::filesystem::path& sourceFolder,
                                                           const std::filesystem::path& outputFolder,
                                                           const std::string& password);

}  // namespace pack
