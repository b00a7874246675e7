#pragma once
// "X-AUTHORIZATION" of a login: the common key's signature over "identity-auth count-body".

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessera::Accounts {

class AuthCount;
class CommonKey;

class AuthRequestSignature {
public:
    static AuthRequestSignature Create(const CommonKey& commonKey, std::int64_t userId, const AuthCount& authCount,
                                       std::string_view requestBody);
    static AuthRequestSignature Create(const CommonKey& commonKey, std::string_view identity, const AuthCount& authCount,
                                       std::string_view requestBody);

    const std::string& ToString() const { return value_; }

private:
    explicit AuthRequestSignature(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

}  // namespace Tessera::Accounts
