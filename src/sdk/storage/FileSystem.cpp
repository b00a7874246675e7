/*
 * Keeps an index of a folder's files, each with a tag and a version, in memory (toc_) and as a
 * text journal in the same folder. Making a store replays the journal or its backup, writes a
 * compacted copy and then opens the journal for appending. Methods that change the index hold
 * slim_ exclusively, update toc_ and append a record; queries hold it shared. Create shares one
 * store per id through a pool with its own lock, and where both locks are needed slim_ is taken
 * first. Once a store is disposed, asking for either kind of slim_ lock throws.
 */
#include "sdk/storage/FileSystem.h"

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ObjectDisposedException.h"
#include "sdk/storage/PersistentDirectory.h"
#include "sdk/storage/StorageLog.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Tessera {

namespace {

namespace fs = std::filesystem;

constexpr const char* LoggerName = "Tessera.FileSystem";
// Holds the compacted journal while RefreshToc writes it. A leftover from an interrupted run is
// harmless to the index: LoadToc is not called on it, and the next rewrite truncates it.
constexpr const char* NewTocFileName = "toc.new";

// Must be held around each use of Pool(). As a function-local static it is built on first use,
// which the language makes thread-safe.
std::mutex& FileSystemLifecycleLock() {
    static std::mutex lock;
    return lock;
}

// Holds a strong reference to each pooled store, so a store lives on without outside holders until
// DeleteOnPool or Dispose takes it out. A null entry exists only inside Create, under the lock.
std::map<std::string, std::shared_ptr<FileSystem>>& Pool() {
    static std::map<std::string, std::shared_ptr<FileSystem>> pool;
    return pool;
}

void Log(StorageLogLevel level, std::string_view format, const std::vector<std::string>& args) {
    StorageLog::Write(LoggerName, level, format, args);
}

// Reads errno, so it has to be called straight after the failed system call, before another call
// can overwrite the value.
std::system_error FileError(const std::string& path, const char* what) {
    return std::system_error(errno, std::generic_category(), std::string(what) + " " + path);
}

// Closes the descriptor on leaving the scope, also by exception. A failed open (-1) may be stored;
// the user tests fd. Copying is deleted because two owners would close the same number twice.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

std::string ReadAll(int fd, const std::string& path) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) return text;
        if (count < 0) {
            // A signal interrupted the call before it read anything, so it is simply repeated.
            if (errno == EINTR) continue;
            throw FileError(path, "cannot read");
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

// write may take fewer bytes than offered, hence the loop: if 6 of 10 bytes are written, the next
// round offers the remaining 4. Any error but an interruption throws and may leave part of the
// text in the file.
void WriteAll(int fd, std::string_view text, const std::string& path) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw FileError(path, "cannot write");
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// A file, not a folder, exists at path.
bool FileExists(const std::string& path) {
    // Any error while reading the status counts as "no file", so callers get false rather than an
    // exception. Symbolic links are followed: a link to a folder is not a file here.
    std::error_code error;
    const auto status = fs::status(path, error);
    return !error && fs::exists(status) && !fs::is_directory(status);
}

/// Deletes an existing target, then renames; nothing when source does not exist.
void MoveFile(const std::string& source, const std::string& target) {
    // A missing source is a normal case: when RefreshToc recovers from the backup there is no
    // journal to move, and the backup must stay as it is.
    if (!FileExists(source)) return;
    // On POSIX, rename replaces an existing target in one step, so there is no moment at which the
    // target name is missing.
    fs::rename(source, target);
}

// Empty fields are kept, so the count is the number of commas plus one: "a,,b" gives three fields,
// "a," gives two and an empty line gives one. There is no quoting, which is why ValidatePart
// refuses commas.
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    for (;;) {
        const std::size_t comma = line.find(',');
        fields.emplace_back(line.substr(0, comma));
        if (comma == std::string_view::npos) return fields;
        line.remove_prefix(comma + 1);
    }
}

int32_t ParseInt32(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12a" stops before the end and "3000000000" is out of
    // range, so both throw; "-5" is accepted. Within LoadToc the exception makes the load fail.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument("'" + text + "' is not a 32-bit decimal integer");
    return value;
}

