/*
 * Spawns a program with its output and error streams on two pipes and gives each pipe a thread
 * that cuts the bytes into lines. The output thread also waits for the program's end and reports
 * it. The mutex guards the pid and the exited flag, which Running and Kill use from other threads.
 */
#include "platform/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    bool Open() {
        int fds[2];
        // Close-on-exec keeps these descriptors out of spawned programs; the copies dup2 makes for
        // the child don't carry the flag, so they stay open there.
        if (pipe2(fds, O_CLOEXEC) != 0) return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
    void Close() {
        if (read >= 0) close(read);
        if (write >= 0) close(write);
        read = write = -1;
    }
};

}  // namespace

// Kill comes first, as the readers run until their pipes close. The handlers must not destroy this
// object, since a thread can't join itself.
ChildProcess::~ChildProcess() {
    Kill();
    if (outputReader_.joinable()) outputReader_.join();
    if (errorReader_.joinable()) errorReader_.join();
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, Handlers handlers) {
    // The output reader stays joinable after the program ends, so an object runs one program in
    // its life; a start that failed may be repeated.
    if (Running() || outputReader_.joinable()) return false;
    Pipe output, error;
    if (!output.Open() || !error.Open()) {
        output.Close();
        error.Close();
        return false;
    }

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error.write, STDERR_FILENO);
    pid_t child = -1;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. If this process kept the write ends open, the readers would
    // never see the end of the stream.
    close(output.write);
    close(error.write);
    if (failed != 0) {
        close(output.read);
        close(error.read);
        return false;
    }

    // The handlers and the pid must be in place before the threads start, because the threads read
    // them.
    handlers_ = std::move(handlers);
    {
        std::lock_guard lock(mutex_);
        pid_ = child;
        exited_ = false;
    }
    outputReader_ = std::thread([this, fd = output.read] { ReadOutput(fd, handlers_.output, true); });
    errorReader_ = std::thread([this, fd = error.read] { ReadOutput(fd, handlers_.error, false); });
    return true;
}

bool ChildProcess::Running() const {
    std::lock_guard lock(mutex_);
    return !exited_;
}

void ChildProcess::ReadOutput(int fd, const LineHandler& handler, bool reap) {
    std::string pending;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        // A read may end inside a line: "ab\ncd" hands over "ab" and keeps "cd" for the next read.
        pending.append(buffer, static_cast<std::size_t>(count));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
            std::string line = pending.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (handler) handler(line);
        }
        pending.erase(0, start);
    }
    // The last line may lack its newline.
    if (!pending.empty() && handler) handler(pending);
    close(fd);
    if (!reap) return;

    // Wait without reaping first, so that Kill never signals a pid the system has handed out again.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    pid_t pid;
    {
        // The flag is set before waitpid frees the pid, under the lock that Kill holds while it
        // checks and signals.
        std::lock_guard lock(mutex_);
        exited_ = true;
        pid = pid_;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Called without the lock, so the handler may call Running. Error lines can still arrive after
    // it, from the other thread.
    if (handlers_.exited) handlers_.exited();
}

void ChildProcess::Kill() {
    std::lock_guard lock(mutex_);
    if (!exited_ && pid_ > 0) kill(pid_, SIGKILL);
}

}  // namespace platform
