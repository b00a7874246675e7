#pragma once
// The client executable run as a process of its own, as a player starts it.

#include <string>
#include <vector>

namespace app_test {

/// Runs the client with the arguments and a scratch home folder (its data and cache folders go
/// there); returns its exit status (-1 when it did not exit normally).
int RunClientProcess(std::vector<std::string> arguments);

}  // namespace app_test
