/*
 * Checks the life of a quest through QuestRules::Answer: a start records the quest, its team and
 * its support friend in the user's state, continues are counted there, and an end or a give-up
 * closes it. The end turns those records into experience, rewards, history and episode clears,
 * then answers the changed rows. Stages and payloads come from files in a temporary folder, while
 * later tests set quest terms, rewards and growth tables directly on the loaded fixtures. Most
 * checks compare both the answer and the state, because the next call works from what the state
 * keeps.
 */
#include "devserver/core/QuestRules.h"

#include "devserver/core/EnhancementTables.h"
#include "devserver/core/Fixtures.h"
#include "devserver/core/FriendRules.h"
#include "platform/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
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
        // No quests are listed here, and the starts below still succeed and leave the action
        // points alone. Tests that need rewards or experience add terms with SetQuests.
        folder.Write("server.json", R"({"continueGemPrice": 5})");
        folder.Write("api/quest/start/default.json", R"({"StagePlacementList": [{"id": "1"}], "QuestRewardIdList": ["1"]})");
        folder.Write("api/quest/start/2.json", R"({"StagePlacementList": [{"id": "20"}], "GimmickIdList": ["7"]})");
        folder.Write("api/quest/end/default.json", R"({"AdmissionFlag": false, "PointRewardList": []})");
        folder.Write("api/quest/giveup.json", "{}");
        auto loaded = devserver::Fixtures::Load(folder.Path());
        EXPECT_TRUE(loaded) << loaded.Error();
        if (loaded) fixtures = std::move(*loaded);
        // The 7 is the item that stands in when the user is given character 10001 but already
        // holds it; the test of the episode's character relies on it.
        tables.SetCharacter(10001, {1, 0, 40, 7});
    }

    // A refused call gives null JSON and reports nothing by itself, so a wrong refusal shows in
    // the checks that follow. Tests that expect a refusal call QuestRules::Answer directly.
    json Call(const std::string& path, const std::string& body = "{}") {
        auto payload = QuestRules::Answer(path, body, fixtures, tables, QuestClock, state);
        return payload ? *payload : json();
    }
    // Needs an earlier start: the state is const here, and operator[] on a const json requires the
    // key to exist. After an end or a give-up the key is still there and its quest_id is empty
    // text.
    std::string InProgress() const { return state["UserQuest"]["quest_id"]; }

    // A fixed time keeps the results independent of the machine's clock.
    static constexpr std::chrono::system_clock::time_point QuestClock{};
    platform_tests::TemporaryFolder folder;
    devserver::Fixtures fixtures;
    devserver::EnhancementTables tables;
    json state = json::parse(R"({
        "UserMaster": {"name": "a", "action_point": "10"},
        "UserData": {"UserItemList": [{"id": "1", "item_id": "3", "number": "9"}, {"id": "4", "item_id": "5", "number": "2"}]},
        "UserVirtualMoneySummary": {"id": "1", "free_amount": "3", "apple_amount": "4", "google_amount": "1"}
    })");
};

TEST_F(QuestRulesTest, AStartAnswersTheQuestsStageOrTheDefaultAndMarksTheQuestInProgress) {
    // Quest 2 has a file of its own, which is used instead of default.json. The user's rows are
    // added to what the file holds.
    const json own = Call("quest/start", R"({"QuestId": 2, "CurrentPartyNumber": 1})");
    EXPECT_EQ(own["StagePlacementList"][0]["id"], "20");
    EXPECT_EQ(own["GimmickIdList"], json::array({"7"}));
    EXPECT_EQ(own["UserMaster"]["name"], "a");
    EXPECT_EQ(own["UserItemList"].size(), 2u);
    EXPECT_EQ(InProgress(), "2");
    // The restart body names no quest, so stage 20 can only come from the quest recorded by the
    // start.
    EXPECT_EQ(Call("quest/restart")["StagePlacementList"][0]["id"], "20") << "the quest in progress";

    // The id may also come as text. Quest 9 has no file and gets the default stage, and it
    // replaces quest 2 as the quest in progress without an end between them.
    EXPECT_EQ(Call("quest/start", R"({"QuestId": "9"})")["StagePlacementList"][0]["id"], "1");
    EXPECT_EQ(InProgress(), "9");
}

