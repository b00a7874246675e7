// The repository's fixtures for a battle fought end to end: the sample quest's stage, its drops as the
// sample master data defines them, and the fixture players new users can start as.
#include "devserver/core/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The quest whose start payload, reward rows and server terms are compared with one another.
constexpr std::int64_t BattleQuest = 1;

std::filesystem::path BattleQuestSource() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".");
}

/// The rows of the sample master table of quest rewards that belong to the quest, by id.
std::map<std::int32_t, std::vector<std::int32_t>> BattleQuestRewardRows(std::int64_t questId) {
    // A file that cannot be opened gives an empty map without an error here. The reward test still
    // fails then, because it expects three drop types.
    std::ifstream in(BattleQuestSource() / "data/sample/master/quest_reward.csv");
    std::string line;
    std::getline(in, line);  // id,quest_id,reward_group_no,reward_type,reward_id,number,is_first_clear,drop_type
    std::map<std::int32_t, std::vector<std::int32_t>> rows;
    // Lines are split at plain commas and each cell is converted with std::stoi, which throws on
    // an empty or non-numeric cell, even in the row of another quest. That is also why the header
    // is read off first.
    while (std::getline(in, line)) {
        std::vector<std::int32_t> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(std::stoi(cell));
        // The size is tested before a cell is indexed, so a blank line, which yields no cells, is
        // passed over.
        if (cells.size() == 8 && cells[1] == questId) rows[cells[0]] = cells;
    }
    return rows;
}

class BattleQuestFixturesTest : public testing::Test {
protected:
    // GoogleTest does not run the test body after a fatal failure here, so the tests can rely on a
    // parsed stage.
    void SetUp() override {
        auto loaded = devserver::Fixtures::Load(BattleQuestSource() / "data/devserver");
        ASSERT_TRUE(loaded) << loaded.Error();
        fixtures = std::move(*loaded);
        const auto stageText = fixtures.Payload("quest/start/" + std::to_string(BattleQuest));
        ASSERT_TRUE(stageText);
        stage = json::parse(*stageText);
        // Placements refer to monsters by label, so the label is the key. Should two monsters
        // share one, the later would replace the earlier.
        for (const json& monster : stage["MonsterBaseList"]) monsters[monster["label"]] = monster;
    }

    devserver::Fixtures fixtures;
    json stage;
    std::map<std::string, json> monsters;
};

TEST_F(BattleQuestFixturesTest, TheStageHasTwoOrdinaryWavesTheLargestWaveAndABossThatComesWithAWarning) {
    std::map<std::string, std::vector<json>> waves;
    for (const json& placement : stage["StagePlacementList"]) {
        // Tested with count, because operator[] on the map would insert an empty monster for an
        // unknown label and hide the gap from later lookups.
        EXPECT_TRUE(monsters.count(placement["label"])) << "placement " << placement["id"] << " has its monster";
        waves[placement["wave_group"]].push_back(placement);
    }
    ASSERT_EQ(waves.size(), 4u);
    EXPECT_EQ(waves["1"].size(), 3u);
    EXPECT_EQ(waves["2"].size(), 3u);
    EXPECT_EQ(waves["3"].size(), 10u) << "the largest wave";
    // Fatal on failure, since the next line takes the first element.
    ASSERT_EQ(waves["4"].size(), 1u);
    const json& boss = waves["4"][0];
    EXPECT_EQ(boss["creation_type"], "2");
    EXPECT_EQ(boss["pre_performance"], "1") << "the warning entrance";
    EXPECT_EQ(monsters[boss["label"]]["ai_label"], "boss_50001");
    // The summoned helpers need only a monster entry. Nothing here asks for them to be placed in a
    // wave.
    for (const char* helper : {"boss_reinforce_60001", "boss_reinforce_m2", "boss_reinforce_2"})
        EXPECT_TRUE(monsters.count(helper)) << "the boss's summons: " << helper;
    for (const auto& [wave, placements] : waves) {
        if (wave == "4") continue;
        for (const json& placement : placements) EXPECT_EQ(placement["pre_performance"], "0") << "wave " << wave;
    }
}

