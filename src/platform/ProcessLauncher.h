#pragma once
// Starts helper programs (the desktop's URL opener) without a shell and without waiting for them.

#include <string>
#include <vector>

#include <sys/types.h>

namespace platform {

class ProcessLauncher {
public:
    ProcessLauncher() = default;
    ProcessLauncher(const ProcessLauncher&) = delete;
    ProcessLauncher& operator=(const ProcessLauncher&) = delete;
    /// Reaps the children that have ended; the others are left to end on their own.
    ~ProcessLauncher();

    /// Runs the program (searched in PATH) with the arguments, each passed as it stands. False when it
    /// could not be started.
    bool Launch(const std::string& program, const std::vector<std::string>& arguments);

private:
    void ReapEnded();

    std::vector<pid_t> children_;
};

}  // namespace platform
