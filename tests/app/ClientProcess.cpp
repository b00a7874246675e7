/*
 * Starts the client executable with a temporary home folder, waits for it to end, removes the
 * folder and turns the wait status into an exit code.
 */
#include "ClientProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

extern char** environ;

namespace app_test {

int RunClientProcess(std::vector<std::string> arguments) {
    const auto home = std::filesystem::temp_directory_path() / ("client-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        // XDG variables would take precedence over HOME and lead the client to the caller's own
        // folders.
        if (!entry.starts_with("HOME=") && !entry.starts_with("XDG_")) environment.emplace_back(entry);
    }
    environment.push_back("HOME=" + home.string());

    arguments.insert(arguments.begin(), CLIENT_EXECUTABLE);
    // The pointers refer into the strings, so both vectors must stay unchanged until the spawn.
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (auto& text : texts) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    auto argv = pointers(arguments);
    auto envp = pointers(environment);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, CLIENT_EXECUTABLE, nullptr, nullptr, argv.data(), envp.data()) == 0) waitpid(pid, &status, 0);
    std::filesystem::remove_all(home);
    // A failed spawn leaves status at -1; a client that exits with 3 gives 3, one ended by a
    // signal -1.
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace app_test
