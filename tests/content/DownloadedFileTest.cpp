/*
 * Pins down which texts count as a cache file's hash and where such a file lies. The two checks
 * are separate: PathOf joins whatever it is given, as its test shows with the two-character "ab",
 * which IsValidHash would refuse.
 */
#include "content/DownloadedFile.h"

#include "state/GameConfig.h"

#include <gtest/gtest.h>

namespace {

struct HashCase {
    const char* hash;
    bool valid;
};

class DownloadedFileHash : public testing::TestWithParam<HashCase> {};

TEST_P(DownloadedFileHash, IsACacheFileNameOnlyWhenSixtyFourLowerCaseHexDigits) {
    EXPECT_EQ(DownloadedFile::IsValidHash(GetParam().hash), GetParam().valid) << GetParam().hash;
}

// Past the valid one, the cases cover a capital letter, 63 and 65 characters, a "g", path
// separators and the empty text. The one with a single slash is exactly 64 long, so its length
// alone would not reject it.
INSTANTIATE_TEST_SUITE_P(
    Names, DownloadedFileHash,
    testing::Values(HashCase{"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef", true},
                    HashCase{"0123456789ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef", false},
                    HashCase{"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcde", false},
                    HashCase{"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef0", false},
                    HashCase{"0123456789abcdeg0123456789abcdef0123456789abcdef0123456789abcdef", false},
                    HashCase{"../../../../etc/passwd/0123456789abcdef0123456789abcdef0123456789", false},
                    HashCase{"0123456789abcdef0123456789abcdef/123456789abcdef0123456789abcdef", false},
                    HashCase{"", false}));

TEST(DownloadedFile, LiesUnderItsHashBehindTheCacheFolderAndADoubledSeparator) {
    GameConfig::SetPersistentDataPath("/phone/files");
    EXPECT_EQ(DownloadedFile::PathOf("ab"), "/phone/files/data//ab");
    // The path is global and would otherwise carry over into later tests.
    GameConfig::Reset();
}

}  // namespace
