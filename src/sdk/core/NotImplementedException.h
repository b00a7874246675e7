#pragma once
// Raised for an operation that a back-end does not offer.

#include <stdexcept>
#include <string>

namespace Tessera {

class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Tessera
