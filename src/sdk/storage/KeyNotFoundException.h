#pragma once
// Raised when a map is read under a key it does not hold.

#include <stdexcept>

namespace Tessera {

class KeyNotFoundException : public std::out_of_range {
public:
    KeyNotFoundException() : std::out_of_range("The given key was not present in the dictionary.") {}
};

}  // namespace Tessera