TEST_F(QuestRulesTest, AStartWithoutAQuestIdFailsAndChangesNothing) {
    const json before = state;
    // A missing id, text that is not a number, zero and a body that is not JSON are all refused
    // before anything is stored.
    for (const char* body : {"{}", R"({"QuestId": "x"})", R"({"QuestId": 0})", "not json"})
        EXPECT_FALSE(QuestRules::Answer("quest/start", body, fixtures, tables, QuestClock, state)) << body;
    EXPECT_EQ(state, before);
}

TEST_F(QuestRulesTest, ContinuesArePaidWithAPotionOrGemsFreeOnesFirstAndCountedForTheQuest) {
    Call("quest/start", R"({"QuestId": 1})");
    // Way 1 takes one of item 5, from 2 to 1. The answer holds the payment that was used, so the
    // gem summary is absent.
    const json potion = Call("quest/continue", R"({"ContinueWay": 1})");
    EXPECT_EQ(potion["UserItem"], json::parse(R"({"id": "4", "item_id": "5", "number": "1"})"));
    EXPECT_EQ(potion["Extra"]["ContinueCnt"], 1);
    EXPECT_FALSE(potion.contains("UserVirtualMoneySummary"));

    // The price of 5 takes the 3 free gems and 2 of apple_amount's 4; google_amount is not touched
    // because the price is already covered. The count goes on to 2, whichever way was paid.
    const json gems = Call("quest/continue", R"({"ContinueWay": 3})");
    const json& summary = gems["UserVirtualMoneySummary"];
    EXPECT_EQ(summary["free_amount"], "0");
    EXPECT_EQ(summary["apple_amount"], "2");
    EXPECT_EQ(summary["google_amount"], "1");
    EXPECT_EQ(gems["Extra"]["ContinueCnt"], 2);
    EXPECT_EQ(state["UserVirtualMoneySummary"], summary) << "the server keeps the balance it answered";

    // Uses the last potion. With 0 potions, 2 + 1 = 3 gems against a price of 5 and an unknown way
    // 2, the next three calls must fail without taking part of a payment.
    Call("quest/continue", R"({"ContinueWay": 1})");
    const json before = state;
    EXPECT_FALSE(QuestRules::Answer("quest/continue", R"({"ContinueWay": 1})", fixtures, tables, QuestClock, state)) << "no potion left";
    EXPECT_FALSE(QuestRules::Answer("quest/continue", R"({"ContinueWay": 3})", fixtures, tables, QuestClock, state)) << "3 gems left";
    EXPECT_FALSE(QuestRules::Answer("quest/continue", R"({"ContinueWay": 2})", fixtures, tables, QuestClock, state));
    EXPECT_EQ(state, before);

    Call("quest/start", R"({"QuestId": 1})");
    // Gives one potion back to the row of item 5, since the continue would otherwise be refused
    // before the count could be checked.
    state["UserData"]["UserItemList"][1]["number"] = "1";
    EXPECT_EQ(Call("quest/continue", R"({"ContinueWay": 1})")["Extra"]["ContinueCnt"], 1) << "a new start counts afresh";
}