/// Relative, without a ".." step: the path names something inside the folder.
bool StaysInside(const std::string& path) {
    // Joining an absolute path to the base with the / operator would discard the base, so such a
    // path is refused here. Steps are compared whole: "a/../b" is refused, "a..b" is not.
    if (!path.empty() && path.front() == '/') return false;
    for (const auto& step : fs::path(path))
        if (step == "..") return false;
    return true;
}

void ValidatePart(const std::string& text) {
    if (text.find(',') != std::string::npos) throw ArgumentException("Commma can not be used.");
    // A line break would end the journal record early and start another.
    if (text.find_first_of("\r\n") != std::string::npos) throw ArgumentException("Line breaks can not be used.");
}

bool IsAnyOf(std::span<const std::string> tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

// The open journal. O_APPEND puts each record at the end of the file, and the descriptor lives as
// long as the object, so resetting streamWriter_ closes the file.
struct FileSystem::Journal {
    explicit Journal(const std::string& path)
        : path(path), fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
        // Throwing from the constructor means the destructor does not run, so it never closes an
        // invalid descriptor.
        if (fd < 0) throw FileError(path, "cannot open");
    }
    ~Journal() { ::close(fd); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    /// One write per record, so that a process that dies leaves either the whole line or a cut-off tail.
    void WriteLine(const std::string& record) const { WriteAll(fd, record + "\n", path); }

    std::string path;
    int fd;
};

std::shared_ptr<FileSystem> FileSystem::Create(const std::string& id) {
    {
        // The common case: a pooled store is returned without asking for its folder.
        std::lock_guard lock(FileSystemLifecycleLock());
        if (const auto found = Pool().find(id); found != Pool().end()) return found->second;
    }
    // The folder is asked for outside LifecycleLock: the first request waits for the main thread, which
    // may itself be about to call Create.
    std::string basePath = PersistentDirectory::GetPersistentDirectoryPath(id);
    std::lock_guard lock(FileSystemLifecycleLock());
    // Inserts an empty slot when id is missing. Another thread may have filled it while the lock
    // was released above; then store is not null, that store is returned and basePath goes unused.
    auto& store = Pool()[id];
    try {
        if (!store) store.reset(new FileSystem(id, std::move(basePath)));
    } catch (...) {
        // The empty slot must go: the lookup at the top of Create would otherwise find it on the
        // next call and return a null store.
        Pool().erase(id);
        throw;
    }
    return store;
}

// Only takes the store out of the pool, without disposing it; whoever still holds it can go on
// using it. An unknown id does nothing.
void FileSystem::DeleteOnPool(const std::string& id) {
    std::shared_ptr<FileSystem> released;  // a last reference is destroyed after the lock
    std::lock_guard lock(FileSystemLifecycleLock());
    if (const auto found = Pool().find(id); found != Pool().end()) {
        released = std::move(found->second);
        Pool().erase(found);
    }
}

// Makes a store outside the pool, owned by the caller alone; Create does not return it.
FileSystem::FileSystem(const std::string& id) : FileSystem(id, PersistentDirectory::GetPersistentDirectoryPath(id)) {}

// basePath_ has to be declared before tocFilePath_ and backupFilePath_ in the class, because
// FullPathCore reads it while those two are being initialised.
FileSystem::FileSystem(const std::string& id, std::string basePath)
    : id_(id), basePath_(std::move(basePath)), tocFilePath_(FullPathCore(TocFileName)),
      backupFilePath_(FullPathCore(BackupFileName)) {
    // No lock: nobody else sees the store before it is made. Taking slim_ here, under Create's
    // LifecycleLock, would order the two locks against Dispose, which takes them the other way round.
    RefreshToc();
    // Tested before the journal is opened, since opening creates the file. The opening in turn
    // must follow RefreshToc, whose renames would otherwise leave the descriptor on the file that
    // became the backup. Without a loadable journal or backup the file is new and needs its header
    // first.
    const bool existed = FileExists(tocFilePath_);
    streamWriter_ = std::make_unique<Journal>(tocFilePath_);
    if (!existed) Append(std::to_string(FileSystemEntry::CurrentFormat) + "," + std::to_string(FileSystemEntry::CurrentFormatColumn));
}

FileSystem::~FileSystem() = default;

void FileSystem::ValidateNotDisposed() const {
    if (disposed_.load()) throw ObjectDisposedException("FileSystem");
}

// Tested again under the lock: a Dispose may have run while the caller waited for it.
std::shared_lock<std::shared_mutex> FileSystem::ReadLock() const {
    ValidateNotDisposed();
    std::shared_lock lock(slim_);
    ValidateNotDisposed();
    return lock;
}

// slim_ is not recursive: a method that holds this lock or ReadLock must not call another that
// takes one. That is why the methods below share unlocked helpers such as FileLength and
// FullPathCore.
std::unique_lock<std::shared_mutex> FileSystem::WriteLock() {
    ValidateNotDisposed();
    std::unique_lock lock(slim_);
    ValidateNotDisposed();
    return lock;
}

// The shared lock is held for the whole walk, file access included, so writers wait until the sum
// is done. match runs under that lock and must not call a locking method of the store.
int64_t FileSystem::SumSizes(const EntryMatch& match) const {
    const auto lock = ReadLock();
    int64_t sum = 0;
    for (const auto& [path, entry] : toc_)
        if (match(entry)) sum += FileLength(entry);
    return sum;
}

std::vector<LastAccessTimePathSet> FileSystem::AccessTimes(const EntryMatch& match) const {
    const auto lock = ReadLock();
    std::vector<LastAccessTimePathSet> times;
    for (const auto& [path, entry] : toc_)
        if (match(entry))
            if (const auto time = FileAccessTime(entry)) times.push_back({path, *time});
    return times;
}

// An empty path gives the folder itself. Normalising makes different spellings comparable as text:
// "./a//b" and "a/b" give the same result, on which NamesJournal relies.
std::string FileSystem::FullPathCore(const std::string& path) const {
    const fs::path base = fs::absolute(basePath_);
    return (path.empty() ? base : base / path).lexically_normal().string();
}

// Compares full paths rather than the text given, so "./toc.new" is recognised as well as
// "toc.new".
bool FileSystem::NamesJournal(const std::string& path) const {
    const std::string fullPath = FullPathCore(path);
    return fullPath == tocFilePath_ || fullPath == backupFilePath_ || fullPath == FullPathCore(NewTocFileName);
}

void FileSystem::ValidateEntryPath(const std::string& path) const {
    if (!StaysInside(path)) throw ArgumentException("path must stay inside the store's folder", "path");
    // Removing such an entry would delete the journal itself.
    if (NamesJournal(path)) throw ArgumentException("path must not name the store's journal", "path");
}

// Outside the constructor the caller holds WriteLock: that keeps records in the order of the
// changes to toc_, and rules out the null streamWriter_ that Dispose leaves behind.
void FileSystem::Append(const std::string& record) { streamWriter_->WriteLine(record); }

// Replays the records in order, so the last one for a path wins: two modify records and then a
// remove leave no entry. Returns false, with toc_ empty, when there is no usable journal at
// tocPath; RefreshToc then deletes that file.
bool FileSystem::LoadToc(const std::string& tocPath) {
    toc_.Clear();
    if (!FileExists(tocPath)) return false;
    const Descriptor file(::open(tocPath.c_str(), O_RDONLY | O_CLOEXEC));
    // Thrown outside the try block on purpose of the result: false would make RefreshToc delete a
    // journal that merely could not be opened.
    if (file.fd < 0) throw FileError(tocPath, "cannot open");
    try {
        const std::string text = ReadAll(file.fd, tocPath);
        std::vector<std::string_view> lines;
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            // A last record without its line end is one whose write was cut off: the operation that was
            // under way is lost, the records before it are not.
            if (end == std::string_view::npos && !lines.empty()) break;
            lines.push_back(line);
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        if (lines.empty()) return false;
        const auto header = SplitFields(lines.front());
        if (header.size() != 2) return false;
        // The header's second field sets how many fields a record must have: with 4, lines of 3 or
        // 5 fields are skipped and the load goes on. The first field is not examined.
        const int32_t columns = ParseInt32(header[1]);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto fields = SplitFields(lines[i]);
            if (static_cast<int64_t>(fields.size()) != columns || fields.size() < 2) continue;
            // A journal is read back from disk: an entry that names a file outside the folder, or the
            // journal itself, is never taken.
            if (!StaysInside(fields[1]) || NamesJournal(fields[1])) continue;
            if (fields[0] == FileSystemEntry::CommandModify && fields.size() >= 4) {
                toc_.Modify(FileSystemEntry(fields[1], fields[2], ParseInt32(fields[3])));
            } else if (fields[0] == FileSystemEntry::CommandRemove) {
                toc_.Remove(fields[1]);
            }
        }
        return true;
    } catch (const std::exception& error) {
        Log(StorageLogLevel::Info, "[{0}] Falied to load {1} : {2}", {id_, tocPath, error.what()});
        // Entries replayed before the error are dropped too, so the backup is not loaded on top of
        // half a journal.
        toc_.Clear();
        return false;
    }
}

