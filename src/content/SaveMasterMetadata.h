#pragma once
// The download bookkeeping of master-table archives, kept in the persistent store.

#include "content/MasterMetadata.h"
#include "engine/Result.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Static store, main thread only. Every change is written to PlayerCaches and the store file saved
/// before the call returns, so an interrupted download keeps the tables it finished.
class SaveMasterMetadata {
public:
    static constexpr const char* SAVE_KEY = "DownloadedMasterMetadatas";

    /// The SHA-256 content hash of the table archive at a path for the table name: the table reader's
    /// extraction and hash. A failure means the archive cannot be opened or extracted.
    using ArchiveContentHash = std::function<engine::Result<std::array<std::uint8_t, 32>>(
        const std::filesystem::path& archive, const std::string& name)>;

    /// Replaces the list with the stored one; absent, empty or unreadable text gives an empty list.
    static void Read();
    static void Write();
    /// Empties the list and writes it.
    static void Clear();

    /// The hash of the row of that table name; empty when there is none.
    static std::string GetHashByName(const std::string& name);
    /// The version of the row of that id; 0 when there is none.
    static int32_t GetVersionById(int32_t id);
    /// Over the server's listed rows, the sum of the stored version of each one's id: stored rows the
    /// server no longer lists add nothing.
    static int64_t GetVersionSum(const std::vector<MasterMetadata>& listed);
    /// The listed rows, in list order, whose stored version for their id differs from theirs (a table
    /// never stored counts as version 0). Compared row by row: a table stored ahead of the list cannot
    /// hide another that is behind, as the version sums can.
    static std::vector<MasterMetadata> GetOutdatedMetadata(const std::vector<MasterMetadata>& listed);
    /// Replaces every row of the same name by this one, appended, and writes. A row whose hash is no
    /// cache file name is logged and not recorded: returns false.
    static bool WriteMetadata(const MasterMetadata& row);
    /// WriteMetadata for each row in order, with one write for them all: a download batch's rows.
    /// Returns the rows recorded.
    static std::vector<MasterMetadata> WriteMetadata(const std::vector<MasterMetadata>& rows);
    /// Drops rows whose archive is missing; deletes and drops those whose archive cannot be extracted
    /// or whose content hash differs from the row's; writes. The rows kept count as checked.
    static void CleanBrokenFiles(const ArchiveContentHash& contentHash);
    /// Notes that the archive of this row was found to have the row's hash as its content hash (a
    /// download's check), until the table's row changes.
    static void NoteChecked(const MasterMetadata& row);
    /// Whether the table's archive was checked against its current row in this run: its content hash
    /// is then the row's hash, and need not be extracted to be known.
    static bool IsChecked(const std::string& name);

    /// Tests only: empties the list in memory and forgets the checks.
    static void Reset();
};
