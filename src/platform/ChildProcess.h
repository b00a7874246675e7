#pragma once
// A helper program whose output and error lines are read as they come (the desktop's browser service).

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace platform {

class ChildProcess {
public:
    using LineHandler = std::function<void(const std::string& line)>;
    using ExitHandler = std::function<void()>;

    struct Handlers {
        LineHandler output;
        LineHandler error;
        ExitHandler exited;
    };

    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    /// Kills the program if it still runs and waits for the reader threads.
    ~ChildProcess();

    /// Starts the program (a path, not searched) with the arguments as they stand and the extra
    /// environment entries ("NAME=value") added to this process's own. Standard input stays this
    /// process's. The handlers run on reader threads: lines without their line ending, in order per
    /// stream; `exited` once, after the last output line. False when it could not be started.
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, Handlers handlers);
    bool Running() const;

private:
    void ReadOutput(int fd, const LineHandler& handler, bool reap);
    void Kill();

    Handlers handlers_;
    mutable std::mutex mutex_;
    pid_t pid_ = -1;
    bool exited_ = true;
    std::thread outputReader_;
    std::thread errorReader_;
};

}  // namespace platform