// Leaves one record per remaining entry, which also removes a cut-off tail that the next appended
// record would otherwise join. If neither file loads, both are gone and toc_ is empty; the
// constructor then starts a new journal.
void FileSystem::RefreshToc() {
    if (!LoadToc(tocFilePath_)) {
        DeleteFileIfExists(tocFilePath_);
        if (!LoadToc(backupFilePath_)) {
            DeleteFileIfExists(backupFilePath_);
            return;
        }
    }
    const std::string newTocPath = FullPathCore(NewTocFileName);
    std::string text = std::to_string(FileSystemEntry::CurrentFormat) + "," + std::to_string(FileSystemEntry::CurrentFormatColumn) + "\n";
    for (const auto& [path, entry] : toc_) text += entry.ToCsvString() + "\n";
    {
        const Descriptor file(::open(newTocPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.fd < 0) throw FileError(newTocPath, "cannot create");
        WriteAll(file.fd, text, newTocPath);
        // On disk before it replaces the journal, so that a power loss leaves one of the two whole.
        if (::fsync(file.fd) != 0) throw FileError(newTocPath, "cannot flush");
    }
    // The order matters: should the process stop between the two moves, the journal is missing but
    // the backup is whole, and the next start loads that.
    MoveFile(tocFilePath_, backupFilePath_);
    MoveFile(newTocPath, tocFilePath_);
}

void FileSystem::DeleteFileIfExists(const std::string& path) const {
    if (FileExists(path)) fs::remove(path);
}

void FileSystem::LogMissingFile(const FileSystemEntry& entry, const std::string& fullPath) const {
    Log(StorageLogLevel::Error, "[{0}]{1} Cannot find file. FullPath: {2}", {id_, entry.ToString(), fullPath});
}

// A file that has vanished is logged and counts as 0, so one missing file does not stop a sum over
// many entries.
int64_t FileSystem::FileLength(const FileSystemEntry& entry) const {
    const std::string fullPath = FullPathCore(entry.Path());
    if (!FileExists(fullPath)) {
        LogMissingFile(entry, fullPath);
        return 0;
    }
    return static_cast<int64_t>(fs::file_size(fullPath));
}

std::optional<FileSystem::TimePoint> FileSystem::FileAccessTime(const FileSystemEntry& entry) const {
    const std::string fullPath = FullPathCore(entry.Path());
    if (!FileExists(fullPath)) {
        LogMissingFile(entry, fullPath);
        return std::nullopt;
    }
    struct stat info {};
    if (::stat(fullPath.c_str(), &info) != 0) throw FileError(fullPath, "cannot read the information of");
    // Seconds and nanoseconds are joined at full precision; the cast then cuts off what TimePoint
    // cannot represent.
    const auto sinceEpoch = std::chrono::seconds(info.st_atim.tv_sec) + std::chrono::nanoseconds(info.st_atim.tv_nsec);
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(sinceEpoch));
}

