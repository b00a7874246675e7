#pragma once
// One keyed hash (HMAC over a named digest), made for one key and used for one or more messages.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tessera {

class HmacAlgorithm {
public:
    /// Digest names as OpenSSL knows them ("SHA1", "SHA256", "MD5", "RIPEMD160" ...). Throws
    /// std::runtime_error when the digest is unavailable.
    HmacAlgorithm(const std::string& digest, std::span<const std::uint8_t> key);
    /// A fresh random key of the digest's block size.
    explicit HmacAlgorithm(const std::string& digest);
    ~HmacAlgorithm();
    HmacAlgorithm(const HmacAlgorithm&) = delete;
    HmacAlgorithm& operator=(const HmacAlgorithm&) = delete;

    /// Throws std::runtime_error when the library fails.
    std::vector<std::uint8_t> ComputeHash(std::span<const std::uint8_t> data) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Tessera
