#pragma once
// Misuse of the runtime-permission flow.

#include <stdexcept>
#include <string>

namespace Tessera {

class PermissionException : public std::runtime_error {
public:
    explicit PermissionException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tessera
