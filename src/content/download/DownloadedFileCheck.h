#pragma once
// Whether a file that a download left in the cache folder is the one its list row names, before the
// row is recorded as current.

#include <string>

class MasterMetadata;
class MasterResource;

class DownloadedFileCheck {
public:
    /// A master archive: its length is the row's size, and the content hash of its extracted table
    /// (the table reader's hash over the name and the entry) is the row's hash.
    static bool IsMasterArchive(const std::string& path, const MasterMetadata& row);
    /// A content file: its length is the row's size and the SHA-256 of its bytes is the row's hash.
    static bool IsResourceFile(const std::string& path, const MasterResource& row);
};
