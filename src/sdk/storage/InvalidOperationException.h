#pragma once
// Raised for a call that the object's current state does not allow.

#include <stdexcept>
#include <string>

namespace Tessera {

class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Tessera
