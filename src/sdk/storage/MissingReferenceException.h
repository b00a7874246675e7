#pragma once
// Raised by code that touches an engine object after the object was destroyed. Event dispatch treats it
// as a handler whose owner is gone: logged at debug level, and the dispatch goes on.

#include <stdexcept>
#include <string>

namespace Tessera {

class MissingReferenceException : public std::runtime_error {
public:
    explicit MissingReferenceException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tessera