// Compares three sources reward by reward: the master table, the ids the stage grants, and the
// terms the server keeps.
TEST_F(BattleQuestFixturesTest, EveryDropTypeOfTheSampleRewardsHasItsCarrierAndTheServerGivesTheSameRewards) {
    const auto rows = BattleQuestRewardRows(BattleQuest);
    const auto terms = fixtures.Quest(BattleQuest);
    ASSERT_TRUE(terms);
    std::set<std::int32_t> dropTypes;
    std::vector<std::string> granted = stage["QuestRewardIdList"];
    for (const auto& [id, row] : rows) {
        dropTypes.insert(row[7]);
        EXPECT_NE(std::find(granted.begin(), granted.end(), std::to_string(id)), granted.end()) << "reward " << id;
        const auto reward = terms->rewards.find(id);
        ASSERT_NE(reward, terms->rewards.end()) << "the server knows reward " << id;
        EXPECT_EQ(reward->second.type, row[3]);
        EXPECT_EQ(reward->second.rewardId, row[4]);
        EXPECT_EQ(reward->second.number, row[5]);
        EXPECT_EQ(reward->second.dropType, row[7]);
        EXPECT_EQ(reward->second.firstClear, row[6] == 1) << "reward " << id;
        // Group 0 ties a reward to no monster, so there is no carrier to look for.
        if (row[2] == 0) continue;
        // A reward of a group drops from the monster of that group.
        const std::string group = std::to_string(row[2]);
        const bool carried = std::any_of(monsters.begin(), monsters.end(), [&](const auto& monster) {
            return monster.second["reward_group_no"] == group;
        });
        EXPECT_TRUE(carried) << "reward " << id << " of group " << row[2];
    }
    EXPECT_EQ(dropTypes, (std::set<std::int32_t>{1, 2, 3})) << "a bag, a box and glint";
    // Every row was found among the server's rewards above, so equal sizes mean that the server
    // has no extra ones.
    EXPECT_EQ(terms->rewards.size(), rows.size());

    // The treasure box is real: its gimmick is a reward of its group that the start grants.
    const json gimmicks = stage["GimmickIdList"];
    ASSERT_EQ(gimmicks.size(), 1u);
    // The gimmick id is itself a reward id. It is asserted to be in the rows before rows.at uses
    // it, as that call would throw otherwise.
    const std::int32_t gimmick = std::stoi(gimmicks[0].get<std::string>());
    ASSERT_TRUE(rows.count(gimmick));
    // Without this flag a stage that places no box would pass, because the check inside the loop
    // would never run.
    bool box = false;
    for (const json& placement : stage["StagePlacementList"])
        if (placement["creation_type"] == "6") {
            box = true;
            EXPECT_EQ(monsters[placement["label"]]["reward_group_no"], std::to_string(rows.at(gimmick)[2]));
        }
    EXPECT_TRUE(box);
}

TEST_F(BattleQuestFixturesTest, TheFighterAndTheTutorialPlayerHaveFourCharactersInTeamOneAndTheWeakPlayerOneBeginner) {
    struct Case {
        const char* name;
        std::size_t members;
        const char* level;
    };
    // Each player is listed with the number of characters owned and the level they all share.
    for (const Case& player : {Case{"fighter", 4, "20"}, Case{"weak", 1, "1"}, Case{"tutorial", 4, "20"},
                              Case{"veteran", 4, "20"}}) {
        const auto text = fixtures.PlayerState(player.name);
        ASSERT_TRUE(text) << player.name;
        const json state = json::parse(*text);
        ASSERT_EQ(state["UserCharacterList"].size(), player.members) << player.name;
        std::set<std::string> ids;
        for (const json& character : state["UserCharacterList"]) {
            ids.insert(character["id"]);
            EXPECT_EQ(character["level"], player.level) << player.name;
        }
        ASSERT_EQ(state["UserPartyList"].size(), 24u) << player.name;
        // The first four places are team 1. They must be filled from the front with characters the
        // player owns and be null after that: for the weak player place 0 is filled and places 1
        // to 3 are null.
        for (std::size_t place = 0; place < 4; ++place) {
            const json& slot = state["UserPartyList"][place];
            EXPECT_EQ(slot["party_number"], "1") << player.name;
            if (place < player.members) EXPECT_TRUE(ids.count(slot["user_character_id"])) << player.name;
            else EXPECT_TRUE(slot["user_character_id"].is_null()) << player.name;
        }
    }
    // The starter state keeps its lists under UserData, whereas the named player states above have
    // them at the top level.
    const json starter = json::parse(fixtures.StarterState());
    std::map<std::string, std::string> held;
    for (const json& item : starter["UserData"]["UserItemList"]) held[item["item_id"]] = item["number"];
    EXPECT_EQ(held["5"], "2") << "two potions";
    EXPECT_GT(std::stoi(starter["UserVirtualMoneySummary"]["free_amount"].get<std::string>()), 0) << "some gems";
    // An unknown name gives no state at all and does not fall back to the starter.
    EXPECT_FALSE(fixtures.PlayerState("nobody"));
}

// Parses each quest's payload itself, since the fixture's stage covers a single quest. The
// quest_id check shows that a stage is not another quest's monsters served under a different
// number.
TEST_F(BattleQuestFixturesTest, EachQuestOfTheFirstTwoEpisodesHasItsOwnStageWithAMonsterForEveryPlacement) {
    for (const std::int64_t questId : {1, 2, 3, 4}) {
        const auto text = fixtures.Payload("quest/start/" + std::to_string(questId));
        ASSERT_TRUE(text) << "quest " << questId;
        const json own = json::parse(*text);
        std::set<std::string> labels;
        for (const json& monster : own["MonsterBaseList"]) {
            EXPECT_EQ(monster["quest_id"], std::to_string(questId));
            labels.insert(monster["label"]);
        }
        // An empty placement list would let the loop below pass without checking anything.
        ASSERT_FALSE(own["StagePlacementList"].empty()) << "quest " << questId;
        for (const json& placement : own["StagePlacementList"])
            EXPECT_TRUE(labels.count(placement["label"])) << "quest " << questId << " placement " << placement["id"];
    }
}

}  // namespace
