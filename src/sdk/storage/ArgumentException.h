#pragma once
// Raised for an argument with a bad value; the message is the SDK's own text, the parameter may be named.

#include <stdexcept>
#include <string>
#include <utility>

namespace Tessera {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}

    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

}  // namespace Tessera
