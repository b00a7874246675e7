/*
 * Checks the conversion between Unix seconds and calendar times in both directions, including the
 * supported range. Local results depend on the process time zone, so tests that use local time
 * first hold a ZoneScope, which sets TZ and restores it on leaving; the UTC cases need none.
 */
#include "sdk/core/UnixEpoch.h"

#include "sdk/storage/ArgumentOutOfRangeException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace {

using Tessera::UnixEpoch;
using namespace std::chrono;

/// Runs the test in a fixed zone given as a POSIX rule, so no zone database is needed.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // Copied into a string because the pointer from getenv may become invalid once setenv
        // changes the variable. An empty optional means TZ was unset, which differs from set but
        // empty.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library reread TZ; the destructor has to do the same after restoring it.
        tzset();
    }
    ~ZoneScope() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(UnixEpochTest, ZeroIsTheEpochInLocalTimeAndReadsBackAsZero) {
    // POSIX offsets count westward, so -9 lies nine hours ahead of UTC and second 0 reads 09:00
    // local time.
    const ZoneScope tokyo("JST-9");
    const UnixEpoch::LocalTime local = UnixEpoch::ToDateTime(0);
    EXPECT_EQ(local, UnixEpoch::LocalTime(date::local_days(date::year(1970) / 1 / 1) + hours(9)));
    EXPECT_EQ(UnixEpoch::FromDateTime(local), 0);
}

TEST(UnixEpochTest, LocalTimesFollowTheZonesDaylightRules) {
    const ZoneScope newYork("EST5EDT,M3.2.0,M11.1.0");
    const int64_t summer = 1'720'000'000;  // July 2024, daylight time
    const int64_t winter = 1'700'000'000;  // November 2023, standard time
    // 1720000000 is 09:46:40 UTC and reads 05:46:40 at four hours behind; the winter instant lies
    // five hours behind.
    EXPECT_EQ(UnixEpoch::ToDateTime(summer).time_since_epoch(), duration_cast<microseconds>(seconds(summer) - hours(4)));
    EXPECT_EQ(UnixEpoch::ToDateTime(winter).time_since_epoch(), duration_cast<microseconds>(seconds(winter) - hours(5)));
    EXPECT_EQ(UnixEpoch::FromDateTime(UnixEpoch::ToDateTime(summer)), summer);
    EXPECT_EQ(UnixEpoch::FromDateTime(UnixEpoch::ToDateTime(winter)), winter);
}

struct UtcCase {
    milliseconds sinceEpoch;
    int64_t seconds;
};

class UnixEpochFromUtc : public testing::TestWithParam<UtcCase> {};

TEST_P(UnixEpochFromUtc, TruncatesTowardZero) {
    EXPECT_EQ(UnixEpoch::FromDateTime(UnixEpoch::UtcTime(GetParam().sinceEpoch)), GetParam().seconds);
}

// Truncation shows below zero: -1500 ms gives -1, where flooring would give -2, and -999 ms gives
// 0.
INSTANTIATE_TEST_SUITE_P(Instants, UnixEpochFromUtc,
                         testing::Values(UtcCase{milliseconds(1900), 1}, UtcCase{milliseconds(-1500), -1},
                                         UtcCase{milliseconds(0), 0}, UtcCase{milliseconds(-999), 0}));

TEST(UnixEpochTest, SecondsBeyondTheYearsOneTo9999AreRefused) {
    const ZoneScope utc("UTC0");
    EXPECT_EQ(UnixEpoch::ToDateTime(UnixEpoch::MaxSeconds),
              UnixEpoch::LocalTime(date::local_days(date::year(9999) / 12 / 31) + hours(23) + minutes(59) + seconds(59)));
    EXPECT_EQ(UnixEpoch::ToDateTime(UnixEpoch::MinSeconds), UnixEpoch::LocalTime(date::local_days(date::year(1) / 1 / 1)));
    // One second past either end is refused, and so are the int64_t limits, which would overflow
    // if scaled to microseconds.
    for (const int64_t beyond : {UnixEpoch::MaxSeconds + 1, UnixEpoch::MinSeconds - 1, std::numeric_limits<int64_t>::max(),
                                 std::numeric_limits<int64_t>::min()})
        EXPECT_THROW(UnixEpoch::ToDateTime(beyond), Tessera::ArgumentOutOfRangeException) << beyond;
}

}  // namespace
