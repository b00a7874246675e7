// Date-time texts of the server's answers: the accepted forms, and texts that read as no date-time.
#include "net/DateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct DateTimeTextCase {
    std::string text;
    std::optional<std::string> expected;  ///< as "%Y-%m-%d %H:%M:%S"; none when the text is refused
};

class TryParseDateTimeTexts : public testing::TestWithParam<DateTimeTextCase> {};

TEST_P(TryParseDateTimeTexts, ReadsTheServersFormsAndRefusesTheRest) {
    const std::optional<DateTime> value = TryParseDateTime(GetParam().text);
    ASSERT_EQ(value.has_value(), GetParam().expected.has_value()) << GetParam().text;
    if (value) {
        EXPECT_EQ(date::format("%Y-%m-%d %H:%M:%S", date::floor<std::chrono::seconds>(*value)), *GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TryParseDateTimeTexts,
    testing::Values(DateTimeTextCase{"2026-12-29 06:00:00", "2026-12-29 06:00:00"},
                    DateTimeTextCase{"2026-12-29T06:00:07", "2026-12-29 06:00:07"},
                    DateTimeTextCase{"2026/12/29 06:00:00", "2026-12-29 06:00:00"},
                    DateTimeTextCase{"2026-12-29", "2026-12-29 00:00:00"},
                    DateTimeTextCase{"", std::nullopt}, DateTimeTextCase{"tomorrow", std::nullopt},
                    DateTimeTextCase{"2026-12-29 06:00:00 ", std::nullopt},
                    // The seconds are read as a floating-point number: no text may make them a non-number.
                    DateTimeTextCase{"2026-12-29 06:00:p0", std::nullopt},
                    DateTimeTextCase{"2026-12-29 06:00:nan", std::nullopt},
                    DateTimeTextCase{"2026-12-29 06:00:inf", std::nullopt},
                    DateTimeTextCase{"2026-12-29 06:00:0x1p3", std::nullopt},
                    DateTimeTextCase{"2026-12-29 06:00:1e9", std::nullopt},
                    DateTimeTextCase{"2026-12-29 06:00: 0", std::nullopt},
                    DateTimeTextCase{"2026-12-29 06:00:-1", std::nullopt},
                    DateTimeTextCase{"2026-12-29 06:00:.5", std::nullopt},
                    DateTimeTextCase{"2026-12-29  06:00:00", std::nullopt},
                    DateTimeTextCase{"-2026-12-29", std::nullopt}));

}  // namespace
