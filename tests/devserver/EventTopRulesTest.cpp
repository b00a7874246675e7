/*
 * Checks the event top answer against a JSON state that the caller owns and passes to each call.
 * EventTopCall sends one request and hands back its EventTop object, so a test can chain calls on
 * one state and see what an earlier call left there. Visits, points and the join flag are kept per
 * event in that state, and a refused body must leave it untouched.
 */
#include "devserver/core/EventTopRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using devserver::EventTopRules;
using nlohmann::json;

// The id goes out as a JSON number. A refused call is recorded as a failure and yields a null
// json.
json EventTopCall(int32_t eventId, json& state) {
    auto answer = EventTopRules::Answer("event/eventTop", json{{"QuestEventPeriodId", eventId}}.dump(), state);
    EXPECT_TRUE(answer) << answer.Error();
    return answer ? (*answer)["EventTop"] : json();
}

TEST(ServerEventTopRules, ServesTheEventTopAlone) {
    EXPECT_TRUE(EventTopRules::Serves("event/eventTop"));
    EXPECT_FALSE(EventTopRules::Serves("event/setJoin"));
}

TEST(ServerEventTopRules, TheFirstCallOfEachEventIsItsFirstVisit) {
    json state = json::object();
    EXPECT_TRUE(EventTopCall(1, state)["IsFirstVisit"]);
    EXPECT_FALSE(EventTopCall(1, state)["IsFirstVisit"]);
    EXPECT_TRUE(EventTopCall(2, state)["IsFirstVisit"]) << "another event's visit is its own";
    // Event 1 is asked again after event 2, so a state that kept just the last visited event would
    // fail here.
    EXPECT_FALSE(EventTopCall(1, state)["IsFirstVisit"]);
}

TEST(ServerEventTopRules, TheAnswerCarriesTheUsersPointsAndJoinFlagOfTheEvent) {
    json state = json::object();
    const json fresh = EventTopCall(1, state);
    EXPECT_EQ(fresh["EventPoint"], 0);
    EXPECT_EQ(fresh["IsJoined"], false);
    EXPECT_TRUE(fresh["PointReward"].is_array());
    EventTopRules::SetPoints(state, 1, 250);
    EventTopRules::SetJoined(state, 1, true);
    // Event 2 gets points but no join, and event 3 gets nothing, so the readers below must fall
    // back to false and 0.
    EventTopRules::SetPoints(state, 2, 9);
    const json set = EventTopCall(1, state);
    EXPECT_EQ(set["EventPoint"], 250);
    EXPECT_EQ(set["IsJoined"], true);
    EXPECT_EQ(EventTopRules::Points(state, 2), 9);
    EXPECT_FALSE(EventTopRules::IsJoined(state, 2));
    EXPECT_EQ(EventTopRules::Points(state, 3), 0);
}

TEST(ServerEventTopRules, ABodyItCannotReadIsRefusedAndChangesNothing) {
    // 4294967296 is 2^32 and would turn into 0 if cut to 32 bits, as 1.5 would turn into 1; both
    // must be refused, not converted.
    const std::vector<std::string> bodies{"", "[]", "{}", R"({"QuestEventPeriodId":"1"})", R"({"QuestEventPeriodId":-1})",
                                          R"({"QuestEventPeriodId":4294967296})", R"({"QuestEventPeriodId":1.5})"};
    for (const auto& body : bodies) {
        json state = json::object();
        EXPECT_FALSE(EventTopRules::Answer("event/eventTop", body, state)) << body;
        EXPECT_EQ(state, json::object()) << body;
    }
}

TEST(ServerEventTopRules, AStateOfAnotherShapeReadsAsNoStanding) {
    // Event 1's visited is the number 1, not a boolean, so it still counts as unvisited; event 2's
    // entry is an array where an object is due.
    json state = json::parse(R"({"Events":{"1":{"point":"many","joined":"yes","visited":1},"2":[]}})");
    const json first = EventTopCall(1, state);
    EXPECT_EQ(first["EventPoint"], 0);
    EXPECT_EQ(first["IsJoined"], false);
    EXPECT_EQ(first["IsFirstVisit"], true);
    EXPECT_TRUE(EventTopCall(2, state)["IsFirstVisit"]);
}

}  // namespace