int32_t FileSystem::Version(const std::string& path) const {
    const auto lock = ReadLock();
    if (const FileSystemEntry* entry = toc_.Find(path)) return entry->Version();
    Log(StorageLogLevel::Error, "[{0}] Cannot find entry.  path: {1}", {id_, path});
    return -1;
}

// Any difference counts, not just a newer number: with version 5 recorded, asking for 3 gives
// true. The index alone decides; the file on disk is not looked at.
bool FileSystem::VerifyNeedUpdate(const std::string& path, int32_t version) const {
    const auto lock = ReadLock();
    const FileSystemEntry* entry = toc_.Find(path);
    return !entry || entry->Version() != version;
}

bool FileSystem::Contains(const std::string& path, bool strictly) const {
    const auto lock = ReadLock();
    if (!toc_.Contains(path)) return false;
    return !strictly || FileExists(FullPathCore(path));
}

// Without strictly the path needs no entry, so a caller can learn where to write a file before
// Modify records it. With strictly an unknown path gives an empty string.
std::string FileSystem::FullPath(const std::string& path, bool strictly) const {
    const auto lock = ReadLock();
    if (strictly && !toc_.Contains(path)) {
        Log(StorageLogLevel::Error, "[{0}] Cannot find entry. path: {1}", {id_, path});
        return {};
    }
    return FullPathCore(path);
}

