#pragma once
// The failure of a call into the native part, as the bridge reports an exception of the native side.

#include <stdexcept>

namespace platform {

class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
