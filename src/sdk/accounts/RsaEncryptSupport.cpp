/*
 * Encrypts short data with an RSA public key through OpenSSL. The XML is parsed into two big
 * numbers, these become an EVP_PKEY, and that key drives a two-pass encryption. The text and
 * Base64 overloads all end in the byte version of RsaEncrypt. No key is kept between calls, so
 * each call parses its XML again, and failures travel up as Result errors.
 */
#include "sdk/accounts/RsaEncryptSupport.h"

#include "sdk/accounts/Base64.h"
#include "sdk/accounts/Config.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include <memory>

namespace Tessera::Accounts {

namespace {

// Carries the OpenSSL free function in the type, so each smart pointer below releases its object
// on every return path.
template <auto Free>
struct Deleter {
    template <class T> void operator()(T* p) const { Free(p); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX_free>>;
using BnPtr = std::unique_ptr<BIGNUM, Deleter<BN_free>>;
using ParamBldPtr = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD_free>>;
using ParamPtr = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM_free>>;

// BN_bin2bn takes the first byte as the most significant: "AQAB" decodes to 01 00 01, which is
// 65537. Empty bytes are refused because they would read as the number zero.
engine::Result<BnPtr> ReadNumber(const pugi::xml_node& keyValue, const char* name) {
    const pugi::xml_node node = keyValue.child(name);
    if (!node) return engine::Fail(std::string("RSA key: no ") + name);
    auto bytes = Base64::Decode(node.child_value());
    if (!bytes || bytes->empty()) return engine::Fail(std::string("RSA key: ") + name + " is not Base64");
    return BnPtr(BN_bin2bn(bytes->data(), static_cast<int>(bytes->size()), nullptr));
}

engine::Result<PkeyPtr> LoadPublicKey(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return engine::Fail("RSA key: not XML");
    const pugi::xml_node keyValue = document.child("RSAKeyValue");
    if (!keyValue) return engine::Fail("RSA key: no RSAKeyValue");
    auto modulus = ReadNumber(keyValue, "Modulus");
    if (!modulus) return engine::Fail(modulus.Error());
    auto exponent = ReadNumber(keyValue, "Exponent");
    if (!exponent) return engine::Fail(exponent.Error());

    // The builder refers to the pushed numbers until OSSL_PARAM_BLD_to_param has run, so modulus
    // and exponent must stay alive up to there.
    ParamBldPtr builder(OSSL_PARAM_BLD_new());
    if (!builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus->get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent->get()) != 1)
        return engine::Fail("RSA key: parameters not built");
    ParamPtr params(OSSL_PARAM_BLD_to_param(builder.get()));
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    // EVP_PKEY_fromdata allocates the key into this raw pointer; ownership passes to the PkeyPtr
    // on return.
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        return engine::Fail("RSA key: not a usable public key");
    return PkeyPtr(key);
}

}  // namespace

engine::Result<std::vector<std::uint8_t>> RsaEncryptSupport::RsaEncrypt(std::string_view publicKeyXml,
                                                                       std::span<const std::uint8_t> data) {
    auto key = LoadPublicKey(publicKeyXml);
    if (!key) return engine::Fail(key.Error());
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key->get(), nullptr));
    // Padding takes part of the block: with a 2048-bit key (256 bytes), PKCS#1 v1.5 leaves room
    // for 245 bytes of data and OAEP with its default SHA-1 for 214.
    const int padding = Config::UseRsaOaepPadding() ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING;
    std::size_t length = 0;
    // With a null output, EVP_PKEY_encrypt only reports the largest size the result can have,
    // which sizes the buffer below.
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), padding) != 1 ||
        EVP_PKEY_encrypt(ctx.get(), nullptr, &length, data.data(), data.size()) != 1)
        return engine::Fail("RSA: encryption not set up");
    std::vector<std::uint8_t> out(length);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &length, data.data(), data.size()) != 1)
        return engine::Fail("RSA: the data is too long for the key");
    // The second call sets length to the bytes really written, which may be fewer than the
    // reported maximum.
    out.resize(length);
    return out;
}

engine::Result<std::vector<std::uint8_t>> RsaEncryptSupport::RsaEncrypt(std::string_view publicKeyXml, std::string_view text) {
    // The explicit span selects the byte overload; passing the text itself would call this
    // function again.
    return RsaEncrypt(publicKeyXml, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

engine::Result<std::string> RsaEncryptSupport::RsaEncryptedBase64String(std::string_view publicKeyXml,
                                                                        std::span<const std::uint8_t> data) {
    auto encrypted = RsaEncrypt(publicKeyXml, data);
    if (!encrypted) return engine::Fail(encrypted.Error());
    return Base64::Encode(*encrypted);
}

engine::Result<std::string> RsaEncryptSupport::RsaEncryptedBase64String(std::string_view publicKeyXml, std::string_view text) {
    return RsaEncryptedBase64String(publicKeyXml, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Tessera::Accounts
