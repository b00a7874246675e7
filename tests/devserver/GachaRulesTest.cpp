#include "devserver/core/GachaRules.h"

#include "devserver/core/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

nlohmann::json TutorialAt(const std::vector<const char*>& done) {
    nlohmann::json rows = nlohmann::json::array();
    for (int step = 1; step <= 10; ++step)
        rows.push_back({{"tutorial_id", std::to_string(step)}, {"done", done[step - 1]}, {"active_flag", "1"}});
    return {{"UserMaster", {{"tutorial", "0"}}}, {"TutorialProgress", rows}};
}

std::vector<std::string> GroupIds(const nlohmann::json& lists) {
    std::vector<std::string> ids;
    for (const auto& group : lists["GachaGroupList"]) ids.push_back(group["id"]);
    return ids;
}

}  // namespace

struct GachaRulesTest : testing::Test {
    void SetUp() override {
        const char* source = std::getenv("CLIENT_SOURCE_DIR");
        ASSERT_TRUE(source) << "the test runs under CTest, which names the source folder";
        auto loaded = devserver::Fixtures::Load(std::filesystem::path(source) / "data/devserver");
        ASSERT_TRUE(loaded) << loaded.Error();
        fixtures = std::move(*loaded);
    }
    devserver::Fixtures fixtures;
};

TEST_F(GachaRulesTest, AUserPastTheTutorialGetsEveryGroupButTheTutorialOneAndTheirHistories) {
    nlohmann::json state = TutorialAt({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    state["UserData"]["UserGachaHistoryList"] = {{{"id", "1"}, {"gacha_id", 3}, {"date", 0}, {"draw_cnt", 1}}};
    const auto lists = devserver::GachaRules::Answer("gacha/list", fixtures, state);
    EXPECT_EQ(GroupIds(lists), (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(lists["UserGachaHistoryList"].size(), 1u);
    EXPECT_EQ(lists["UserGachaHistoryList"][0]["draw_cnt"], 1);
    EXPECT_EQ(lists["UserGachaGroupHistoryList"], nlohmann::json::array());
}

TEST_F(GachaRulesTest, AUserWhoseGachaStepIsNextGetsOnlyTheTutorialGroup) {
    struct Case {
        std::vector<const char*> done;
        std::vector<std::string> groups;
    };
    const std::vector<Case> cases = {
        {{"1", "1", "1", "1", "1", "0", "0", "0", "0", "0"}, {"3"}},
        {{"1", "1", "1", "1", "0", "0", "0", "0", "0", "0"}, {"1", "2"}},  // an earlier step comes first
        {{"1", "1", "1", "1", "1", "1", "0", "0", "0", "0"}, {"1", "2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupIds(devserver::GachaRules::Lists(fixtures, TutorialAt(c.done))), c.groups);
    auto ended = TutorialAt(cases[0].done);
    ended["UserMaster"]["tutorial"] = "1";
    EXPECT_EQ(GroupIds(devserver::GachaRules::Lists(fixtures, ended)), (std::vector<std::string>{"1", "2"}));
}

TEST_F(GachaRulesTest, GroupsTheUserWasGivenStandInPlaceOfTheFixtures) {
    nlohmann::json state = TutorialAt({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});
    state["UserData"]["GachaGroupList"] = {{{"id", "x1"}, {"title", "t"}}};
    EXPECT_EQ(GroupIds(devserver::GachaRules::Lists(fixtures, state)), (std::vector<std::string>{"x1"}));
}

TEST_F(GachaRulesTest, TheTreasureCallsAnswerTheFixturesCampaignAndAnEmptyPromotion) {
    const nlohmann::json state = nlohmann::json::object();
    EXPECT_EQ(devserver::GachaRules::Answer("treasure/getActiveTreasure", fixtures, state)["TreasureInfo"]["TreasureHuntID"], 0);
    EXPECT_EQ(devserver::GachaRules::Answer("treasure/isPromotion", fixtures, state)["TreasureInfo"], nlohmann::json::object());
    EXPECT_TRUE(devserver::GachaRules::Serves("gacha/list"));
    EXPECT_FALSE(devserver::GachaRules::Serves("gacha/start"));
}
