#pragma once
// The SDK's named file stores: a folder under the persistent directory whose owner writes files and
// registers them with a tag and a version; the table of contents is kept in the append-only journal
// "toc", compacted at every opening with the previous journal kept as "toc.bak".

#include "sdk/storage/FileSystemToc.h"
#include "sdk/storage/LastAccessTimePathSet.h"
#include "sdk/storage/TaggedPathSet.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <vector>

namespace Tessera {

/// Any thread: queries share the store's lock, changes take it alone. Paths are relative to the folder
/// and must stay inside it. Every operation but Id, BasePath, TocFilePath, Flush and Dispose throws
/// ObjectDisposedException ("FileSystem") after Dispose; file-system errors throw
/// std::filesystem::filesystem_error or std::system_error. Log lines go to the logger "Tessera.FileSystem".
class FileSystem {
public:
    static constexpr const char* DefaultFileSystemId = "defaultfs";
    static constexpr const char* DefaultTag = "";
    static constexpr const char* TocFileName = "toc";
    static constexpr const char* BackupFileName = "toc.bak";

    /// The one open store of id, opened on first request.
    static std::shared_ptr<FileSystem> Create(const std::string& id);
    static std::shared_ptr<FileSystem> Default() { return Create(DefaultFileSystemId); }
    /// Forgets the pool's store of id without disposing it.
    static void DeleteOnPool(const std::string& id);

    /// Opens a store outside the pool: replays and compacts the journal in the folder of id.
    explicit FileSystem(const std::string& id);
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    const std::string& Id() const { return id_; }
    const std::string& BasePath() const { return basePath_; }
    const std::string& TocFilePath() const { return tocFilePath_; }

    /// -1 (logged) when the path has no entry.
    int32_t Version(const std::string& path) const;
    bool VerifyNeedUpdate(const std::string& path, int32_t version) const;
    /// With strictly, also whether the entry's file exists.
    bool Contains(const std::string& path, bool strictly = false) const;
    /// With strictly, the empty text (logged) when the path has no entry.
    std::string FullPath(const std::string& path, bool strictly = true) const;

    /// Bytes of the entry's file; 0 (logged) without an entry or file. The list forms skip missing files.
    int64_t UsedSize(const std::string& path) const;
    int64_t UsedSizeByTag(const std::string& tag) const;
    int64_t UsedSizeByTags(std::span<const std::string> tags) const;
    int64_t UsedSizeAll() const;

    using TimePoint = std::chrono::system_clock::time_point;
    std::optional<TimePoint> LastAccessTime(const std::string& path) const;
    std::vector<LastAccessTimePathSet> LastAccessTimeByTag(const std::string& tag) const;
    std::vector<LastAccessTimePathSet> LastAccessTimeByTags(std::span<const std::string> tags) const;
    std::vector<LastAccessTimePathSet> LastAccessTimeAll() const;

    int32_t Count() const;
    int32_t CountByTag(const std::string& tag) const;
    int32_t CountByTags(std::span<const std::string> tags) const;

    /// Registers the file that exists at path; false (logged) when it does not. Throws ArgumentException
    /// for a comma ("Commma can not be used.") or a line break in path or tag, and for a path that
    /// leaves the folder or names one of the journal's files.
    bool Modify(const std::string& path, int32_t version) { return Modify(path, DefaultTag, version); }
    bool Modify(const std::string& path, const std::string& tag, int32_t version);
    /// Deletes the file at path and its entry; true when there was an entry. Throws ArgumentException for
    /// a path that leaves the folder or names one of the journal's files.
    bool Remove(const std::string& path);
    /// The removed paths.
    std::vector<std::string> RemoveByTag(const std::string& tag);
    std::vector<TaggedPathSet> RemoveByTags(std::span<const std::string> tags);
    /// Drops the entries whose file is missing; their paths.
    std::vector<std::string> RemoveNotExistFiles();
    /// Removes every entry and its file; unregistered files stay.
    void Clear();
    /// Every record is written through when it is appended.
    bool Flush() const { return true; }
    /// Closes the journal and takes this store out of the pool. A second call does nothing.
    void Dispose();

private:
    struct Journal;

    FileSystem(const std::string& id, std::string basePath);

    using EntryMatch = std::function<bool(const FileSystemEntry&)>;

    void ValidateNotDisposed() const;
    std::shared_lock<std::shared_mutex> ReadLock() const;
    std::unique_lock<std::shared_mutex> WriteLock();
    int64_t SumSizes(const EntryMatch& match) const;
    std::vector<LastAccessTimePathSet> AccessTimes(const EntryMatch& match) const;
    std::string FullPathCore(const std::string& path) const;
    /// Whether path is "toc", "toc.bak" or "toc.new" of this store, however it is spelt.
    bool NamesJournal(const std::string& path) const;
    /// Throws ArgumentException for a path that leaves the folder or names the journal.
    void ValidateEntryPath(const std::string& path) const;
    /// The caller holds the lock.
    void Append(const std::string& record);
    bool LoadToc(const std::string& tocPath);
    void RefreshToc();
    void DeleteFileIfExists(const std::string& path) const;
    /// The entry's file length, or 0 with the missing-file log line.
    int64_t FileLength(const FileSystemEntry& entry) const;
    std::optional<TimePoint> FileAccessTime(const FileSystemEntry& entry) const;
    void LogMissingFile(const FileSystemEntry& entry, const std::string& fullPath) const;

    std::string id_;
    std::string basePath_;
    std::string tocFilePath_;
    std::string backupFilePath_;
    mutable std::shared_mutex slim_;
    std::atomic<bool> disposed_{false};
    FileSystemToc toc_;
    std::unique_ptr<Journal> streamWriter_;
};

}  // namespace Tessera
