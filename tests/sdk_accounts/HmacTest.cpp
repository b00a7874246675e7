/*
 * Checks the Hmac digests against published vectors, and the factory's behaviour when it gets no
 * key. The vector suite calls each algorithm through a function pointer, so one test body covers
 * all six and a new one needs just another table row.
 */
#include "sdk/accounts/Hmac.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tessera::Hmac;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct HmacCase {
    const char* name;
    // Takes the key first and the data second. The order matters, because swapping the two gives a
    // different digest.
    std::string (*hash)(const std::vector<std::uint8_t>&, std::span<const std::uint8_t>);
    const char* expected;  // RFC 2202 / RFC 4231 / RFC 2286 test case 2: key "Jefe"
};

class HmacVectors : public testing::TestWithParam<HmacCase> {};

// The texts are compared exactly, so upper-case digits would fail. Digest sizes run from 32 digits
// for MD5 to 128 for SHA-512.
TEST_P(HmacVectors, GivesTheLowerCaseHexDigestOfTheStandardVector) {
    const auto data = Bytes("what do ya want for nothing?");
    EXPECT_EQ(GetParam().hash(Bytes("Jefe"), data), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Algorithms, HmacVectors,
    testing::Values(
        HmacCase{"Md5", &Hmac::Md5Hash, "750c783e6ab0b503eaa86e310a5db738"},
        HmacCase{"Ripemd160", &Hmac::Ripemd160Hash, "dda6c0213a485a9e24f4742064a7f033b43c4069"},
        HmacCase{"Sha1", &Hmac::Sha1Hash, "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        HmacCase{"Sha256", &Hmac::Sha256Hash, "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        HmacCase{"Sha384", &Hmac::Sha384Hash,
                 "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649"},
        HmacCase{"Sha512", &Hmac::Sha512Hash,
                 "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"}),
    [](const auto& info) { return std::string(info.param.name); });

// The data is the same in both calls, so the digests can differ only through the keys. A fixed
// fallback key would make them equal.
TEST(Hmac, FactoryWithoutAKeyUsesAFreshRandomKeyEachTime) {
    const auto data = Bytes("message");
    EXPECT_NE(Hmac::ToHex(Hmac::Sha1Factory(nullptr)->ComputeHash(data)),
              Hmac::ToHex(Hmac::Sha1Factory(nullptr)->ComputeHash(data)));
}

}  // namespace
