#pragma once
// The signature a response must carry in "X-SIGNATURE": the session key's over "request id-response".

#include "sdk/accounts/SessionKey.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Accounts {

class ResponseSignature {
public:
    ResponseSignature() = default;
    /// A missing request id counts as the empty text.
    static ResponseSignature Create(const SessionKey& sessionKey, std::optional<std::string_view> requestId,
                                    std::string_view responseText);

    /// Exact comparison (letter case counts), in time independent of where the texts differ.
    bool Equals(std::string_view received) const;
    bool Equals(const ResponseSignature& other) const { return Equals(other.value_); }
    const std::string& ToString() const { return value_; }

private:
    explicit ResponseSignature(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

}  // namespace Tessera::Accounts
