// The treasure-hunt period record.

#include "state/session/TemporaryTreasureHunt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks that the period record parses each time text by itself: an unreadable end becomes the
// zero date-time, while the id and the start stay intact.
TEST(TemporaryTreasureHuntTest, ATimeTextThatDoesNotParseGivesTheZeroDateTime) {
    const TemporaryTreasureHunt hunt(4, "2026-12-01 10:00:00", "soon");
    EXPECT_EQ(hunt.id(), 4);
    EXPECT_EQ(hunt.start_at(), ParseDateTimeLeniently(std::string("2026-12-01 10:00:00")));
    EXPECT_NE(hunt.start_at(), ZeroDateTime());
    EXPECT_EQ(hunt.end_at(), ZeroDateTime());
}

}  // namespace
