#pragma once
// An open POSIX file descriptor, closed when it goes out of scope.

#include <unistd.h>

namespace engine {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    /// Below 0 when the open failed.
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace engine