int64_t FileSystem::UsedSize(const std::string& path) const {
    const auto lock = ReadLock();
    if (const FileSystemEntry* entry = toc_.Find(path)) return FileLength(*entry);
    Log(StorageLogLevel::Error, "[{0}] Cannot find entry. path: {1}", {id_, path});
    return 0;
}

int64_t FileSystem::UsedSizeByTag(const std::string& tag) const {
    // Views the single tag as a span of one without copying it; the span is used only during this
    // call.
    return UsedSizeByTags(std::span<const std::string>(&tag, 1));
}

int64_t FileSystem::UsedSizeByTags(std::span<const std::string> tags) const {
    if (tags.empty()) return 0;
    return SumSizes([tags](const FileSystemEntry& entry) { return IsAnyOf(tags, entry.Tag()); });
}

int64_t FileSystem::UsedSizeAll() const {
    return SumSizes([](const FileSystemEntry&) { return true; });
}

std::optional<FileSystem::TimePoint> FileSystem::LastAccessTime(const std::string& path) const {
    const auto lock = ReadLock();
    if (const FileSystemEntry* entry = toc_.Find(path)) return FileAccessTime(*entry);
    Log(StorageLogLevel::Error, "[{0}] Cannot find entry. path: {1}", {id_, path});
    return std::nullopt;
}

std::vector<LastAccessTimePathSet> FileSystem::LastAccessTimeByTag(const std::string& tag) const {
    return LastAccessTimeByTags(std::span<const std::string>(&tag, 1));
}

std::vector<LastAccessTimePathSet> FileSystem::LastAccessTimeByTags(std::span<const std::string> tags) const {
    if (tags.empty()) return {};
    return AccessTimes([tags](const FileSystemEntry& entry) { return IsAnyOf(tags, entry.Tag()); });
}

std::vector<LastAccessTimePathSet> FileSystem::LastAccessTimeAll() const {
    return AccessTimes([](const FileSystemEntry&) { return true; });
}

// Counts index entries, including those whose file has since disappeared.
int32_t FileSystem::Count() const {
    const auto lock = ReadLock();
    return toc_.Count();
}

int32_t FileSystem::CountByTag(const std::string& tag) const {
    return CountByTags(std::span<const std::string>(&tag, 1));
}

int32_t FileSystem::CountByTags(std::span<const std::string> tags) const {
    if (tags.empty()) return 0;
    const auto lock = ReadLock();
    return static_cast<int32_t>(
        std::count_if(toc_.begin(), toc_.end(), [&](const auto& pair) { return IsAnyOf(tags, pair.second.Tag()); }));
}

// The file must already be in place; otherwise nothing is recorded and the result is false. A
// repeated call for a path appends another record, and the replay takes the later one.
bool FileSystem::Modify(const std::string& path, const std::string& tag, int32_t version) {
    ValidateNotDisposed();
    ValidatePart(path);
    ValidatePart(tag);
    ValidateEntryPath(path);
    const auto lock = WriteLock();
    const std::string fullPath = FullPathCore(path);
    if (!FileExists(fullPath)) {
        Log(StorageLogLevel::Warn, "[{0}] Cannot find file. fullPath: {1}", {id_, fullPath});
        return false;
    }
    const FileSystemEntry entry(path, tag, version);
    toc_.Modify(entry);
    Append(entry.ToCsvString());
    return true;
}

