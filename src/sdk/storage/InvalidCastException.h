#pragma once
// Raised when a stored value is read as a type it does not have.

#include <typeinfo>

namespace Tessera {

class InvalidCastException : public std::bad_cast {
public:
    const char* what() const noexcept override { return "Specified cast is not valid."; }
};

}  // namespace Tessera
