// Master cells: multi-line texts and the strict date-times of periods.

#include "content/MasterCells.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    const char* what;
    const char* cell;
    const char* text;
};

class MasterCellsMultiLine : public testing::TestWithParam<TextCase> {};

TEST_P(MasterCellsMultiLine, DropsCarriageReturnsThenBreaksLines) {
    EXPECT_EQ(MasterCells::MultiLineText(GetParam().cell), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterCellsMultiLine,
                         testing::Values(TextCase{"Plain", "ひとこと", "ひとこと"},
                                         TextCase{"TwoLines", "上の行<br>下の行\r", "上の行\n下の行"},
                                         TextCase{"ReturnInsideTheTag", "a<b\rr>b", "a\nb"},
                                         TextCase{"BreaksAtBothEnds", "<br>a<br><br>", "\na\n\n"},
                                         TextCase{"UpperCaseTagStays", "a<BR>b", "a<BR>b"}),
                         testing_support::NameFromWhat());

struct DateCase {
    const char* what;
    const char* cell;
    bool parses;
};

class MasterCellsStrictDateTime : public testing::TestWithParam<DateCase> {};

TEST_P(MasterCellsStrictDateTime, ParsesTheServersFormsOnly) {
    if (!GetParam().parses) {
        EXPECT_THROW(MasterCells::StrictDateTime(GetParam().cell), MasterCells::InvalidValue);
        return;
    }
    using namespace std::chrono;
    const DateTime expected = date::local_days{date::year{2026} / 12 / 1} + hours{15} + minutes{30};
    const DateTime value = MasterCells::StrictDateTime(GetParam().cell);
    EXPECT_EQ(date::floor<minutes>(value), date::floor<minutes>(expected)) << GetParam().cell;
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterCellsStrictDateTime,
                         testing::Values(DateCase{"Dashes", "2026-12-01 15:30:00", true},
                                         DateCase{"Quoted", "\"2026-12-01 15:30:00\"", true},
                                         DateCase{"IsoSeparator", "2026-12-01T15:30:00", true},
                                         DateCase{"Slashes", "2026/12/01 15:30:00", true},
                                         DateCase{"WithoutSeconds", "2026/12/01 15:30", true},
                                         DateCase{"Empty", "", false},
                                         DateCase{"OnlyQuotes", "\"\"", false},
                                         DateCase{"Words", "soon", false},
                                         DateCase{"NoSuchDay", "2026-02-30 00:00:00", false},
                                         DateCase{"TrailingText", "2026-12-01 15:30:00 JST", false}),
                         testing_support::NameFromWhat());

TEST(MasterCells, ReadsADateAloneAsItsMidnight) {
    EXPECT_EQ(MasterCells::StrictDateTime("2027-01-15"), DateTime{date::local_days{date::year{2027} / 1 / 15}});
}

}  // namespace
