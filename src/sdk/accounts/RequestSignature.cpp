/*
 * Signs a request by joining its URL, id and body with hyphens and hashing that text under the
 * session key.
 */
#include "sdk/accounts/RequestSignature.h"

#include "sdk/accounts/HashHmacSupport.h"

namespace Tessera::Accounts {

RequestSignature RequestSignature::Create(const SessionKey& sessionKey, std::string_view url, std::string_view requestId,
                                          std::string_view requestBody) {
    // The second hyphen stays even for an empty body: "u", "r" and "" give "u-r-".
    const std::string message = std::string(url) + "-" + std::string(requestId) + "-" + std::string(requestBody);
    return RequestSignature(HashHmacSupport::SignatureText(sessionKey.ToBytes(), message));
}

std::string_view RequestSignature::WithoutScheme(std::string_view url) {
    const std::size_t separator = url.find("://");
    return separator == std::string_view::npos ? url : url.substr(separator + 3);
}

}  // namespace Tessera::Accounts
