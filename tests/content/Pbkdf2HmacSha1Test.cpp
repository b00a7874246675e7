/*
 * Checks key derivation in three ways: against OpenSSL's own function over a range of input
 * shapes, against itself with and without a task pool, and against a fixed vector. Each test lets
 * Derive fill a buffer whose size sets how many bytes are wanted, then compares the whole buffer.
 */
#include "content/Pbkdf2HmacSha1.h"

#include "engine/TaskPool.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct DeriveCase {
    const char* what;
    std::string password;
    std::string salt;
    int rounds;
    std::size_t length;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case is shown by its
// name instead of a dump of the struct's bytes.
void PrintTo(const DeriveCase& derive, std::ostream* out) { *out << derive.what; }

class Pbkdf2HmacSha1Keys : public testing::TestWithParam<DeriveCase> {};

TEST_P(Pbkdf2HmacSha1Keys, AreTheBytesOpenSslDerives) {
    const DeriveCase& derive = GetParam();
    const auto* salt = reinterpret_cast<const std::uint8_t*>(derive.salt.data());
    std::vector<std::uint8_t> expected(derive.length), derived(derive.length);
    // OpenSSL returns 1 on success. The ASSERT stops the test here on failure, since `expected`
    // would then hold no usable key to compare with.
    ASSERT_EQ(PKCS5_PBKDF2_HMAC_SHA1(derive.password.data(), static_cast<int>(derive.password.size()), salt,
                                     static_cast<int>(derive.salt.size()), derive.rounds, static_cast<int>(derive.length),
                                     expected.data()),
              1);
    Pbkdf2HmacSha1::Derive(derive.password, salt, derive.salt.size(), derive.rounds, derived.data(), derived.size());
    EXPECT_EQ(derived, expected);
}

// SHA-1 gives 20 bytes a piece, so 130 bytes take seven pieces with only 10 bytes used of the
// last. Its block is 64 bytes: a 64-byte password is the longest that HMAC uses as it is, and one
// of 65 is hashed first. The strings with zero bytes pass their length, because the constructor
// would otherwise stop at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Pbkdf2HmacSha1Keys,
    testing::Values(DeriveCase{"Aes256KeysOfAnArchive", "FixturePassword0123456789abcdefg", std::string(16, '\x5a'), 1000, 66},
                    DeriveCase{"Aes128Keys", "FixturePassword0123456789abcdefg", "12345678", 1000, 34},
                    DeriveCase{"Aes192Keys", "pw", "123456789012", 1000, 50},
                    DeriveCase{"SevenPiecesInTwoGroups", "FixturePassword0123456789abcdefg", "0123456789abcdef", 1000, 130},
                    DeriveCase{"OneRound", "password", "salt", 1, 20},
                    DeriveCase{"OneByte", "password", "salt", 2, 1},
                    DeriveCase{"EmptyPasswordAndSalt", "", "", 3, 40},
                    DeriveCase{"PasswordOfOneHashBlock", std::string(64, 'p'), "salt", 5, 25},
                    DeriveCase{"PasswordLongerThanAHashBlockIsHashedFirst", std::string(65, 'p'), "salt", 5, 25},
                    DeriveCase{"ZeroBytesInPasswordAndSalt", std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16}),
    testing_support::NameFromWhat());

TEST(Pbkdf2HmacSha1, DerivesTheSameBytesOnAPool) {
    const std::string salt = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(salt.data());
    // 250 bytes need 13 pieces, the last one cut to 10 bytes, so the pooled run has several pieces
    // to share out and a partial one to place.
    std::vector<std::uint8_t> alone(250), pooled(250);
    Pbkdf2HmacSha1::Derive("password", bytes, salt.size(), 50, alone.data(), alone.size());
    engine::TaskPool pool(3);
    Pbkdf2HmacSha1::Derive("password", bytes, salt.size(), 50, pooled.data(), pooled.size(), &pool);
    EXPECT_EQ(pooled, alone);
}

TEST(Pbkdf2HmacSha1, GivesTheStandardsTestVector) {
    // P = "password", S = "salt", c = 2, dkLen = 20.
    const std::string salt = "salt";
    // 20 bytes are exactly one SHA-1 output, so this vector checks the rounds alone, without
    // joining pieces.
    std::vector<std::uint8_t> key(20);
    Pbkdf2HmacSha1::Derive("password", reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size(), 2, key.data(),
                           key.size());
    const std::vector<std::uint8_t> expected{0xea, 0x6c, 0x01, 0x4d, 0xc7, 0x2d, 0x6f, 0x8c, 0xcd, 0x1e,
                                             0xd9, 0x2a, 0xce, 0x1d, 0x41, 0xf0, 0xd8, 0xde, 0x89, 0x57};
    EXPECT_EQ(key, expected);
}

}  // namespace
