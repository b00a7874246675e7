#pragma once
// Raised for a call on an object that was disposed; names the object.

#include "sdk/storage/InvalidOperationException.h"

#include <string>

namespace Tessera {

class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : InvalidOperationException("Cannot access a disposed object. Object name: '" + objectName + "'."),
          objectName_(objectName) {}

    const std::string& ObjectName() const { return objectName_; }

private:
    std::string objectName_;
};

}  // namespace Tessera
