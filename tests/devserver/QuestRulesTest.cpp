#include "devserver/core/QuestRules.h"

#include "devserver/core/Fixtures.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using devserver::QuestRules;
using nlohmann::json;

/// A stage per quest (quest 2 has its own), a price of 5 gems and a user holding two potions.
struct QuestRulesTest : testing::Test {
    QuestRulesTest() {
        std::filesystem::create_directories(folder.Path() / "api/quest/start");
        std::filesystem::create_directories(folder.Path() / "api/quest/end");
        folder.Write("server.json", R"({"continueGemPrice": 5})");
        folder.Write("api/quest/start/default.json", R"({"StagePlacementList": [{"id": "1"}], "QuestRewardIdList": ["1"]})");
        folder.Write("api/quest/start/2.json", R"({"StagePlacementList": [{"id": "20"}], "GimmickIdList": ["7"]})");
        folder.Write("api/quest/end/default.json", R"({"AdmissionFlag": false, "PointRewardList": []})");
        folder.Write("api/quest/giveup.json", "{}");
        auto loaded = devserver::Fixtures::Load(folder.Path());
        EXPECT_TRUE(loaded) << loaded.Error();
        if (loaded) fixtures = std::move(*loaded);
    }

    json Call(const std::string& path, const std::string& body = "{}") {
        auto payload = QuestRules::Answer(path, body, fixtures, state);
        return payload ? *payload : json();
    }
    std::string InProgress() const { return state["UserQuest"]["quest_id"]; }

    platform_tests::TemporaryFolder folder;
    devserver::Fixtures fixtures;
    json state = json::parse(R"({
        "UserMaster": {"name": "a", "action_point": "10"},
        "UserData": {"UserItemList": [{"id": "1", "item_id": "3", "number": "9"}, {"id": "4", "item_id": "5", "number": "2"}]},
        "UserVirtualMoneySummary": {"id": "1", "free_amount": "3", "apple_amount": "4", "google_amount": "1"}
    })");
};

TEST_F(QuestRulesTest, AStartAnswersTheQuestsStageOrTheDefaultAndMarksTheQuestInProgress) {
    const json own = Call("quest/start", R"({"QuestId": 2, "CurrentPartyNumber": 1})");
    EXPECT_EQ(own["StagePlacementList"][0]["id"], "20");
    EXPECT_EQ(own["GimmickIdList"], json::array({"7"}));
    EXPECT_EQ(own["UserMaster"]["name"], "a");
    EXPECT_EQ(own["UserItemList"].size(), 2u);
    EXPECT_EQ(InProgress(), "2");
    EXPECT_EQ(Call("quest/restart")["StagePlacementList"][0]["id"], "20") << "the quest in progress";

    EXPECT_EQ(Call("quest/start", R"({"QuestId": "9"})")["StagePlacementList"][0]["id"], "1");
    EXPECT_EQ(InProgress(), "9");
}

TEST_F(QuestRulesTest, AStartWithoutAQuestIdFailsAndChangesNothing) {
    const json before = state;
    for (const char* body : {"{}", R"({"QuestId": "x"})", R"({"QuestId": 0})", "not json"})
        EXPECT_FALSE(QuestRules::Answer("quest/start", body, fixtures, state)) << body;
    EXPECT_EQ(state, before);
}

TEST_F(QuestRulesTest, ContinuesArePaidWithAPotionOrGemsFreeOnesFirstAndCountedForTheQuest) {
    Call("quest/start", R"({"QuestId": 1})");
    const json potion = Call("quest/continue", R"({"ContinueWay": 1})");
    EXPECT_EQ(potion["UserItem"], json::parse(R"({"id": "4", "item_id": "5", "number": "1"})"));
    EXPECT_EQ(potion["Extra"]["ContinueCnt"], 1);
    EXPECT_FALSE(potion.contains("UserVirtualMoneySummary"));

    const json gems = Call("quest/continue", R"({"ContinueWay": 3})");
    const json& summary = gems["UserVirtualMoneySummary"];
    EXPECT_EQ(summary["free_amount"], "0");
    EXPECT_EQ(summary["apple_amount"], "2");
    EXPECT_EQ(summary["google_amount"], "1");
    EXPECT_EQ(gems["Extra"]["ContinueCnt"], 2);
    EXPECT_EQ(state["UserVirtualMoneySummary"], summary) << "the server keeps the balance it answered";

    Call("quest/continue", R"({"ContinueWay": 1})");
    const json before = state;
    EXPECT_FALSE(QuestRules::Answer("quest/continue", R"({"ContinueWay": 1})", fixtures, state)) << "no potion left";
    EXPECT_FALSE(QuestRules::Answer("quest/continue", R"({"ContinueWay": 3})", fixtures, state)) << "3 gems left";
    EXPECT_FALSE(QuestRules::Answer("quest/continue", R"({"ContinueWay": 2})", fixtures, state));
    EXPECT_EQ(state, before);

    Call("quest/start", R"({"QuestId": 1})");
    state["UserData"]["UserItemList"][1]["number"] = "1";
    EXPECT_EQ(Call("quest/continue", R"({"ContinueWay": 1})")["Extra"]["ContinueCnt"], 1) << "a new start counts afresh";
}

TEST_F(QuestRulesTest, AnEndOrAGiveUpClearsTheQuestAndAGameOverKeepsIt) {
    Call("quest/start", R"({"QuestId": 1})");
    EXPECT_EQ(Call("quest/gameover"), json::object());
    EXPECT_EQ(InProgress(), "1");
    const json end = Call("quest/end", R"({"KilledIdList": []})");
    EXPECT_EQ(end["AdmissionFlag"], false);
    EXPECT_EQ(end["UserMaster"]["action_point"], "10");
    EXPECT_EQ(InProgress(), "");

    Call("quest/start", R"({"QuestId": 2})");
    EXPECT_EQ(Call("quest/giveup"), json::object());
    EXPECT_EQ(InProgress(), "");
}

}  // namespace
