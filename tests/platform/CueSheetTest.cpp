/*
 * Checks the binary form of a cue sheet: that it survives a round trip, and that damaged bytes are
 * refused with a fitting message. The tests start from valid bytes made by a shared helper, then
 * cut them short, overwrite single bytes or append to them. A cue refers to its wave by index, so
 * name and index rules are tested both when a cue is added and when a sheet is parsed.
 */
#include "platform/CueSheet.h"

#include "TestSheets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::CueSheet;
using platform_tests::TestSheet;
using platform_tests::TestSheetBytes;

TEST(CueSheet, ReadsWhatItWrites) {
    // An entry gives a cue name, a length in milliseconds and, if wanted, the loop flag. Each
    // entry here brings its own wave.
    const auto bytes = TestSheetBytes({{"se_cmn_ok", 150}, {"bgm001", 2000, true}});
    auto sheet = CueSheet::Parse(bytes);
    ASSERT_TRUE(sheet) << sheet.Error();
    ASSERT_EQ(sheet->Cues().size(), 2u);
    EXPECT_EQ(sheet->Cues()[1].name, "bgm001");
    EXPECT_TRUE(sheet->Cues()[1].loop);
    EXPECT_EQ(sheet->Waves().size(), 2u);
    EXPECT_DOUBLE_EQ(sheet->Waves()[sheet->Find("bgm001")->wave].DurationMs(), 2000);
    EXPECT_EQ(sheet->Find("missing"), nullptr);
    // Encoding the parsed sheet must give back identical bytes, so nothing may be lost or
    // reordered on the way.
    EXPECT_EQ(sheet->Encode(), bytes);
}

TEST(CueSheet, RefusesCuesThatCannotBeTold) {
    // The sheet holds one wave, so 0 is the one valid index and 1 is just past the end.
    CueSheet sheet = TestSheet({{"a", 10}});
    EXPECT_FALSE(sheet.AddCue("a", 0, false));
    EXPECT_FALSE(sheet.AddCue("", 0, false));
    // A name may have at most 255 bytes; 256 is the first length refused.
    EXPECT_FALSE(sheet.AddCue(std::string(256, 'x'), 0, false));
    EXPECT_FALSE(sheet.AddCue("b", 1, false));
    EXPECT_TRUE(sheet.AddCue("b", 0, false));
}

TEST(CueSheet, FailsCleanlyOnEveryTruncation) {
    const auto bytes = TestSheetBytes({{"se_cmn_ok", 20}, {"se_cmn_cancel", 20}});
    // Runs from no bytes at all to one byte short of the full sheet. The full size is left out
    // because it has to parse.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        auto sheet = CueSheet::Parse(std::span(bytes).first(size));
        EXPECT_FALSE(sheet) << size;
    }
}

// Describes one byte to overwrite in a valid sheet and a part of the message that must result.
struct Corruption {
    const char* name;
    std::size_t offset;  // from the start, or back from the end
    bool fromEnd;
    std::uint8_t value;
    const char* message;
};

class CueSheetRejects : public testing::TestWithParam<Corruption> {};

TEST_P(CueSheetRejects, WithAMessage) {
    auto bytes = TestSheetBytes({{"ab", 10}});
    const Corruption& c = GetParam();
    // Counted back from the end, offset 1 is the flags byte, 3 the first byte of the wave index
    // and 6 the name length. Offset 0 with fromEnd would write past the end.
    bytes[c.fromEnd ? bytes.size() - c.offset : c.offset] = c.value;
    auto sheet = CueSheet::Parse(bytes);
    ASSERT_FALSE(sheet);
    EXPECT_NE(sheet.Error().find(c.message), std::string::npos) << sheet.Error();
}

// The sheet ends with: name length 2, "ab", wave index (2 bytes), flags.
INSTANTIATE_TEST_SUITE_P(Bytes, CueSheetRejects,
                         testing::Values(Corruption{"Magic", 0, false, 'X', "not a cue sheet"},
                                         Corruption{"Version", 4, false, 2, "version 2"},
                                         Corruption{"WaveSize", 13, false, 0x7F, "runs past the end"},
                                         Corruption{"Wave", 14, false, 'X', "wave 0: wave: no RIFF header"},
                                         Corruption{"WaveIndex", 3, true, 5, "not there"},
                                         Corruption{"Flags", 1, true, 2, "unknown flags"},
                                         Corruption{"EmptyName", 6, true, 0, "1 to 255 bytes"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CueSheet, RefusesBytesAfterTheLastCue) {
    auto bytes = TestSheetBytes({{"ab", 10}});
    // One zero byte after a complete sheet is enough to have it refused.
    bytes.push_back(0);
    auto sheet = CueSheet::Parse(bytes);
    ASSERT_FALSE(sheet);
    EXPECT_NE(sheet.Error().find("bytes after the last cue"), std::string::npos);
}

TEST(CueSheet, RefusesADuplicateCueName) {
    auto bytes = TestSheetBytes({{"ab", 10}, {"cd", 10}});
    // The last cue ends with c, d, two index bytes and the flags, so 5 and 4 back from the end are
    // its letters. Changing them turns cd into a second ab.
    bytes[bytes.size() - 5] = 'a';
    bytes[bytes.size() - 4] = 'b';
    auto sheet = CueSheet::Parse(bytes);
    ASSERT_FALSE(sheet);
    EXPECT_NE(sheet.Error().find("there twice"), std::string::npos) << sheet.Error();
}

}  // namespace
