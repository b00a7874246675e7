// Master cells: multi-line texts, the strict date-times of periods and the lenient date-times that
// the shop, the banners and the appeal icons share.

#include "content/MasterCells.h"

#include "content/MasterAppealIcon.h"
#include "content/MasterBannerLink.h"
#include "content/MasterShopGem.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A cell as it stands in the file and the text it has to become.
struct TextCase {
    const char* what;
    const char* cell;
    const char* text;
};

class MasterCellsMultiLine : public testing::TestWithParam<TextCase> {};

// The order of the two steps matters. In "a<b\rr>b" the tag appears only once the carriage return
// is gone; breaking lines first would leave the tag in the text.
TEST_P(MasterCellsMultiLine, DropsCarriageReturnsThenBreaksLines) {
    EXPECT_EQ(MasterCells::MultiLineText(GetParam().cell), GetParam().text);
}

// The tag is matched in lower case only, and each one gives its own line feed: "<br>a<br><br>"
// keeps one at the start and two at the end, with no trimming.
INSTANTIATE_TEST_SUITE_P(Cases, MasterCellsMultiLine,
                         testing::Values(TextCase{"Plain", "ひとこと", "ひとこと"},
                                         TextCase{"TwoLines", "上の行<br>下の行\r", "上の行\n下の行"},
                                         TextCase{"ReturnInsideTheTag", "a<b\rr>b", "a\nb"},
                                         TextCase{"BreaksAtBothEnds", "<br>a<br><br>", "\na\n\n"},
                                         TextCase{"UpperCaseTagStays", "a<BR>b", "a<BR>b"}),
                         testing_support::NameFromWhat());

/// A date cell and whether the strict and the lenient reading take it (as 2026-12-01 15:30).
struct DateCase {
    const char* what;
    const char* cell;
    bool strict;
    bool lenient;
};

// One table serves both suites, so each form is tried on both readings. They differ only for
// "Quoted": the strict reading takes a date inside quotes, the lenient one does not. A day that
// does not exist, such as 30 February, and text after the time are refused by both.
const DateCase DateCells[] = {
    {"Dashes", "2026-12-01 15:30:00", true, true},
    {"Quoted", "\"2026-12-01 15:30:00\"", true, false},
    {"IsoSeparator", "2026-12-01T15:30:00", true, true},
    {"Slashes", "2026/12/01 15:30:00", true, true},
    {"WithoutSeconds", "2026-12-01 15:30", true, true},
    {"SlashesWithoutSeconds", "2026/12/01 15:30", true, true},
    {"Empty", "", false, false},
    {"OnlyQuotes", "\"\"", false, false},
    {"Words", "soon", false, false},
    {"NoSuchDay", "2026-02-30 00:00:00", false, false},
    {"TrailingText", "2026-12-01 15:30:00 JST", false, false},
};

// The value is a local time without a zone. Its seconds are zero, so the forms with and without
// seconds have to give the same result.
DateTime HalfPastThree() {
    using namespace std::chrono;
    return date::local_days{date::year{2026} / 12 / 1} + hours{15} + minutes{30};
}

class MasterCellsStrictDateTime : public testing::TestWithParam<DateCase> {};

TEST_P(MasterCellsStrictDateTime, ParsesTheServersFormsOnly) {
    // A refused cell is reported by an exception, so there is no value to compare and the test
    // ends here.
    if (!GetParam().strict) {
        EXPECT_THROW(MasterCells::StrictDateTime(GetParam().cell), MasterCells::InvalidValue);
        return;
    }
    EXPECT_EQ(MasterCells::StrictDateTime(GetParam().cell), HalfPastThree()) << GetParam().cell;
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterCellsStrictDateTime, testing::ValuesIn(DateCells),
                         testing_support::NameFromWhat());

// This form has its own test because DateCells expects 15:30 for each accepted cell.
TEST(MasterCells, ReadsADateAloneAsItsMidnight) {
    EXPECT_EQ(MasterCells::StrictDateTime("2027-01-15"), DateTime{date::local_days{date::year{2027} / 1 / 15}});
}

class MasterCellsLenientDateTime : public testing::TestWithParam<DateCase> {};

// A form one of the tables lacked would hide a banner or an icon for good.
TEST_P(MasterCellsLenientDateTime, IsOneReadingForEveryTableThatNeverFailsOnADate) {
    const std::string cell = GetParam().cell;
    // The lenient reading answers a bad cell with the zero date-time and not with an exception, so
    // one wrong date does not stop the building of a row.
    const DateTime expected = GetParam().lenient ? HalfPastThree() : ZeroDateTime();
    EXPECT_EQ(MasterCells::LenientDateTime(cell), expected);
    // The same cell goes into both date arguments of each object, and each result is held against
    // the same expected value. The gem and the banner are asked for their start and the icon for
    // its end, so both kinds of column are covered.
    EXPECT_EQ(MasterShopGem(1, "gem", "", 1, 1, 1, "", cell, cell).start_at(), expected);
    EXPECT_EQ(MasterBannerLink(1, cell, cell, 1, "", "", "").start_at(), expected);
    EXPECT_EQ(MasterAppealIcon(1, 1, 1, "", "", cell, cell).end_at(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterCellsLenientDateTime, testing::ValuesIn(DateCells),
                         testing_support::NameFromWhat());

}  // namespace
