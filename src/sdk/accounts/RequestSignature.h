#pragma once
// "X-SIGNATURE" of a request: the session key's signature over "URL-request id-body".

#include "sdk/accounts/SessionKey.h"

#include <string>
#include <string_view>

namespace Tessera::Accounts {

class RequestSignature {
public:
    static RequestSignature Create(const SessionKey& sessionKey, std::string_view url, std::string_view requestId,
                                   std::string_view requestBody);
    /// The URL as the game signs it: everything up to and including the first "://" removed.
    static std::string_view WithoutScheme(std::string_view url);

    bool Equals(const RequestSignature& other) const { return value_ == other.value_; }
    const std::string& ToString() const { return value_; }

private:
    explicit RequestSignature(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

}  // namespace Tessera::Accounts
