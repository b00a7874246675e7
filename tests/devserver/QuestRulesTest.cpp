#include "devserver/core/QuestRules.h"

#include "devserver/core/Fixtures.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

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

namespace {

TEST_F(QuestRulesTest, AnEndGivesTheQuestsExperienceGlintAndTheRewardsOfTheCollectedDropsOnce) {
    devserver::QuestTerms terms;
    terms.playerExp = 10;
    terms.characterExp = 100;
    terms.glint = 200;
    terms.rewards = {{1, {QuestRules::RewardItem, 3, 500, 3}}, {2, {QuestRules::RewardMaterial, 1, 2, 1}},
                     {10, {QuestRules::RewardMaterial, 2, 1, 2}}, {11, {4, 10002, 1, 2}}};
    fixtures.SetQuests({{1, terms}});
    state["UserMaster"]["experience"] = "5";
    state["UserMaster"]["current_party_number"] = "2";
    state["UserData"]["UserCharacterList"] = json::parse(R"([{"id": "1", "experience": "0"}, {"id": "2", "experience": "7"},
                                                             {"id": "3", "experience": "0"}])");
    state["UserData"]["UserPartyList"] = json::parse(R"([{"party_number": "1", "user_character_id": "1"},
                                                         {"party_number": "2", "user_character_id": "2"},
                                                         {"party_number": "2", "user_character_id": "3"}])");
    state["UserData"]["UserMaterialList"] = json::parse(R"([{"id": "1", "material_id": "1", "number": "4"}])");
    Call("quest/start", R"({"QuestId": 1})");
    Call("quest/continue", R"({"ContinueWay": 1})");

    const json end = Call("quest/end", R"({"KilledIdList": [2, 1, 2, 99, 10, 11]})");
    EXPECT_EQ(end["UserMaster"]["experience"], "15");
    const json& characters = end["UserCharacterList"];
    EXPECT_EQ(characters[0]["experience"], "0") << "not in the current team";
    EXPECT_EQ(characters[1]["experience"], "107");
    EXPECT_EQ(characters[2]["experience"], "100");
    EXPECT_EQ(end["UserItem"], json::parse(R"({"id": "1", "item_id": "3", "number": "209"})")) << "the quest's glint";
    ASSERT_EQ(end["RewardList"].size(), 4u) << "each listed drop once, in the order sent";
    std::vector<std::string> ids, drops;
    for (const json& row : end["RewardList"]) {
        ids.push_back(row["id"]);
        drops.push_back(row["drop_type"]);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"2", "1", "10", "11"}));
    EXPECT_EQ(drops, (std::vector<std::string>{"1", "3", "2", "2"}));
    EXPECT_EQ(end["RewardList"][0]["UserMaterial"], json::parse(R"({"id": "1", "material_id": "1", "number": "6"})"));
    EXPECT_EQ(end["RewardList"][1]["UserItem"]["number"], "709");
    EXPECT_EQ(end["RewardList"][2]["UserMaterial"], json::parse(R"({"id": "2", "material_id": "2", "number": "1"})"));
    EXPECT_FALSE(end["RewardList"][3].contains("UserItem")) << "a character reward has no held row here";
    EXPECT_EQ(end["Extra"]["ContinueCnt"], 1);
    EXPECT_EQ(state["UserData"]["UserMaterialList"].size(), 2u) << "the server keeps what it gave";
    EXPECT_EQ(state["UserData"]["UserItemList"][0]["number"], "709");
    EXPECT_EQ(InProgress(), "");

    Call("quest/start", R"({"QuestId": 1})");
    const json plain = Call("quest/end", "not json");
    EXPECT_EQ(plain["RewardList"], json::array()) << "a body without drops gives the quest's gains alone";
    EXPECT_EQ(plain["UserMaster"]["experience"], "25");
    EXPECT_EQ(plain["Extra"]["ContinueCnt"], 0);
}

}  // namespace
