/*
 * Checks what Battle's functions hand to the server at the end of a quest and what they accept
 * from it at the start. The quest end body is built from a battle record passed in, with the
 * reward rows looked up in the global quest data, while the game over type depends on its three
 * arguments. The quest start answer is applied to the global user and battle record, so the
 * fixture resets both stores around each test.
 */
#include "battle/flow/Battle.h"
#include "content/MasterQuestReward.h"
#include "net/QuestRecords.h"
#include "net/ResponseData.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/session/BattleRecordJson.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using net::wire::MonsterTypeCntPair;

// Sets just the two fields these tests need: the id that a kill list refers to and the type that
// the kill is counted under.
TemporaryMonsterBase BattleEndingsMonster(int32_t id, int32_t type) {
    TemporaryMonsterBase base;
    base.id = id;
    base.monster_type = type;
    return base;
}

// Keeps the order of the wire list, so comparing the result checks the order of the types as well
// as their counts.
std::vector<std::pair<int32_t, int32_t>> BattleEndingsPairs(const net::wire::QuestEndRequest& body) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const MonsterTypeCntPair& pair : body.KilledMonsterTypeCntList) pairs.emplace_back(pair.type, pair.cnt);
    return pairs;
}

// Resetting before each test drops whatever earlier tests left in the globals, and resetting after
// it keeps this fixture's values away from later ones.
class BattleEndingsTest : public testing::Test {
protected:
    void SetUp() override {
        TemporaryData::Reset();
        SaveData::Reset();
    }
    void TearDown() override {
        TemporaryData::Reset();
        SaveData::Reset();
    }
};

