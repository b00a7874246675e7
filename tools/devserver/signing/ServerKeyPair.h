#pragma once
// The game server's RSA key pair: unmasks the random strings clients send in "X-MASK-DATA".

#include "engine/Result.h"

#include <memory>
#include <string>
#include <string_view>

namespace devserver {

class ServerKeyPair {
public:
    /// A PKCS#8 or traditional PEM private key.
    static engine::Result<ServerKeyPair> FromPem(std::string_view pem);
    /// A fresh pair (tests).
    static ServerKeyPair Generate(int bits);

    ServerKeyPair(ServerKeyPair&&) noexcept;
    ServerKeyPair& operator=(ServerKeyPair&&) noexcept;
    ~ServerKeyPair();

    /// The private key as PKCS#8 PEM, for keeping the pair in a key file.
    std::string PrivateKeyPem() const;
    /// The public key as <RSAKeyValue><Modulus>…</Modulus><Exponent>…</Exponent></RSAKeyValue>.
    std::string PublicKeyXml() const;
    /// Decrypts the Base64 mask data (PKCS#1 v1.5) back to the client's random string.
    engine::Result<std::string> Unmask(std::string_view maskDataBase64) const;

private:
    struct Impl;
    explicit ServerKeyPair(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace devserver
