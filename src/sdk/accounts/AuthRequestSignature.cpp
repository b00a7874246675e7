#include "sdk/accounts/AuthRequestSignature.h"

#include "sdk/accounts/AuthCount.h"
#include "sdk/accounts/CommonKey.h"
#include "sdk/accounts/HashHmacSupport.h"

namespace Tessera::Accounts {

AuthRequestSignature AuthRequestSignature::Create(const CommonKey& commonKey, std::int64_t userId, const AuthCount& authCount,
                                                  std::string_view requestBody) {
    return Create(commonKey, std::to_string(userId), authCount, requestBody);
}

AuthRequestSignature AuthRequestSignature::Create(const CommonKey& commonKey, std::string_view identity,
                                                  const AuthCount& authCount, std::string_view requestBody) {
    const std::string message = std::string(identity) + "-" + authCount.ToString() + "-" + std::string(requestBody);
    return AuthRequestSignature(HashHmacSupport::SignatureText(commonKey.ToBytes(), message));
}

}  // namespace Tessera::Accounts