// Kills of one type are summed across both lists, and types come in order of first appearance with
// monsters walked before bosses. In the first case 101, 102, 101 give types 5, 7, 5 and boss 201
// adds another 7, hence {5, 2}, {7, 2}. In the second, 301 precedes 201, so type 9 comes before 7:
// the pairs are not sorted.
TEST_F(BattleEndingsTest, TheQuestEndBodyCountsTheKillsAndPairsTheirTypesMonstersFirst) {
    struct Case {
        std::vector<int32_t> monsters;
        std::vector<int32_t> bosses;
        int32_t monsterCount;
        int32_t bossCount;
        std::vector<std::pair<int32_t, int32_t>> pairs;
    };
    // Ids 101 and 102 are monsters of types 5 and 7, 201 a boss of type 7, 301 a boss of type 9; 999
    // has no entry: it is counted but has no type.
    const std::vector<Case> cases = {
        {{101, 102, 101}, {201}, 3, 1, {{5, 2}, {7, 2}}},
        {{}, {301, 201}, 0, 2, {{9, 1}, {7, 1}}},
        {{102, 999}, {999}, 2, 1, {{7, 1}}},
        {{}, {}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        TemporaryBattleData record;
        // Monsters and bosses share this one table; whether a kill counts as a boss depends on the
        // list its id is in.
        record.monsterBaseList = {BattleEndingsMonster(101, 5), BattleEndingsMonster(102, 7),
                                  BattleEndingsMonster(201, 7), BattleEndingsMonster(301, 9)};
        record.KilledMonsterMasterIds = c.monsters;
        record.KilledBossMasterIds = c.bosses;
        const auto body = Battle::QuestEndBody(record);
        EXPECT_EQ(body.KilledMonsterCnt, c.monsterCount);
        EXPECT_EQ(body.KilledBossCnt, c.bossCount);
        EXPECT_EQ(BattleEndingsPairs(body), c.pairs) << c.monsters.size() << " monsters, " << c.bosses.size() << " bosses";
    }
}

TEST_F(BattleEndingsTest, TheQuestEndBodySendsTheRewardRowsOfTheTakenDropsAndTheCounters) {
    // The rows stand in the order 11, 12 while the drops start with 12, so the expected {12, 11}
    // can only come from walking the drops.
    TemporaryData::QuestData().StageReward = {
        std::make_shared<MasterQuestReward>(11, 1, 0, net::wire::PresentType::Material, 1, 2, 0, 1),
        std::make_shared<MasterQuestReward>(12, 1, 0, net::wire::PresentType::Item, 5, 1, 0, 2)};
    TemporaryBattleData record;
    for (int32_t id : {12, 0, 11, 12}) record.DropItemList.push_back(std::make_shared<TemporaryDropItem>(id));
    EXPECT_TRUE(Battle::QuestEndBody(record).KilledIdList.empty()) << "no drop taken";

    for (const auto& drop : record.DropItemList) drop->SetIsGet(true);
    // This is the second drop with id 12. Left untaken, it adds nothing, so 12 is expected once,
    // from the first drop.
    record.DropItemList[3]->SetIsGet(false);
    // Each counter gets a different value, so two fields swapped in the body would fail the
    // comparison.
    record.UseFormationCnt = 1;
    record.UsePrismBurstCnt = 2;
    record.UseFullBurstCnt = 3;
    record.UseActiveSkillCnt = 4;
    record.PcMaxDamage = 5000;
    const auto body = Battle::QuestEndBody(record);
    EXPECT_EQ(std::vector<int32_t>(body.KilledIdList.begin(), body.KilledIdList.end()), (std::vector<int32_t>{12, 11}))
        << "the glint drop has no row; the order is the drops'";
    EXPECT_EQ(std::vector<int32_t>({body.UseFormationCnt, body.UsePrismBurstCnt, body.UseFullBurstCnt,
                                    body.UseActiveSkillCnt, body.PcMaxDamage}),
              (std::vector<int32_t>{1, 2, 3, 4, 5000}));
}

// An empty result means a continue is offered; 1 means the episode allows none, and 0 means the
// allowed ones are used up.
TEST_F(BattleEndingsTest, AFailureOffersAContinueUnlessTheEpisodeAllowsNoneOrNoMore) {
    struct Case {
        int32_t episode;
        int32_t maxContinue;
        int32_t used;
        std::optional<int32_t> gameOver;
    };
    // A maximum of -1 sets no limit, so 99 used still leaves a continue. With a maximum of 3, the
    // third use is the last: 2 used offers another, 3 or more does not.
    const std::vector<Case> cases = {
        {0, 0, 9, std::nullopt},  // no episode: always a continue
        {3, 0, 0, 1},             // the episode allows none
        {3, -1, 99, std::nullopt},
        {3, 3, 2, std::nullopt},
        {3, 3, 3, 0},
        {3, 3, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Battle::GameOverTypeOf(c.episode, c.maxContinue, c.used), c.gameOver)
            << c.episode << " " << c.maxContinue << " " << c.used;
}

// Three answers are applied in turn to the same globals, so each step starts from what the one
// before left behind.
TEST_F(BattleEndingsTest, AQuestStartAnswerKeepsValuesThatDoNotReadAndAnAnswerTheRecordCannotStartOnChangesNothing) {
    SaveData::User() = std::make_shared<SaveUser>();
    SaveData::User()->ActionPoint = 12;
    const DateTime recovery = SaveData::User()->ActionPointRecoveryTime;
    TemporaryData::BattleData().GimmickIdList = {"g0"};

    net::wire::ResponseData answer;
    // Neither value can be parsed, so the user keeps 12 points and the old time, yet the rest of
    // the answer still applies: g1 replaces g0 and the two reward ids make two drops.
    answer.UserMaster.action_point = "many";
    answer.UserMaster.action_point_recovery_time = "soon";
    answer.QuestRewardIdList = {"11", "12"};
    answer.GimmickIdList = {"g1"};
    Battle::OnRequestQuestStartSuccess(answer);
    EXPECT_EQ(SaveData::User()->ActionPoint, 12);
    EXPECT_EQ(SaveData::User()->ActionPointRecoveryTime, recovery);
    EXPECT_EQ(TemporaryData::BattleData().GimmickIdList, (std::vector<std::string>{"g1"}));
    EXPECT_EQ(TemporaryData::BattleData().DropItemList.size(), 2U);

    // Comparing the whole record as JSON catches a change in any field that is written out, not
    // just the gimmicks and drops.
    const std::string before = BattleRecordJson::Write(TemporaryData::BattleData());
    answer.UserMaster.action_point = "30";
    // One unreadable reward id rejects the entire answer. The points stay at 12 even though "30"
    // would parse, and g2 does not reach the record.
    answer.QuestRewardIdList = {"11", "x"};
    answer.GimmickIdList = {"g2"};
    Battle::OnRequestQuestStartSuccess(answer);
    EXPECT_EQ(BattleRecordJson::Write(TemporaryData::BattleData()), before);
    EXPECT_EQ(SaveData::User()->ActionPoint, 12);

    // The answer object is reused, so action_point still holds the "30" set above; with the reward
    // ids readable again, it now takes effect.
    answer.QuestRewardIdList = {"11"};
    answer.UserMaster.action_point_recovery_time = "2026-12-28 10:00:00";
    Battle::OnRequestQuestStartSuccess(answer);
    EXPECT_EQ(SaveData::User()->ActionPoint, 30);
    EXPECT_NE(SaveData::User()->ActionPointRecoveryTime, recovery);
}

}  // namespace
