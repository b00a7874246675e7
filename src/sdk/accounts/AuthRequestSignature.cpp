/*
 * Joins identity, login count and request body into one message and signs it with the decoded
 * bytes of the common key. The overload for a numeric user ID only writes the ID as decimal text
 * and calls the other.
 */
#include "sdk/accounts/AuthRequestSignature.h"

#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/HashHmacSupport.h"

namespace Tessera::Accounts {

engine::Result<AuthRequestSignature> AuthRequestSignature::Create(const CommonKey& commonKey, std::int64_t userId,
                                                                  const AuthCount& authCount,
                                                                  std::string_view requestBody) {
    return Create(commonKey, std::to_string(userId), authCount, requestBody);
}

engine::Result<AuthRequestSignature> AuthRequestSignature::Create(const CommonKey& commonKey, std::string_view identity,
                                                                  const AuthCount& authCount,
                                                                  std::string_view requestBody) {
    auto key = commonKey.ToBytes();
    if (!key) return engine::Fail("authorization: " + key.Error());
    // Identity 42, count 3 and body {} give "42-3-{}". The body goes in byte for byte, so the
    // signature fits only a request sent with exactly this text.
    const std::string message = std::string(identity) + "-" + authCount.ToString() + "-" + std::string(requestBody);
    return AuthRequestSignature(HashHmacSupport::SignatureText(*key, message));
}

}  // namespace Tessera::Accounts