// The result tells whether an entry existed; the file is deleted in either case.
bool FileSystem::Remove(const std::string& path) {
    ValidateNotDisposed();
    ValidateEntryPath(path);
    const auto lock = WriteLock();
    const bool removed = toc_.Remove(path);
    // Replaying a remove record reads just the path, so the tag and version here are fillers. The
    // record goes out before the file is deleted: stopping in between leaves a file without an
    // entry, not an entry without a file.
    if (removed) Append(FileSystemEntry(path, DefaultTag, 0).ToRemoveCsvString());
    DeleteFileIfExists(FullPathCore(path));
    return removed;
}

std::vector<std::string> FileSystem::RemoveByTag(const std::string& tag) {
    std::vector<std::string> paths;
    for (TaggedPathSet& removed : RemoveByTags(std::span<const std::string>(&tag, 1))) paths.push_back(std::move(removed.Path));
    return paths;
}

std::vector<TaggedPathSet> FileSystem::RemoveByTags(std::span<const std::string> tags) {
    if (tags.empty()) return {};
    const auto lock = WriteLock();
    // Matching entries are copied first, because the second loop removes from toc_, which must not
    // change while it is being walked.
    std::vector<FileSystemEntry> matched;
    for (const auto& [path, entry] : toc_)
        if (IsAnyOf(tags, entry.Tag())) matched.push_back(entry);
    std::vector<TaggedPathSet> removed;
    for (const FileSystemEntry& entry : matched) {
        if (toc_.Remove(entry.Path())) {
            removed.push_back({entry.Tag(), entry.Path()});
            Append(entry.ToRemoveCsvString());
        }
        DeleteFileIfExists(FullPathCore(entry.Path()));
    }
    return removed;
}

// Drops entries whose file FileExists does not find, and returns their paths. Removal again works
// on a copy of the entries.
std::vector<std::string> FileSystem::RemoveNotExistFiles() {
    const auto lock = WriteLock();
    std::vector<FileSystemEntry> entries;
    for (const auto& [path, entry] : toc_) entries.push_back(entry);
    std::vector<std::string> removed;
    for (const FileSystemEntry& entry : entries) {
        if (FileExists(FullPathCore(entry.Path()))) continue;
        removed.push_back(entry.Path());
        if (toc_.Remove(entry.Path())) Append(entry.ToRemoveCsvString());
    }
    return removed;
}

// Deletes the files that have an entry; others in the folder stay. The journal grows by one remove
// record per entry and shrinks when a store is next made for the folder.
void FileSystem::Clear() {
    const auto lock = WriteLock();
    for (const auto& [path, entry] : toc_) {
        Append(entry.ToRemoveCsvString());
        DeleteFileIfExists(FullPathCore(path));
    }
    toc_.Clear();
}

// Needs slim_ exclusively, so it waits for running readers and writers. Of two simultaneous calls
// the later one gets the lock once disposed_ is set and leaves at the second test.
void FileSystem::Dispose() {
    if (disposed_.load()) return;
    std::shared_ptr<FileSystem> released;  // when the pool held the last reference: destroyed after the lock
    std::unique_lock lock(slim_);
    if (disposed_.load()) return;
    // Closed before the store leaves the pool, so a store that Create then makes for this id opens
    // the journal after this one has let go of it.
    streamWriter_.reset();
    {
        // Only this store leaves the pool: a newer store of the same id stays there.
        std::lock_guard poolLock(FileSystemLifecycleLock());
        if (const auto found = Pool().find(id_); found != Pool().end() && found->second.get() == this) {
            released = std::move(found->second);
            Pool().erase(found);
        }
    }
    toc_.Clear();
    // Set while slim_ is still held: threads waiting in ReadLock or WriteLock meet it at their
    // second test, before they can use the emptied toc_ or the null streamWriter_.
    disposed_ = true;
}

}  // namespace Tessera