TEST_F(QuestRulesTest, AnEndOrAGiveUpClearsTheQuestAndAGameOverKeepsIt) {
    Call("quest/start", R"({"QuestId": 1})");
    // A game over answers an empty object and leaves the quest open, so a continue or an end may
    // still follow it.
    EXPECT_EQ(Call("quest/gameover"), json::object());
    EXPECT_EQ(InProgress(), "1");
    // AdmissionFlag is passed on from default.json, and the user's rows are added beside it.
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
    // The key is the id the client sends in KilledIdList. The values are the reward type, the id
    // of the item, material or character, the amount and the drop_type that is answered.
    terms.rewards = {{1, {QuestRules::RewardItem, 3, 500, 3}}, {2, {QuestRules::RewardMaterial, 1, 2, 1}},
                     {10, {QuestRules::RewardMaterial, 2, 1, 2}}, {11, {4, 10002, 1, 2}}};
    fixtures.SetQuests({{1, terms}});
    state["UserMaster"]["experience"] = "5";
    // The start below names no team, so the fighters are the members of the stored current team 2,
    // characters 2 and 3.
    state["UserMaster"]["current_party_number"] = "2";
    state["UserData"]["UserCharacterList"] = json::parse(R"([{"id": "1", "experience": "0"}, {"id": "2", "experience": "7"},
                                                             {"id": "3", "experience": "0"}])");
    state["UserData"]["UserPartyList"] = json::parse(R"([{"party_number": "1", "user_character_id": "1"},
                                                         {"party_number": "2", "user_character_id": "2"},
                                                         {"party_number": "2", "user_character_id": "3"}])");
    state["UserData"]["UserMaterialList"] = json::parse(R"([{"id": "1", "material_id": "1", "number": "4"}])");
    Call("quest/start", R"({"QuestId": 1})");
    Call("quest/continue", R"({"ContinueWay": 1})");

    // The second 2 is ignored, as is 99, for which the quest has no reward. What is left keeps the
    // order sent, 2, 1, 10, 11, and not the order of the map's keys.
    const json end = Call("quest/end", R"({"KilledIdList": [2, 1, 2, 99, 10, 11]})");
    EXPECT_EQ(end["UserMaster"]["experience"], "15");
    const json& characters = end["UserCharacterList"];
    EXPECT_EQ(characters[0]["experience"], "0") << "not in the current team";
    // Held experience is added to, not replaced: 7 + 100 = 107, while character 3 starts from 0.
    EXPECT_EQ(characters[1]["experience"], "107");
    EXPECT_EQ(characters[2]["experience"], "100");
    // The glint is paid into item 3 before the drops: 9 + 200 = 209 here. Drop 1 then adds 500 to
    // the same row, so its own entry and the final state show 709.
    EXPECT_EQ(end["UserItem"], json::parse(R"({"id": "1", "item_id": "3", "number": "209"})")) << "the quest's glint";
    ASSERT_EQ(end["RewardList"].size(), 4u) << "each listed drop once, in the order sent";
    std::vector<std::string> ids, drops;
    for (const json& row : end["RewardList"]) {
        ids.push_back(row["id"]);
        drops.push_back(row["drop_type"]);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"2", "1", "10", "11"}));
    EXPECT_EQ(drops, (std::vector<std::string>{"1", "3", "2", "2"}));
    // Material 1 is held, so its row grows from 4 to 6. Material 2 is not, so a row with the next
    // id, 2, is added.
    EXPECT_EQ(end["RewardList"][0]["UserMaterial"], json::parse(R"({"id": "1", "material_id": "1", "number": "6"})"));
    EXPECT_EQ(end["RewardList"][1]["UserItem"]["number"], "709");
    EXPECT_EQ(end["RewardList"][2]["UserMaterial"], json::parse(R"({"id": "2", "material_id": "2", "number": "1"})"));
    EXPECT_FALSE(end["RewardList"][3].contains("UserItem")) << "a character reward has no held row here";
    EXPECT_EQ(end["Extra"]["ContinueCnt"], 1);
    EXPECT_EQ(state["UserData"]["UserMaterialList"].size(), 2u) << "the server keeps what it gave";
    EXPECT_EQ(state["UserData"]["UserItemList"][0]["number"], "709");
    EXPECT_EQ(InProgress(), "");

    Call("quest/start", R"({"QuestId": 1})");
    // An unreadable body does not fail the end. The quest still closes and pays its experience, 15
    // + 10 = 25, with no drops, and the continue count is back at 0 after the new start.
    const json plain = Call("quest/end", "not json");
    EXPECT_EQ(plain["RewardList"], json::array()) << "a body without drops gives the quest's gains alone";
    EXPECT_EQ(plain["UserMaster"]["experience"], "25");
    EXPECT_EQ(plain["Extra"]["ContinueCnt"], 0);

    // A start with another team than the current one: its owned members gain, not the current team's.
    Call("quest/start", R"({"QuestId": 1, "CurrentPartyNumber": 1,
                            "UserPartyList": [{"party_number": "1", "user_character_id": "1"},
                                              {"party_number": "1", "user_character_id": "99"}]})");
    // The start's own list decides who fought: character 1 gains its first 100. Character 99 is
    // not owned and is passed over, and character 2 stays at 207, which is 7 and two earlier gains
    // of 100.
    const json other = Call("quest/end", R"({"KilledIdList": []})");
    EXPECT_EQ(other["UserCharacterList"][0]["experience"], "100") << "it fought";
    EXPECT_EQ(other["UserCharacterList"][1]["experience"], "207") << "the current team's member stayed home";
    EXPECT_FALSE(state.contains("QuestFighters")) << "gone with the quest in progress";
}

}  // namespace

