/*
 * Encrypts the text through RsaEncryptSupport and wraps the Base64 it gives. A failed encryption
 * is passed on as the error, so a MaskData exists only for text that was really encrypted.
 */
#include "sdk/accounts/MaskData.h"

#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/RsaEncryptSupport.h"

namespace Tessera::Accounts {

engine::Result<MaskData> MaskData::Create(std::string_view publicKeyXml, const RandomString& randomString) {
    return Create(publicKeyXml, randomString.ToString());
}

engine::Result<MaskData> MaskData::Create(std::string_view publicKeyXml, std::string_view plainText) {
    auto encrypted = RsaEncryptSupport::RsaEncryptedBase64String(publicKeyXml, plainText);
    if (!encrypted) return engine::Fail(encrypted.Error());
    return MaskData(std::move(*encrypted));
}

}  // namespace Tessera::Accounts
