/*
 * Wraps an OpenSSL RSA key pair that is read from PEM or generated, can be written out as PEM or
 * as public XML, and decrypts what clients encrypted with its public half. Both factories check
 * the key before they build the object, so the other methods use it without a null test. A
 * moved-from object has given its key away and must not be used.
 */
#include "devserver/signing/ServerKeyPair.h"

#include "devserver/signing/WireBytes.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <stdexcept>

namespace devserver {

struct ServerKeyPair::Impl {
    EVP_PKEY* key = nullptr;
    // EVP_PKEY_free accepts null, so an Impl whose key was never filled, as after a failed decode,
    // is destroyed without a special case.
    ~Impl() { EVP_PKEY_free(key); }
};

ServerKeyPair::ServerKeyPair(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here and not in the class, because destroying the owned Impl needs its complete type.
ServerKeyPair::ServerKeyPair(ServerKeyPair&&) noexcept = default;
ServerKeyPair& ServerKeyPair::operator=(ServerKeyPair&&) noexcept = default;
ServerKeyPair::~ServerKeyPair() = default;

engine::Result<ServerKeyPair> ServerKeyPair::FromPem(std::string_view pem) {
    auto impl = std::make_unique<Impl>();
    // The decoder writes the key straight into impl->key, so Impl owns it from the moment it
    // exists. The null structure name leaves the PEM's inner format open.
    OSSL_DECODER_CTX* decoder = OSSL_DECODER_CTX_new_for_pkey(&impl->key, "PEM", nullptr, "RSA", EVP_PKEY_KEYPAIR, nullptr, nullptr);
    const auto* data = reinterpret_cast<const unsigned char*>(pem.data());
    // OSSL_DECODER_from_data advances the pointer and lowers the length, so it gets local copies.
    std::size_t length = pem.size();
    const bool ok = decoder && OSSL_DECODER_from_data(decoder, &data, &length) == 1;
    OSSL_DECODER_CTX_free(decoder);
    if (!ok || !impl->key) return engine::Fail("server key: not an RSA private key in PEM form");
    return ServerKeyPair(std::move(impl));
}

ServerKeyPair ServerKeyPair::Generate(int bits) {
    auto impl = std::make_unique<Impl>();
    // The function is variadic and reads a size_t for RSA; the cast is needed because a plain int
    // would not be converted.
    impl->key = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(bits));
    if (!impl->key) throw std::runtime_error("RSA key generation failed");
    return ServerKeyPair(std::move(impl));
}

std::string ServerKeyPair::PrivateKeyPem() const {
    OSSL_ENCODER_CTX* encoder =
        OSSL_ENCODER_CTX_new_for_pkey(impl_->key, EVP_PKEY_KEYPAIR, "PEM", "PrivateKeyInfo", nullptr);
    // A null pointer makes the encoder allocate the buffer itself, which is why it is released
    // with OPENSSL_free once copied.
    unsigned char* data = nullptr;
    std::size_t length = 0;
    const bool ok = encoder && OSSL_ENCODER_to_data(encoder, &data, &length) == 1;
    OSSL_ENCODER_CTX_free(encoder);
    if (!ok) throw std::runtime_error("RSA key encoding failed");
    std::string pem(reinterpret_cast<const char*>(data), length);
    OPENSSL_free(data);
    return pem;
}

std::string ServerKeyPair::PublicKeyXml() const {
    const auto number = [this](const char* name) {
        // Starting from null makes OpenSSL allocate the number, which the lambda then has to free.
        BIGNUM* bn = nullptr;
        EVP_PKEY_get_bn_param(impl_->key, name, &bn);
        // Takes the fewest bytes that hold the number, big-endian without leading zeros: an
        // exponent of 65537 becomes 01 00 01, in Base64 "AQAB".
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(BN_num_bytes(bn)));
        BN_bn2bin(bn, bytes.data());
        BN_free(bn);
        return EncodeBase64(bytes);
    };
    return "<RSAKeyValue><Modulus>" + number(OSSL_PKEY_PARAM_RSA_N) + "</Modulus><Exponent>" +
           number(OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
}

engine::Result<std::string> ServerKeyPair::Unmask(std::string_view maskDataBase64) const {
    auto encrypted = DecodeBase64(maskDataBase64);
    if (!encrypted) return engine::Fail("mask data: " + encrypted.Error());
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, impl_->key, nullptr);
    std::size_t length = 0;
    std::string plain;
    // Each step runs only if the one before succeeded. The last call has no output buffer and only
    // asks for the largest possible size, 256 bytes for a 2048-bit key.
    bool ok = ctx && EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
              EVP_PKEY_decrypt(ctx, nullptr, &length, encrypted->data(), encrypted->size()) == 1;
    if (ok) {
        plain.resize(length);
        ok = EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(plain.data()), &length, encrypted->data(),
                              encrypted->size()) == 1;
        // The second call has set the length to that of the real text, so the unused tail is cut
        // off.
        plain.resize(length);
    }
    EVP_PKEY_CTX_free(ctx);
    if (!ok) return engine::Fail("mask data: does not decrypt with the server key");
    return plain;
}

}  // namespace devserver
