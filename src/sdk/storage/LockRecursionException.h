#pragma once
// Raised when a thread that holds a lock without recursion support asks for it again.

#include <stdexcept>

namespace Tessera {

class LockRecursionException : public std::logic_error {
public:
    LockRecursionException() : std::logic_error("Recursive lock acquisition is not allowed in this mode.") {}
};

}  // namespace Tessera
