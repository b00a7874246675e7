/*
 * Pins the lookup from Windows time zone identifiers to Olson names and its two kinds of failure:
 * a missing identifier is an argument error, an unknown one a key that wasn't found.
 */
#include "sdk/core/OlsonMapper.h"

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/KeyNotFoundException.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Tessera::OlsonMapper;

struct ZoneCase {
    const char* windows;
    const char* olson;
    // Shows the Windows identifier in failure output instead of two pointer values.
    friend void PrintTo(const ZoneCase& c, std::ostream* os) { *os << c.windows; }
};

class OlsonZones : public testing::TestWithParam<ZoneCase> {};

TEST_P(OlsonZones, MapWindowsIdentifiers) { EXPECT_EQ(OlsonMapper::Find(GetParam().windows), GetParam().olson); }

// Signs in the Etc area are reversed: Etc/GMT+12 lies twelve hours behind UTC, which is right for
// the Dateline zone.
INSTANTIATE_TEST_SUITE_P(OlsonMapper, OlsonZones,
                         testing::Values(ZoneCase{"Tokyo Standard Time", "Asia/Tokyo"}, ZoneCase{"UTC", "Etc/GMT"},
                                         ZoneCase{"Dateline Standard Time", "Etc/GMT+12"},
                                         ZoneCase{"Tonga Standard Time", "Pacific/Tongatapu"},
                                         ZoneCase{"Pacific Standard Time (Mexico)", "America/Santa_Isabel"}));

TEST(OlsonMapperTest, AnEmptyIdentifierIsAnArgumentError) {
    try {
        (void)OlsonMapper::Find("");
        FAIL() << "no exception";
    } catch (const Tessera::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "timeZoneId was null. timeZoneId:");
    }
    // An absent identifier is refused with the same exception type as an empty one, so callers
    // need just one handler for both.
    EXPECT_THROW((void)OlsonMapper::Find(std::nullopt), Tessera::ArgumentException);
}

TEST(OlsonMapperTest, AnUnknownIdentifierIsNotFound) {
    // Matching is case-sensitive: the same zone is found above when written "Tokyo Standard Time".
    EXPECT_THROW((void)OlsonMapper::Find("tokyo standard time"), Tessera::KeyNotFoundException);
    EXPECT_THROW((void)OlsonMapper::Find("Mars Standard Time"), Tessera::KeyNotFoundException);
}

}  // namespace
