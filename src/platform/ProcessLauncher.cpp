/*
 * Spawns programs and remembers their process ids, so that each later launch and the destructor
 * can collect those that have ended without blocking.
 */
#include "platform/ProcessLauncher.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

ProcessLauncher::~ProcessLauncher() { ReapEnded(); }

bool ProcessLauncher::Launch(const std::string& program, const std::vector<std::string>& arguments) {
    ReapEnded();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);

    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        engine::Log(engine::LogLevel::Warning, "cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

void ProcessLauncher::ReapEnded() {
    std::erase_if(children_, [](pid_t child) {
        int status = 0;
        const pid_t result = waitpid(child, &status, WNOHANG);
        // An error also drops the entry, as there is nothing left to wait for; 0 means still
        // running and keeps it.
        return result == child || result < 0;
    });
}

}  // namespace platform
