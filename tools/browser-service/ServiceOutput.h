#pragma once
// Where the service's output lines go (the web view reads them as page reports and debug lines).

#include <string>

namespace browserservice {

class ServiceOutput {
public:
    virtual ~ServiceOutput() = default;
    /// One whole line, written and flushed at once; callable from any thread.
    virtual void Print(const std::string& line) = 0;
};

}  // namespace browserservice
