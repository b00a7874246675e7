#pragma once
// "X-AUTHORIZATION" of a login: the common key's signature over "identity-auth count-body".

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessera::Accounts {

class AuthCount;
class CommonKey;

class AuthRequestSignature {
public:
    /// Both fail with the Base64 decoder's error when the common key is not Base64.
    static engine::Result<AuthRequestSignature> Create(const CommonKey& commonKey, std::int64_t userId,
                                                       const AuthCount& authCount, std::string_view requestBody);
    static engine::Result<AuthRequestSignature> Create(const CommonKey& commonKey, std::string_view identity,
                                                       const AuthCount& authCount, std::string_view requestBody);

    const std::string& ToString() const { return value_; }

private:
    explicit AuthRequestSignature(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

}  // namespace Tessera::Accounts
