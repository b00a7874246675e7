/*
 * Turns digest names into factories of HmacAlgorithm objects and runs them for the one-call
 * functions. Each named function hands its own factory to Hash, which makes an algorithm for the
 * key, hashes the data once and writes the result through ToHex.
 */
#include "sdk/accounts/Hmac.h"

namespace Tessera {

namespace {

// The closure owns the digest name, so the factory can outlive this call. A non-null key is used
// as given even when it is empty; only a null pointer picks the random key. An unavailable digest
// throws when the factory runs, not here.
Hmac::Factory FactoryFor(std::string digest) {
    return [digest = std::move(digest)](const std::vector<std::uint8_t>* key) {
        return key ? std::make_unique<HmacAlgorithm>(digest, *key) : std::make_unique<HmacAlgorithm>(digest);
    };
}

}  // namespace

// These objects are built during static initialisation, so static initialisers in other source
// files must not count on them being filled yet.
const Hmac::Factory Hmac::Md5Factory = FactoryFor("MD5");
const Hmac::Factory Hmac::Ripemd160Factory = FactoryFor("RIPEMD160");
const Hmac::Factory Hmac::Sha1Factory = FactoryFor("SHA1");
const Hmac::Factory Hmac::Sha256Factory = FactoryFor("SHA256");
const Hmac::Factory Hmac::Sha384Factory = FactoryFor("SHA384");
const Hmac::Factory Hmac::Sha512Factory = FactoryFor("SHA512");

std::string Hmac::Md5Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data) { return Hash(Md5Factory, key, data); }
std::string Hmac::Ripemd160Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data) { return Hash(Ripemd160Factory, key, data); }
std::string Hmac::Sha1Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data) { return Hash(Sha1Factory, key, data); }
std::string Hmac::Sha256Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data) { return Hash(Sha256Factory, key, data); }
std::string Hmac::Sha384Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data) { return Hash(Sha384Factory, key, data); }
std::string Hmac::Sha512Hash(const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data) { return Hash(Sha512Factory, key, data); }

std::string Hmac::Hash(const Factory& factory, const std::vector<std::uint8_t>& key, std::span<const std::uint8_t> data) {
    // The key's address is never null, so no random key is drawn here; the algorithm lives just
    // for this expression.
    return ToHex(factory(&key)->ComputeHash(data));
}

std::string Hmac::ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        // High half first: 0x3F gives "3f".
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

}  // namespace Tessera
