#include "state/SaveLoginTermSendLog.h"

#include "state/SaveData.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

DateTime SendLogAt(std::chrono::seconds timeOfDay) {
    return DateTime{date::local_days{date::year{2026} / 12 / 27}} + timeOfDay;
}

struct TermCase {
    std::chrono::seconds time;
    LoginTerm term;
};

class SaveLoginTermSendLogWindows : public testing::TestWithParam<TermCase> {};

TEST_P(SaveLoginTermSendLogWindows, AreHalfOpenHoursOfTheApplicationTime) {
    EXPECT_EQ(SaveLoginTermSendLog::GetCurrentTerm(SendLogAt(GetParam().time)), GetParam().term);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, SaveLoginTermSendLogWindows,
    testing::Values(TermCase{6h + 59min + 59s, LoginTerm::Other}, TermCase{7h, LoginTerm::Between07to09},
                    TermCase{9h + 59min + 59s, LoginTerm::Between07to09}, TermCase{10h, LoginTerm::Other},
                    TermCase{12h, LoginTerm::Between12to14}, TermCase{14h + 59min, LoginTerm::Between12to14},
                    TermCase{15h, LoginTerm::Other}, TermCase{19h, LoginTerm::Between19to21},
                    TermCase{21h + 59min + 59s, LoginTerm::Between19to21}, TermCase{22h, LoginTerm::Other},
                    TermCase{0s, LoginTerm::Other}));

struct SaveLoginTermSendLogTest : testing::Test {
    void SetUp() override { SaveData::Reset(); }
    void TearDown() override { SaveData::Reset(); }
    SaveLoginTermSendLog log;
};

TEST_F(SaveLoginTermSendLogTest, NothingIsDueBeforeTheFirstServerTime) {
    EXPECT_FALSE(log.ShouldSendCurrentTerm(SendLogAt(8h)));
    SaveData::ServerTime() = SendLogAt(8h);
    EXPECT_TRUE(log.ShouldSendCurrentTerm(SendLogAt(8h)));
}

TEST_F(SaveLoginTermSendLogTest, AReportedWindowIsNotDueAgainUntilTheLogIsCleared) {
    SaveData::ServerTime() = SendLogAt(8h);
    log.Add(LoginTerm::Between07to09);
    log.Add(LoginTerm::Between07to09);
    EXPECT_EQ(log.Log().size(), 1u);
    EXPECT_FALSE(log.ShouldSendCurrentTerm(SendLogAt(9h + 59min)));
    EXPECT_TRUE(log.ShouldSendCurrentTerm(SendLogAt(13h)));
    log.Clear();
    EXPECT_TRUE(log.ShouldSendCurrentTerm(SendLogAt(9h)));
}

TEST_F(SaveLoginTermSendLogTest, TheOtherWindowIsNeverDue) {
    SaveData::ServerTime() = SendLogAt(10h);
    EXPECT_FALSE(log.ShouldSendCurrentTerm(SendLogAt(10h)));
}

}  // namespace
