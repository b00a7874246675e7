/*
 * Checks a schedule of notifications against times handed in as plain numbers, so no clock is
 * involved. Add stores entries by id and TakeDue hands over those whose time has come; one-time
 * entries then leave the schedule and weekly ones return for the next week. The weekly countdown
 * and the JSON text need no schedule object, just their arguments.
 */
#include "platform/NotificationSchedule.h"

#include <gtest/gtest.h>

namespace {

using platform::NotificationSchedule;
using platform::ScheduledNotification;

ScheduledNotification Due(std::int32_t id, double due, bool weekly = false) {
    ScheduledNotification notification;
    notification.id = id;
    notification.due = due;
    notification.weekly = weekly;
    return notification;
}

std::vector<std::int32_t> Ids(const std::vector<ScheduledNotification>& notifications) {
    std::vector<std::int32_t> ids;
    for (const auto& n : notifications) ids.push_back(n.id);
    return ids;
}

TEST(NotificationSchedule, GivesOutWhatIsDueEarliestFirstAndOnlyOnce) {
    NotificationSchedule schedule;
    schedule.Add(Due(1, 30));
    schedule.Add(Due(2, 10));
    schedule.Add(Due(3, 50));
    EXPECT_TRUE(schedule.TakeDue(9.9).empty());
    // The limit is inclusive: at 30 the entry due at 30 goes out too, after the one due at 10, and
    // id 3 stays.
    EXPECT_EQ(Ids(schedule.TakeDue(30)), (std::vector<std::int32_t>{2, 1}));
    EXPECT_TRUE(schedule.TakeDue(30).empty());
    EXPECT_EQ(schedule.Size(), 1u);
}

TEST(NotificationSchedule, ANewNotificationReplacesOneOfTheSameId) {
    NotificationSchedule schedule;
    schedule.Add(Due(3000, 10));
    schedule.Add(Due(3000, 100));
    // Had the first entry survived, its time of 10 would show up here.
    EXPECT_TRUE(schedule.TakeDue(50).empty());
    EXPECT_EQ(Ids(schedule.TakeDue(100)), (std::vector<std::int32_t>{3000}));
}

TEST(NotificationSchedule, AWeeklyNotificationComesBackAWeekAfterItsTime) {
    NotificationSchedule schedule;
    schedule.Add(Due(7, 100, true));
    EXPECT_EQ(schedule.TakeDue(105).size(), 1u);
    // Taken at 105, the entry is due again at 100 + Week, not 105 + Week, so late polling does not
    // shift the weekly time.
    EXPECT_TRUE(schedule.TakeDue(100 + NotificationSchedule::Week - 1).empty());
    EXPECT_EQ(schedule.TakeDue(100 + NotificationSchedule::Week).size(), 1u);
    schedule.Cancel(7);
    EXPECT_EQ(schedule.Size(), 0u);
}

struct WeeklyCase {
    int nowDay, nowHour, nowMinute, nowSecond;  // tm_wday: Sunday 0
    int day, hour, minute;                      // Sunday 1
    std::int64_t seconds;
};

class NotificationScheduleWeekly : public testing::TestWithParam<WeeklyCase> {};

TEST_P(NotificationScheduleWeekly, CountsToTheNextTime) {
    const WeeklyCase& c = GetParam();
    std::tm now{};
    now.tm_wday = c.nowDay;
    now.tm_hour = c.nowHour;
    now.tm_min = c.nowMinute;
    now.tm_sec = c.nowSecond;
    EXPECT_EQ(NotificationSchedule::SecondsUntilWeekly(now, c.day, c.hour, c.minute), c.seconds);
}

// tm_wday 6 and day 7 are both Saturday, as the two counts start at 0 and 1. An exact hit gives 0
// while one second later gives 604799, and Sunday 00:00 to day 4 at 12:00 is three and a half
// days, 302400.
INSTANTIATE_TEST_SUITE_P(Times, NotificationScheduleWeekly,
                         testing::Values(WeeklyCase{6, 21, 0, 0, 7, 21, 30, 30 * 60},            // Saturday, later today
                                         WeeklyCase{6, 21, 30, 0, 7, 21, 30, 0},                 // that very moment
                                         WeeklyCase{6, 21, 30, 1, 7, 21, 30, 7 * 86400 - 1},     // just missed
                                         WeeklyCase{6, 23, 0, 0, 1, 1, 0, 2 * 3600},              // over the week's end
                                         WeeklyCase{0, 0, 0, 0, 4, 12, 0, 3 * 86400 + 12 * 3600}));

TEST(NotificationSchedule, WritesTheMessageAsCompactJsonWithTheUserInfo) {
    ScheduledNotification notification = Due(3000, 0);
    notification.title = "Quillhaven";
    notification.message = "say \"hi\"";
    notification.userInfo = {{"page", "ap"}, {"url", "https://example.com"}};
    // Compared as exact text, so the order of the keys counts. The unset sound is written as an
    // empty string, and the due time is left out.
    EXPECT_EQ(NotificationSchedule::MessageText(notification),
              R"({"id":3000,"title":"Quillhaven","message":"say \"hi\"","sound":"","user_info":{"page":"ap","url":"https://example.com"}})");
}

}  // namespace
