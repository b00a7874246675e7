#pragma once
// Keyed-hash factories and one-call hash functions, one pair per algorithm, giving lower-case hex.

#include "sdk/accounts/HmacAlgorithm.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tessera {

class Hmac {
public:
    /// Makes the algorithm for the key; a null key asks for a fresh random one.
    using Factory = std::function<std::unique_ptr<HmacAlgorithm>(const std::vector<std::uint8_t>* key)>;

    static const Factory Md5Factory;
    static const Factory Ripemd160Factory;
    static const Factory Sha1Factory;
    static const Factory Sha256Factory;
    static const Factory Sha384Factory;
    static const Factory Sha512Factory;

    static std::string Md5Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data);
    static std::string Ripemd160Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data);
    static std::string Sha1Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data);
    static std::string Sha256Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data);
    static std::string Sha384Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data);
    static std::string Sha512Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data);

    /// The digest as two lower-case hex digits per byte, nothing between them.
    static std::string Hash(const Factory& factory, const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data);
    static std::string ToHex(std::span<const std::uint8_t> bytes);
};

}  // namespace Tessera
