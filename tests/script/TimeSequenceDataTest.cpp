/*
 * Checks one line of a time sequence: parsing its text fields, then playing it, waiting on it and
 * ending it. A line holds a time, an object name and a command, followed by optional parameters.
 * Play hands the line's event to the current scheduler, which runs it in a later step, while Exec
 * and IsWaitEnd decide when the line counts as ended. Parse errors come back as a failed result
 * and are not thrown.
 */
#include "script/TimeSequenceData.h"

#include "engine/Log.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"

#include "support/CaseNames.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// The fixed ID of 4 reappears in the log text that the test without a scheduler looks for.
TimeSequenceData Line(Fields fields) {
    auto line = TimeSequenceData::Create(4, std::move(fields));
    EXPECT_TRUE(line.Ok()) << line.Error();
    return std::move(line).Value();
}

TEST(TimeSequenceData, ReadsTheFieldsOfALine) {
    const TimeSequenceData line = Line({"0.5", "self", "motion", "atk"});
    EXPECT_EQ(line.ID(), 4);
    EXPECT_FLOAT_EQ(line.Time(), 0.5f);
    EXPECT_EQ(line.ObjectName(), "self");
    EXPECT_EQ(line.CommandName(), "motion");
    EXPECT_EQ(line.MainParam0(), "atk");
    // A parameter the line lacks reads as an empty string, not as an error.
    EXPECT_EQ(line.MainParam1(), "");
    EXPECT_EQ(line.ParamCount(), 1);
    EXPECT_EQ(line.Data(), (Fields{"0.5", "self", "motion", "atk"}));
    EXPECT_FALSE(line.IsEnd());
    EXPECT_FALSE(line.IsWait());
}

// Three fields are the least a line can have; two are refused among the bad lines below.
TEST(TimeSequenceData, ALineOfThreeFieldsHasNoParameters) {
    const TimeSequenceData line = Line({"0", "system", "wait_end"});
    EXPECT_EQ(line.ParamCount(), 0);
    for (const std::string* param : {&line.MainParam0(), &line.MainParam5(), &line.MainParam10()})
        EXPECT_EQ(*param, "");
}

TEST(TimeSequenceData, TheEleventhParameterIsTheLastNamedOne) {
    Fields fields{"1", "hit", "hit"};
    // Twelve parameters, p0 to p11, are one more than the named accessors cover, so p11 is read
    // from the raw fields.
    for (int i = 0; i < 12; ++i) fields.push_back("p" + std::to_string(i));
    const TimeSequenceData line = Line(fields);
    EXPECT_EQ(line.ParamCount(), 12);
    EXPECT_EQ(line.MainParam10(), "p10");
    EXPECT_EQ(line.Data().back(), "p11");
}

struct BadLineCase {
    const char* what;
    Fields fields;
};

class TimeSequenceDataBadLine : public testing::TestWithParam<BadLineCase> {};

TEST_P(TimeSequenceDataBadLine, CannotBeBuilt) {
    const auto line = TimeSequenceData::Create(0, GetParam().fields);
    EXPECT_FALSE(line.Ok());
    EXPECT_FALSE(line.Error().empty());
}

// The decimal comma must fail as a whole; reading "0,5" up to the comma would quietly give a time
// of 0.
INSTANTIATE_TEST_SUITE_P(Lines, TimeSequenceDataBadLine,
                         testing::Values(BadLineCase{"two_fields", {"0.5", "self"}}, BadLineCase{"no_fields", {}},
                                         BadLineCase{"time_not_a_number", {"soon", "self", "motion"}},
                                         BadLineCase{"time_with_comma", {"0,5", "self", "motion"}}),
                         testing_support::NameFromWhat());

// The runtime supplies the scheduler that Play needs, and a step is required before the run count
// can change.
struct TimeSequenceDataPlayTest : testing::Test {
    testing_support::TestRuntime test;
    TimeSequenceData line = Line({"0", "self", "se", "cue"});
    int runs = 0;

    void SetUp() override {
        auto event = std::make_shared<TimeEvent>();
        event->SetEvent([this] { ++runs; });
        line.SetEvent(event);
    }
};

TEST_F(TimeSequenceDataPlayTest, PlayRequestsTheEventOnce) {
    line.Play();
    line.Play();
    test.Step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(line.IsPlayed());
}

TEST_F(TimeSequenceDataPlayTest, ExecEndsOnlyAPlayedLine) {
    // Before Play this has no effect, so a line cannot end without having been played.
    line.Exec();
    EXPECT_FALSE(line.IsEnd());
    line.Play();
    line.Exec();
    EXPECT_TRUE(line.IsEnd());
}

// With no condition there is nothing to wait for, but the answer does not mark the line as ended.
TEST_F(TimeSequenceDataPlayTest, IsWaitEndWithoutConditionIsTrueAndLeavesTheLine) {
    EXPECT_TRUE(line.IsWaitEnd());
    EXPECT_FALSE(line.IsEnd());
}

TEST_F(TimeSequenceDataPlayTest, AWaitLineEndsWhenItsConditionHolds) {
    TimeSequenceData wait = Line({"1", "self", "wait", "tween"});
    bool done = false;
    wait.SetTrigger([&] { return done; });
    EXPECT_TRUE(wait.IsWait());
    EXPECT_FALSE(wait.IsWaitEnd());
    EXPECT_FALSE(wait.IsEnd());
    done = true;
    // The query also changes state: when the condition holds, it marks the line as ended.
    EXPECT_TRUE(wait.IsWaitEnd());
    EXPECT_TRUE(wait.IsEnd());
    wait.Play();  // no event: requests nothing
    EXPECT_TRUE(wait.IsPlayed());
}

TEST(TimeSequenceData, APlayedLineWithoutSchedulerLogsItsDroppedEvent) {
    std::string logged;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
    TimeSequenceData line = Line({"0", "self", "se", "cue"});
    int runs = 0;
    line.SetEvent(std::make_shared<TimeEvent>());
    line.Event()->SetEvent([&] { ++runs; });
    // No runtime exists in this test, so there is no scheduler. Without this precondition the
    // event could be queued and the message would not appear.
    ASSERT_EQ(TimeEventController::getInstance(), nullptr);
    line.Play();
    // The sink writes to a local string, so it is removed as soon as Play has logged.
    engine::SetLogSink({});
    // The line counts as played although its event was dropped, so playing goes on without it.
    EXPECT_TRUE(line.IsPlayed());
    EXPECT_EQ(runs, 0);
    EXPECT_NE(logged.find("script line 4 \"se\": no timed-event scheduler"), std::string::npos) << logged;
}

// The two texts become x and y, and z is 0. Text that is not a number throws here, unlike a bad
// time field in Create.
TEST(TimeSequenceData, GetParamVector3ReadsTwoDecimalNumbers) {
    const engine::Vector3 point = GetParamVector3("1.5", "-2");
    EXPECT_EQ(point, (engine::Vector3{1.5f, -2, 0}));
    EXPECT_THROW(GetParamVector3("", "1"), std::invalid_argument);
}

}  // namespace
