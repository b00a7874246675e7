#pragma once
// Raised for a malformed format text.

#include <stdexcept>
#include <string>

namespace Tessera {

class FormatException : public std::runtime_error {
public:
    explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tessera
