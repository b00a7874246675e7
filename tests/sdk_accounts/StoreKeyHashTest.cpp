#include "sdk/accounts/StoreKeyHash.h"

#include <gtest/gtest.h>

namespace {

struct HashCase {
    const char* text;
    const char* hash;
};

class StoreKeyHash : public testing::TestWithParam<HashCase> {};

TEST_P(StoreKeyHash, NamesPreferenceEntriesByTheThirtyOneMultiplierHash) {
    EXPECT_EQ(Tessera::Accounts::StoreKeyHash(GetParam().text), GetParam().hash);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoreKeyHash,
    testing::Values(HashCase{"", "0"}, HashCase{"abc", "96354"},
                    // Wraps past 32 bits into a negative value.
                    HashCase{"com.orvik.quillhaven_CommonKey_127.0.0.1", "-89732038"},
                    // One UTF-16 code unit for a BMP character, a surrogate pair beyond it.
                    HashCase{"\xE3\x81\x82", "12354"}, HashCase{"\xF0\x9F\x98\x80", "1772899"}));

}  // namespace