namespace {

/// Episode 1's route 0 holds quests 1 and 2, its route 1 quest 3; the episode's clear gives glint and
/// a character the user lacks. Reward 2 of quest 1 is given on its first clear only.
struct QuestClearTest : QuestRulesTest {
    // The constructor of the base class has already loaded the fixtures, so these calls put terms
    // on top of them. Quests 1 and 2 share a group and the main route, while quest 3 belongs to
    // the same episode through another group and without mainRoute.
    QuestClearTest() {
        devserver::QuestTerms normal;
        normal.groupId = 1;
        normal.episodeId = 1;
        normal.mainRoute = true;
        // The last value of the second reward marks it as given on the first clear only; the first
        // reward leaves it out and comes on each clear.
        normal.rewards = {{1, {QuestRules::RewardItem, 3, 500, 3}}, {2, {QuestRules::RewardMaterial, 1, 2, 1, true}}};
        devserver::QuestTerms hard = normal;
        hard.rewards.clear();
        devserver::QuestTerms side;
        side.groupId = 2;
        side.episodeId = 1;
        fixtures.SetQuests({{1, normal}, {2, hard}, {3, side}});
        fixtures.SetEpisodeRewards(1, {{1, {QuestRules::RewardItem, 3, 1000, 0}}, {2, {QuestRules::RewardCharacter, 10005, 1, 0}}});
        state["UserData"]["UserCharacterList"] = json::parse(R"([{"id": "1", "chara_id": "10001"}])");
    }

