/*
 * Checks how PushRules answers the push settings calls, using a JSON state that holds what the
 * server keeps for one user. Bodies mostly go in through PushCall, and the outcome is read back
 * through getConfig or straight from the state. Choices enter as ReceiveAnnounce, ReceiveEvent and
 * ReceiveAp and come out as booleans under the is_receive names, so the tests cover the conversion
 * as well as the storing.
 */
#include "devserver/core/PushRules.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using devserver::PushRules;
using nlohmann::json;

// Reports a refused call as a test failure and returns null JSON so that the test runs on; use it
// for calls that must succeed. The state goes in by reference because an answer may change it.
json PushCall(const char* path, const std::string& body, json& state) {
    auto answer = PushRules::Answer(path, body, state);
    EXPECT_TRUE(answer) << answer.Error();
    return answer ? *answer : json();
}

json ConfigOf(json& state) { return PushCall("push_notification/getConfig", "", state)["UserPushNotificationConfig"]; }

TEST(PushRules, ServesTheConfigurationCallsAndTheUserSetting) {
    for (const char* path : {"push_notification/getConfig", "push_notification/setConfig", "user/setting"})
        EXPECT_TRUE(PushRules::Serves(path)) << path;
    EXPECT_FALSE(PushRules::Serves("push_notification/setToken"));
}

TEST(PushRules, ANewUserReceivesEveryKind) {
    json state = json::object();
    EXPECT_EQ(ConfigOf(state), json::parse(R"({"is_receive_announce": true, "is_receive_event": true, "is_receive_ap": true})"));
}

struct PushConfigCase {
    const char* body;
    bool announce;
    bool event;
    bool ap;
};

struct PushRulesSetConfig : testing::TestWithParam<PushConfigCase> {};

TEST_P(PushRulesSetConfig, StoresTheChoicesTheNextGetConfigAnswers) {
    json state = json::object();
    EXPECT_EQ(PushCall("push_notification/setConfig", GetParam().body, state), json::object());
    const json config = ConfigOf(state);
    EXPECT_EQ(config["is_receive_announce"], GetParam().announce);
    EXPECT_EQ(config["is_receive_event"], GetParam().event);
    EXPECT_EQ(config["is_receive_ap"], GetParam().ap);
}

// A choice may be a number or numeric text, and on a fresh state one left out counts as true: "0"
// for ReceiveAnnounce, 1 for ReceiveEvent and no ReceiveAp give false, true, true.
INSTANTIATE_TEST_SUITE_P(
    Choices, PushRulesSetConfig,
    testing::Values(PushConfigCase{R"({"ReceiveAnnounce": 0, "ReceiveEvent": 0, "ReceiveAp": 0})", false, false, false},
                    PushConfigCase{R"({"ReceiveAnnounce": 1, "ReceiveEvent": 0, "ReceiveAp": 1})", true, false, true},
                    PushConfigCase{R"({"ReceiveAnnounce": "0", "ReceiveEvent": 1})", false, true, true},
                    PushConfigCase{R"({})", true, true, true}));

TEST(PushRules, ALaterSetConfigReplacesTheEarlierChoices) {
    json state = json::object();
    PushCall("push_notification/setConfig", R"({"ReceiveAnnounce": 0, "ReceiveEvent": 0, "ReceiveAp": 0})", state);
    PushCall("push_notification/setConfig", R"({"ReceiveAnnounce": 1, "ReceiveEvent": 1, "ReceiveAp": 0})", state);
    EXPECT_EQ(ConfigOf(state), json::parse(R"({"is_receive_announce": true, "is_receive_event": true, "is_receive_ap": false})"));
}

TEST(PushRules, UnreadableBodiesFailAndLeaveTheStateAlone) {
    for (const auto& [path, body] : {std::pair{"push_notification/setConfig", "not json"},
                                     std::pair{"push_notification/setConfig", R"({"ReceiveAnnounce": 0, "ReceiveAp": "x"})"},
                                     std::pair{"user/setting", R"({"DeviceToken": 5})"}, std::pair{"user/setting", "[1]"}}) {
        // One of the bodies has a readable ReceiveAnnounce beside an unreadable ReceiveAp, so
        // storing field by field while reading would show up here as a changed state.
        json state = json::parse(R"({"DeviceToken": "kept"})");
        const json before = state;
        EXPECT_FALSE(PushRules::Answer(path, body, state)) << path << " " << body;
        EXPECT_EQ(state, before) << path << " " << body;
    }
}

TEST(PushRules, TheUserSettingStoresTheDeviceTokenAndTheEmptyTextAsNone) {
    json state = json::object();
    EXPECT_EQ(PushCall("user/setting", R"({"DeviceToken": "android"})", state), json::object());
    EXPECT_EQ(state.value("DeviceToken", ""), "android");
    // Empty text removes the stored key, here dropping "android", so readers of the state must
    // expect DeviceToken to be absent.
    PushCall("user/setting", R"({"DeviceToken": ""})", state);
    EXPECT_FALSE(state.contains("DeviceToken"));
}

}  // namespace
