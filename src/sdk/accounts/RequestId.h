#pragma once
// The id of one API request ("X-REQUEST-ID"): a random GUID as 32 lower-case hex digits.

#include <string>

namespace Tessera::Accounts {

class RequestId {
public:
    RequestId();
    const std::string& ToString() const { return value_; }

private:
    std::string value_;
};

}  // namespace Tessera::Accounts