    // Plays one whole quest and sends both drops each time, so a reward missing from a later
    // answer was held back by the rules and not left out by the client.
    json Clear(std::int32_t questId) {
        Call("quest/start", R"({"QuestId": )" + std::to_string(questId) + "}");
        return Call("quest/end", R"({"KilledIdList": [1, 2]})");
    }
    // Collects one text column so that a whole list can be compared in order. The rows are const,
    // so the key has to be present in each of them, and a value that is not text makes the
    // conversion throw.
    static std::vector<std::string> Column(const json& rows, const char* key) {
        std::vector<std::string> values;
        for (const json& row : rows) values.push_back(row[key]);
        return values;
    }
};

struct ClearCase {
    const char* name;
    // Quests cleared in this order before the one under test, with real starts and ends, so the
    // history is what the rules themselves wrote.
    std::vector<std::int32_t> clearedBefore;
    std::int32_t quest;
    std::vector<std::string> rewardIds;
    std::vector<std::string> firstClearFlags;
    // How many episode rewards the end answers; 0 also covers an answer without the list.
    std::size_t episodeRewards;
    std::string episodeClears;  ///< "UserQuestEpisode.cleared_cnt"
};

struct QuestClearCases : QuestClearTest, testing::WithParamInterface<ClearCase> {};

TEST_P(QuestClearCases, FirstClearRewardsComeOnceAndTheEpisodesOnTheFirstClearOfItsRouteZero) {
    for (const std::int32_t quest : GetParam().clearedBefore) Clear(quest);
    // Read before the start of the quest under test, so the comparison below covers the start as
    // well as the end.
    const std::string pointsBefore = state["UserMaster"]["action_point"];
    const json end = Clear(GetParam().quest);
    EXPECT_EQ(Column(end["RewardList"], "id"), GetParam().rewardIds);
    EXPECT_EQ(Column(end["RewardList"], "is_first_clear"), GetParam().firstClearFlags);
    EXPECT_EQ(end.value("EpisodeRewardList", json::array()).size(), GetParam().episodeRewards);
    EXPECT_EQ(end["UserQuestEpisode"]["quest_episode_id"], "1");
    EXPECT_EQ(end["UserQuestEpisode"]["cleared_cnt"], GetParam().episodeClears);
    // Quest 1 is the lowest bit of its group's mask and quest 3 is 1 << 2 = 4. Testing one bit
    // keeps the check valid when earlier clears have set others.
    const std::uint64_t bit = std::uint64_t{1} << (GetParam().quest - 1);
    EXPECT_NE(std::stoull(end["UserQuestHistory"]["cleared_quest"].get<std::string>()) & bit, 0u) << "cleared";
    EXPECT_EQ(end["UserMaster"]["action_point"], pointsBefore) << "the end takes no action points";
    EXPECT_EQ(InProgress(), "");
}

// The first clear of quest 1 gives both drops and both episode rewards. A second clear loses the
// flagged drop and the episode rewards, yet counts up to 2. Quest 2 also counts for the episode
// after quest 1 but brings no episode rewards, because the route was cleared before. Quest 3 lies
// outside the main route, so the episode's count stays 0.
INSTANTIATE_TEST_SUITE_P(
    Clears, QuestClearCases,
    testing::Values(ClearCase{"FirstClear", {}, 1, {"1", "2"}, {"0", "1"}, 2, "1"},
                    ClearCase{"SecondClear", {1}, 1, {"1"}, {"0"}, 0, "2"},
                    ClearCase{"HardAfterNormal", {1}, 2, {}, {}, 0, "2"},
                    ClearCase{"OtherRouteFirst", {}, 3, {}, {}, 0, "0"}),
    [](const testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

TEST_F(QuestClearTest, TheEpisodesCharacterIsAddedAsNewOnceAndUserDataHoldsWhatTheEndGave) {
    const json end = Clear(1);
    // Episode rewards come in the order of their keys, so index 1 is the character. The user lacks
    // 10005, so a row at level 1 is added; is_new is the text "True" and not a boolean.
    const json& character = end["EpisodeRewardList"][1];
    EXPECT_EQ(character["reward_type"], "4");
    EXPECT_EQ(character["is_new"], "True");
    EXPECT_EQ(character["UserCharacter"]["chara_id"], "10005");
    EXPECT_EQ(character["UserCharacter"]["id"], "2") << "after the held one";
    EXPECT_EQ(character["UserCharacter"]["level"], "1");
    // The drop and the episode reward go to the same item row one after the other: 9 + 500 + 1000
    // = 1509.
    EXPECT_EQ(end["EpisodeRewardList"][0]["UserItem"]["number"], "1509") << "9 held, 500 dropped, 1000 the episode's";
    EXPECT_EQ(end["UserCharacterList"].size(), 2u);

    const json& data = state["UserData"];
    EXPECT_EQ(data["UserCharacterList"].size(), 2u);
    EXPECT_EQ(data["UserQuestHistoryList"][0]["cleared_quest"], "1");
    EXPECT_EQ(data["UserQuestEpisodeList"], json::parse(R"([{"quest_episode_id": "1", "cleared_cnt": "1"}])"));
    EXPECT_EQ(data["UserMaterialList"], json::parse(R"([{"id": "1", "material_id": "1", "number": "2"}])"));

    // A character held already comes as its replacement item, not as a new one.
    fixtures.SetEpisodeRewards(1, {{1, {QuestRules::RewardCharacter, 10001, 1, 0}}});
    // Emptying the history makes quest 1 a first clear again. The episode list still counts one
    // clear, so it is the history that decides whether the episode's rewards are given.
    state["UserData"]["UserQuestHistoryList"] = json::array();
    const json again = Clear(1);
    EXPECT_EQ(again["EpisodeRewardList"][0]["is_new"], "False");
    EXPECT_FALSE(again["EpisodeRewardList"][0].contains("UserCharacter"));
    // Item 7 is the one set for character 10001 in the tables. The user had none, so its new row
    // holds 1, and the list of characters stays at two.
    EXPECT_EQ(again["EpisodeRewardList"][0]["UserItem"]["item_id"], "7");
    EXPECT_EQ(again["EpisodeRewardList"][0]["UserItem"]["number"], "1");
    EXPECT_EQ(state["UserData"]["UserCharacterList"].size(), 2u);
}

/// The team's character at a level with some experience, the user at a total experience.
struct GrowthCase {
    const char* name;
    // The user's total before the quest and what the quest adds. The total is never reduced by a
    // rise in rank, unlike a character's experience.
    std::int32_t userExp, userGain;
    std::string rank;
    // The character before the quest and its gain; exp counts from the start of the level, not
    // from level 1.
    std::int32_t level, exp, gain;
    std::string levelAfter, expAfter;
};

struct QuestGrowthCases : QuestRulesTest, testing::WithParamInterface<GrowthCase> {};

TEST_P(QuestGrowthCases, ExperienceRaisesTheRankAndTheLevelByTheTables) {
    const GrowthCase& growth = GetParam();
    devserver::QuestTerms terms;
    terms.playerExp = growth.userGain;
    terms.characterExp = growth.gain;
    fixtures.SetQuests({{1, terms}});
    // Each number is the total at which the next rank begins, so 50 gives rank 2 and 170 gives
    // rank 3. The last one opens nothing further: 380 and above stay at rank 3.
    fixtures.SetRankExp({50, 170, 380});
    // What each level costs to reach from the one before: 10 for level 2, 20 for level 3 and 30
    // for level 4, the top.
    fixtures.SetCharacterLevelExp({0, 10, 20, 30});
    // Rank 1 is stored in each case, even with a total of 380, so the expected rank must come from
    // the total and not from counting up the stored rank.
    state["UserMaster"]["rank"] = "1";
    state["UserMaster"]["experience"] = std::to_string(growth.userExp);
    // json::array keeps the outer braces a list of one row; the pairs inside then become an
    // object.
    state["UserData"]["UserCharacterList"] = json::array(
        {{{"id", "1"}, {"level", std::to_string(growth.level)}, {"experience", std::to_string(growth.exp)}}});
    state["UserData"]["UserPartyList"] = json::parse(R"([{"party_number": "1", "user_character_id": "1"}])");
    Call("quest/start", R"({"QuestId": 1})");
    const json end = Call("quest/end");
    EXPECT_EQ(end["UserMaster"]["rank"], growth.rank);
    EXPECT_EQ(end["UserCharacterList"][0]["level"], growth.levelAfter);
    EXPECT_EQ(end["UserCharacterList"][0]["experience"], growth.expAfter);
}

// OneStep meets both limits exactly: 40 + 10 = 50 and 5 + 5 = 10, which leaves 0 in the new level.
// SeveralSteps pays 10 and 20 out of 35 and keeps 5 at level 3. From level 2, a gain of 70 pays 20
// and 30, and the 20 left stay at the top level. A character already at the top just collects: 7 +
// 100 = 107.
INSTANTIATE_TEST_SUITE_P(
    Growth, QuestGrowthCases,
    testing::Values(GrowthCase{"BelowTheNext", 0, 49, "1", 1, 0, 9, "1", "9"},
                    GrowthCase{"OneStep", 40, 10, "2", 1, 5, 5, "2", "0"},
                    GrowthCase{"SeveralSteps", 0, 200, "3", 1, 0, 35, "3", "5"},
                    GrowthCase{"AtTheTop", 380, 1000, "3", 4, 7, 100, "4", "107"},
                    GrowthCase{"UpToTheTopAndTheRestStays", 0, 0, "1", 2, 0, 70, "4", "20"}),
    [](const testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

/// One user followed, one recommended; the quest started with the friend of the search id.
struct FriendCase {
    const char* name;
    // Written into the start's body as bare JSON, so "100" is sent as a number although the friend
    // list holds ids as text, and "null" is sent as no friend.
    std::string friendSearchId;
    bool canFollow;
    std::string friendName;
    std::int64_t friendRank;
};

struct QuestFriendCases : QuestRulesTest, testing::WithParamInterface<FriendCase> {};

TEST_P(QuestFriendCases, TheEndAnswersTheSupportFriendOfTheStart) {
    std::filesystem::create_directories(folder.Path() / "api/friend");
    // User 101 is in both follow lists and 100 is both followed and recommended. The count must
    // therefore join the lists by id, giving 100, 101 and 102, and being followed must win over
    // being recommended.
    folder.Write("api/friend/list.json", R"({
        "FollowListOrderFollowTime": [{"FriendMaster": {"search_id": "100", "name": "Ayu", "rank": "12"}},
                                      {"FriendMaster": {"search_id": "101", "name": "Bo", "rank": "3"}}],
        "FollowListOrderLoginAt": [{"FriendMaster": {"search_id": "101", "name": "Bo", "rank": "3"}},
                                   {"FriendMaster": {"search_id": "102", "name": "Eda", "rank": "8"}}],
        "RecommendList": [{"FriendMaster": {"search_id": "100", "name": "Ayu", "rank": "12"}},
                          {"FriendMaster": {"search_id": "200", "name": "Cid", "rank": "30"}}]})");
    // The base class loaded its fixtures before this file was written, so the folder is loaded
    // again.
    auto loaded = devserver::Fixtures::Load(folder.Path());
    ASSERT_TRUE(loaded) << loaded.Error();
    fixtures = std::move(*loaded);
    Call("quest/start", R"({"QuestId": 1, "FriendSearchId": )" + GetParam().friendSearchId + "}");
    const json extra = Call("quest/end")["Extra"];
    EXPECT_EQ(extra["CanFollow"], GetParam().canFollow);
    EXPECT_EQ(extra["FollowCount"], 3) << "each followed user once";
    EXPECT_EQ(extra["FriendName"], GetParam().friendName);
    EXPECT_EQ(extra["FriendRank"], GetParam().friendRank);
    EXPECT_FALSE(state.contains("QuestFriendSearchId")) << "gone with the quest in progress";
}

// Being in either follow list rules out the offer. It is made for a user who is only recommended,
// and for an id in no list the answer has an empty name and rank 0. The rank comes out as a number
// although the list holds it as text.
INSTANTIATE_TEST_SUITE_P(Friends, QuestFriendCases,
                         testing::Values(FriendCase{"Followed", "100", false, "Ayu", 12},
                                         FriendCase{"FollowedByLogin", "102", false, "Eda", 8},
                                         FriendCase{"Recommended", "200", true, "Cid", 30},
                                         FriendCase{"Unlisted", "999", false, "", 0},
                                         FriendCase{"None", "null", false, "", 0}),
                         [](const testing::TestParamInfo<FriendCase>& info) { return std::string(info.param.name); });

TEST_F(QuestRulesTest, TheEndsFollowOfferFollowsTheUsersFollowState) {
    fixtures.SetPayload("friend/list", R"({
        "FollowListOrderFollowTime": [{"FriendMaster": {"search_id": "100", "name": "Ayu", "rank": "12"}}],
        "RecommendList": [{"FriendMaster": {"search_id": "200", "name": "Cid", "rank": "30"}}]})");
    // The friend rules take the list already parsed, while the quest rules find the same payload
    // in the fixtures.
    const json players = json::parse(*fixtures.Payload("friend/list"));
    state["UserMaster"]["max_follow_cnt"] = "20";
    // Changes who is followed through the friend rules themselves, so the quest rules are tested
    // against the state those rules really write.
    const auto change = [&](const char* path, const char* body) {
        std::int32_t refusal = 0;
        EXPECT_TRUE(devserver::FriendRules::Answer(path, body, players, {}, state, &refusal)) << path;
    };
    // Runs a whole quest each time, because the end drops the friend's id along with the quest in
    // progress.
    const auto offer = [&](const char* searchId) {
        Call("quest/start", std::string(R"({"QuestId": 1, "FriendSearchId": )") + searchId + "}");
        return Call("quest/end")["Extra"];
    };
    // The payload still lists 100 as followed and 200 as recommended; the changes kept in the
    // state have to win. Following 200 makes two and withdraws the offer. Dropping 100 then leaves
    // one and brings the offer back, with the name still found in the list.
    change("friend/follow", R"({"SearchId": "200"})");
    json extra = offer("200");
    EXPECT_EQ(extra["CanFollow"], false);
    EXPECT_EQ(extra["FollowCount"], 2);
    change("friend/unFollow", R"({"SearchId": "100"})");
    extra = offer("100");
    EXPECT_EQ(extra["CanFollow"], true);
    EXPECT_EQ(extra["FollowCount"], 1);
    EXPECT_EQ(extra["FriendName"], "Ayu");
}

}  // namespace

namespace {

TEST_F(QuestRulesTest, AnEndWhoseFixtureNamesALimitBreakRaisesThatCharactersExtensionValues) {
    // Extra names the character and CharaExtend holds the amounts to add. Only quest 4 has this
    // file, so the other quests use default.json.
    folder.Write("api/quest/end/4.json", R"({"Extra": {"ExtendCharaId": "10001"},
        "CharaExtend": {"extend_hp": "30", "extend_attack": "12", "extend_active_skill_1_cnt": "1"}})");
    auto loaded = devserver::Fixtures::Load(folder.Path());
    ASSERT_TRUE(loaded) << loaded.Error();
    fixtures = std::move(*loaded);
    state["UserData"]["UserCharacterList"] = json::parse(R"([
        {"id": "1", "chara_id": "10001", "extend_hp": "5", "extend_attack": "0", "extend_defense": "2",
         "extend_avoidance_prob": "0", "extend_active_skill_1_cnt": "0", "extend_active_skill_2_cnt": "0"},
        {"id": "2", "chara_id": "10002", "extend_hp": "0"}])");

    Call("quest/start", R"({"QuestId": 4})");
    const json end = Call("quest/end", R"({"KilledIdList": []})");
    EXPECT_EQ(end["Extra"]["ExtendCharaId"], "10001");
    EXPECT_FALSE(end.contains("CharaExtend")) << "the rises stay on the server";
    // Refers into the state, so it holds only until the row is erased further down; the checks
    // that use it have to stay above that.
    const json& raised = state["UserData"]["UserCharacterList"][0];
    // The amounts are added to the held values: 5 + 30 = 35 and 0 + 12 = 12. Values that
    // CharaExtend does not name, such as the defense of 2, keep what they had.
    EXPECT_EQ(raised["extend_hp"], "35");
    EXPECT_EQ(raised["extend_attack"], "12");
    EXPECT_EQ(raised["extend_defense"], "2");
    EXPECT_EQ(raised["extend_active_skill_1_cnt"], "1");
    EXPECT_EQ(raised["extend_active_skill_2_cnt"], "0");
    EXPECT_EQ(end["UserCharacterList"][0], raised) << "answered as the server holds it";
    EXPECT_EQ(state["UserData"]["UserCharacterList"][1]["extend_hp"], "0");

    Call("quest/start", R"({"QuestId": 2})");
    EXPECT_FALSE(Call("quest/end", R"({"KilledIdList": []})")["Extra"].contains("ExtendCharaId")) << "another quest";

    // Leaves only character 10002. The end of quest 4 still answers but drops ExtendCharaId, so
    // the client is not told of a rise that no row received.
    state["UserData"]["UserCharacterList"].erase(0);
    Call("quest/start", R"({"QuestId": 4})");
    const json unheld = Call("quest/end", R"({"KilledIdList": []})");
    EXPECT_FALSE(unheld["Extra"].contains("ExtendCharaId")) << "no held character of the id";
}

}  // namespace
