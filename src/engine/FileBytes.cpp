#include "engine/FileBytes.h"

#include "engine/FileDescriptor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

Failure FileError(const std::filesystem::path& path, std::string_view what, int error) {
    return Fail(fmt::format("{}: {}: {}", path.string(), what, std::strerror(error)));
}

/// Creates the file afresh (owner-only), writes the bytes and flushes them to the disk.
Result<void> WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    // A leftover from an interrupted write is removed first; O_EXCL then guarantees our own new file,
    // never one reached through a link.
    ::unlink(path.c_str());
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (file.Get() < 0) return FileError(path, "cannot create", errno);
    if (::fchmod(file.Get(), S_IRUSR | S_IWUSR) != 0) return FileError(path, "cannot set mode", errno);
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.Get(), bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return FileError(path, "cannot write", errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    if (::fsync(file.Get()) != 0) return FileError(path, "cannot flush", errno);
    return {};
}

// Makes the rename itself durable. Some file systems cannot sync a directory; the file's data is
// already on disk then, so a failure here is not reported.
void SyncDirectory(const std::filesystem::path& directory) {
    const FileDescriptor dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    // One read of the stated size, not a stream read byte by byte: bundles and pictures are read
    // whole on the frame.
    const FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.Get() < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(in.Get(), &status) != 0) return std::nullopt;
    // One byte more, so that the read that meets the end needs no growth; a file whose size is not
    // stated (0) or that grows is read on in larger buffers.
    std::string bytes(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t count = ::read(in.Get(), bytes.data() + used, bytes.size() - used);
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (count == 0) break;
        used += static_cast<std::size_t>(count);
    }
    bytes.resize(used);
    return bytes;
}

Result<void> WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (auto written = WriteDurably(temporary, bytes); !written) {
        ::unlink(temporary.c_str());
        return written;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return FileError(file, "cannot replace", error);
    }
    SyncDirectory(file.parent_path());
    return {};
}

}  // namespace engine
