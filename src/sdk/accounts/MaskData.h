#pragma once
// A random string encrypted with the server's public key, as sent in "X-MASK-DATA".

#include "engine/Result.h"

#include <string>
#include <string_view>

namespace Tessera::Accounts {

class RandomString;

class MaskData {
public:
    /// Fails for a malformed key or a text too long for it.
    static engine::Result<MaskData> Create(std::string_view publicKeyXml, const RandomString& randomString);
    static engine::Result<MaskData> Create(std::string_view publicKeyXml, std::string_view plainText);

    /// Base64; 344 characters with a 2048-bit key.
    const std::string& ToString() const { return value_; }

private:
    explicit MaskData(std::string value) : value_(std::move(value)) {}
    std::string value_;
};

}  // namespace Tessera::Accounts
