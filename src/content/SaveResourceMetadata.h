#pragma once
// The download bookkeeping of content files (bundles, cue sheets, movies), kept in the persistent store.

#include "content/MasterResource.h"

#include <tsl/ordered_map.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Static store, main thread only. The lookups answer for this platform's rows only; the stored list
/// keeps the rows of every platform.
class SaveResourceMetadata {
public:
    static constexpr const char* SAVE_KEY = "DownloadedResourceMetadatas";
    /// The platform whose rows the lookups answer for: Android.
    static constexpr int32_t OsType = 2;

    using NameMap = tsl::ordered_map<std::string, MasterResource>;

    /// Replaces the list with the stored one (absent, empty or unreadable text: empty) and rebuilds
    /// the lookups.
    static void Read();
    /// Writes the list and saves the store file.
    static void Write();
    /// Empties the list and the lookups in memory only; clearing the store is the caller's.
    static void Clear();

    /// The hash of the row under the area name, "/" and the file name; empty when there is none.
    static std::string GetHashByNameAndType(const std::string& name, ResourceEnums type);
    /// For "Download/<area>/<file>": the cache folder, "/" and the hash stored for the file; for a path
    /// without a row that is the cache folder itself. Callers check that the file exists.
    static std::string GetLocalPathByResourcesPath(std::string_view path);
    /// The version of this platform's row of that id; 0 when there is none.
    static int32_t GetVersionById(int32_t id);
    /// The sum of the versions of this platform's stored rows, listed by the server or not.
    static int64_t GetVersionSum();
    /// The listed rows of this platform, in list order, whose stored version for their id differs from
    /// theirs (a file never stored counts as version 0); rows of other platforms are never due.
    static std::vector<MasterResource> GetOutdatedResources(const std::vector<MasterResource>& listed);
    /// Replaces the row of the same id by this one, appended, enters it in the lookups whatever its
    /// platform, and writes. A row whose hash is no cache file name is logged and not recorded: false.
    static bool WriteMetadata(const MasterResource& row);
    /// WriteMetadata for each row in order, with one write for them all: a download batch's rows.
    /// Returns how many were recorded.
    static std::size_t WriteMetadata(const std::vector<MasterResource>& rows);
    /// Drops rows (of every platform) whose file is missing; deletes and drops those whose file length
    /// differs from the row's size; rebuilds the lookups and writes.
    static void RemoveBrokenFiles();

    /// The lookup by area name, "/" and file name, in the order the rows entered it.
    static const NameMap& NameCache();
};
