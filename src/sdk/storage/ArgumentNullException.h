#pragma once
// Raised for a missing argument; names the parameter.

#include <stdexcept>
#include <string>
#include <utility>

namespace Tessera {

class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), paramName_(paramName) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace Tessera
