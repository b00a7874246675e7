#pragma once
// Raised for a position outside a collection.

#include <stdexcept>
#include <string>

namespace Tessera {

class ArgumentOutOfRangeException : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeException(const std::string& message = {}) : std::out_of_range(message) {}
};

}  // namespace Tessera
