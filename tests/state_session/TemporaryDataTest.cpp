// The session holders: the voice and gacha loaders, Clear, the stage set-up of a quest start and the
// monster statuses from their table.

#include "state/session/TemporaryData.h"

#include "MasterSetFixture.h"
#include "net/QuestRecords.h"
#include "state/session/ScriptBattleBossVoice.h"
#include "state/session/ScriptBattleCharacterVoice.h"
#include "state/session/ScriptBattleMonsterVoice.h"
#include "state/session/ScriptMenuCharacterVoice.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryDataReadAhead.h"
#include "state/session/TemporaryGacha.h"
#include "state/session/TemporaryGachaGroup.h"
#include "state/session/TemporaryGachaOdds.h"
#include "state/session/TemporaryMonsterBase.h"
#include "state/session/TemporaryQuestData.h"
#include "state/session/TemporaryScriptData.h"
#include "state/session/TemporaryTreasureHunt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// TemporaryData is static and would carry its lists from one test to the next, so the fixture
// resets it on both sides of each test. The helpers load the sample tables or build small gacha
// tables as text.
struct TemporaryDataTest : MasterSetFixture {
    void SetUp() override {
        MasterSetFixture::SetUp();
        TemporaryData::Reset();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the session data goes before the master set
        // fixture beneath it.
        TemporaryData::Reset();
        MasterSetFixture::TearDown();
    }

    /// The session tables of the sample master set, in the login's order.
    void LoadSampleSessionTables() {
        InstallSampleSet();
        // The gacha list has to come before the odds list, because the odds loader takes the
        // groups to read from the catalogue. The other loaders come first only to follow the
        // login.
        for (auto* load : {&TemporaryData::CreateBattleCharacterVoiceList, &TemporaryData::CreateBattleMonsterVoiceList,
                           &TemporaryData::CreateBattleBossVoiceList, &TemporaryData::CreateMenuCharacterVoiceList,
                           &TemporaryData::CreateGachaList, &TemporaryData::CreateGachaOddsList}) {
            const auto loaded = load();
            // A failed assertion leaves just this helper, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_TRUE(loaded.Ok()) << loaded.Error();
        }
    }

    // Gives the ids in list order, which is the order the odds files were read in. The list must
    // exist, as it is dereferenced unchecked.
    static std::vector<int32_t> OddsIds() {
        std::vector<int32_t> ids;
        for (const auto& odds : *TemporaryData::GachaOddsList()) ids.push_back(odds->id());
        return ids;
    }
    // Builds one catalogue row for each pair, with ids counting from 1. The first number is the
    // odds group of the ordinary draws, the second that of the last draw, and 0 stands for no
    // group.
    static std::string Gacha(const std::vector<std::pair<int32_t, int32_t>>& oddsGroups) {
        std::string csv = "id,gacha_group_id,type,gacha_odds_group_id,last_gacha_odds_group_id,number,paid_type,item_id,"
                          "price,button_no,reference_gacha_name,title,sub_title,daily_draw_limit\n";
        int32_t id = 1;
        for (const auto& [ordinary, last] : oddsGroups)
            csv += std::to_string(id++) + ",1,1," + std::to_string(ordinary) + "," + std::to_string(last) +
                   ",1,0,1,50,1,,t,s,0\n";
        return csv;
    }
    // Rows differ only in their id, so a test can tell from the ids alone which files were read
    // and in what order.
    static std::string Odds(int32_t group, std::vector<int32_t> ids) {
        std::string csv = "id,gacha_odds_group_id,weight,reward_type,reward_id,recommended,is_label,sort_no\n";
        for (const int32_t id : ids) csv += std::to_string(id) + "," + std::to_string(group) + ",100,4,10001,0,0,1\n";
        return csv;
    }
};

TEST_F(TemporaryDataTest, LoadsTheSampleVoiceAndGachaTables) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleSessionTables());

    // Each sample character must have both a battle and a menu entry, keyed by its resource name
    // and not by its number.
    for (int32_t id = 10001; id <= 10015; ++id) {
        const std::string resource = "c" + std::to_string(id);
        EXPECT_TRUE(TemporaryData::battleCharacerVoiceList()->contains(resource)) << resource;
        EXPECT_TRUE(TemporaryData::menuCharacerVoiceList()->contains(resource)) << resource;
    }
    const auto& menu = *TemporaryData::menuCharacerVoiceList()->at("c10001");
    // Seven awakening lines, as the awakening and full views read entries 0 to 6.
    const VoiceNames awakening{"vo_c10001_awakening_01", "vo_c10001_awakening_02", "vo_c10001_awakening_03",
                               "vo_c10001_awakening_04", "vo_c10001_awakening_05", "vo_c10001_awakening_06",
                               "vo_c10001_awakening_07"};
    EXPECT_EQ(menu.AwakeningVoiceNames(), awakening);
    EXPECT_EQ(menu.MessAwakeningVoice().size(), 7u);
    EXPECT_EQ(TemporaryData::battleBossVoiceList()->size(), 4u);
    EXPECT_EQ(TemporaryData::GachaList()->size(), 4u);
    // Groups 1 and 3 of the ordinary draws, then group 2 of the last draw.
    EXPECT_EQ(TemporaryData::GachaOddsList()->front()->gacha_odds_group_id(), 1);
    // Group 2 stands at the end although its number is lower than 3, because last draw groups are
    // read after all ordinary ones.
    EXPECT_EQ(TemporaryData::GachaOddsList()->back()->gacha_odds_group_id(), 2);
    EXPECT_EQ(TemporaryData::GachaOddsList()->size(), 29u);
}

TEST_F(TemporaryDataTest, ReadsEachOddsFileOnceInCatalogueOrderThenLastDrawOrder) {
    // The ordinary column gives 5, 7, 5 and 0: the second 5 is a repeat and 0 is skipped. The last
    // draw column gives 0, 5, 9 and 7, of which only 9 is new. The files are therefore read as 5,
    // 7, 9.
    Install("gacha.csv", Gacha({{5, 0}, {7, 5}, {5, 9}, {0, 7}}));
    Install("gacha_odds_5.csv", Odds(5, {51, 52}));
    Install("gacha_odds_7.csv", Odds(7, {71}));
    Install("gacha_odds_9.csv", Odds(9, {91}));
    ASSERT_TRUE(TemporaryData::CreateGachaList().Ok());
    ASSERT_TRUE(TemporaryData::CreateGachaOddsList().Ok());
    EXPECT_EQ(OddsIds(), (std::vector<int32_t>{51, 52, 71, 91}));
}

TEST_F(TemporaryDataTest, ACatalogueWithoutOddsGroupsLoadsNoOddsFile) {
    Install("gacha.csv", Gacha({{0, 0}, {0, 0}}));
    ASSERT_TRUE(TemporaryData::CreateGachaList().Ok());
    ASSERT_TRUE(TemporaryData::CreateGachaOddsList().Ok());
    // An empty result is still a list. A null pointer would mean that the odds had not been
    // loaded.
    ASSERT_NE(TemporaryData::GachaOddsList(), nullptr);
    EXPECT_TRUE(TemporaryData::GachaOddsList()->empty());
}

// The loader fills the list as it goes and does not roll back, so after a failure the list exists
// but is incomplete. Callers have to look at the result and not at the list.
TEST_F(TemporaryDataTest, AMissingOddsFileFailsAndKeepsTheRowsReadBeforeIt) {
    Install("gacha.csv", Gacha({{5, 0}, {6, 0}}));
    Install("gacha_odds_5.csv", Odds(5, {51}));
    ASSERT_TRUE(TemporaryData::CreateGachaList().Ok());
    const auto loaded = TemporaryData::CreateGachaOddsList();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("gacha_odds_6"), std::string::npos) << loaded.Error();
    EXPECT_EQ(OddsIds(), std::vector<int32_t>{51});
}

/// The master list names the odds tables that a read-ahead takes besides the fixed ones.
void ListOddsTables(const std::vector<int32_t>& groups) {
    // The list is replaced and not extended, so it names exactly the given groups. One case below
    // depends on a group being absent.
    MasterData::metadataList().clear();
    for (const int32_t group : groups)
        MasterData::metadataList().emplace_back(group, "gacha_odds_" + std::to_string(group), "h", 1, 1, "u");
}

// Loads once through the ordinary loaders, notes the outcome, and expects the same from Start
// followed by Take.
TEST_F(TemporaryDataTest, AFreshReadAheadHoldsWhatTheSixLoadersLoad) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleSessionTables());
    const std::vector<int32_t> odds = OddsIds();
    const std::size_t bossVoices = TemporaryData::battleBossVoiceList()->size();
    // The lists must be gone before the read-ahead, or the checks below would pass on what the
    // loaders left behind.
    TemporaryData::Clear();
    // The read-ahead learns its odds tables from the master list, so the list has to be filled
    // before Start.
    ListOddsTables({1, 2, 3});

    TemporaryDataReadAhead::Start();
    // Take is the step that hands over the lists. It also ends the read-ahead, so a second call
    // returns false and nothing is running any more.
    ASSERT_TRUE(TemporaryDataReadAhead::Take());
    EXPECT_EQ(OddsIds(), odds);
    EXPECT_EQ(TemporaryData::battleBossVoiceList()->size(), bossVoices);
    EXPECT_TRUE(TemporaryData::battleCharacerVoiceList()->contains("c10001"));
    EXPECT_TRUE(TemporaryData::menuCharacerVoiceList()->contains("c10015"));
    EXPECT_TRUE(TemporaryData::battleMonsterVoiceList());
    EXPECT_EQ(TemporaryData::GachaList()->size(), 4u);
    EXPECT_FALSE(TemporaryDataReadAhead::IsRunning());
    EXPECT_FALSE(TemporaryDataReadAhead::Take()) << "a read-ahead is taken once";
}

// One way to make a read-ahead unusable: the odds tables listed, and a change made before or after
// its start.
struct SessionReadAheadCase {
    const char* name;
    /// The odds tables the master list names.
    std::vector<int32_t> listed;
    /// Done before the read-ahead starts, and once it has started.
    void (*before)(TemporaryDataTest&);
    void (*after)(TemporaryDataTest&);
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
// It has to stay in the namespace of the case type.
void PrintTo(const SessionReadAheadCase& c, std::ostream* out) { *out << c.name; }

class TemporaryDataUnusedReadAhead : public TemporaryDataTest, public testing::WithParamInterface<SessionReadAheadCase> {};

// The read-ahead is all or nothing: one stale, unlisted or unreadable table makes Take return
// false, and the lists stay null even for the tables that were fine.
TEST_P(TemporaryDataUnusedReadAhead, ChangesNothingAndLeavesTheLoadersToRead) {
    // This also installs the sample files, which the hooks then overwrite one at a time.
    ASSERT_NO_FATAL_FAILURE(LoadSampleSessionTables());
    TemporaryData::Clear();
    GetParam().before(*this);
    ListOddsTables(GetParam().listed);

    TemporaryDataReadAhead::Start();
    // Runs between Start and Take, the span in which a table can change under the read-ahead.
    GetParam().after(*this);
    EXPECT_FALSE(TemporaryDataReadAhead::Take());
    EXPECT_EQ(TemporaryData::battleCharacerVoiceList(), nullptr);
    EXPECT_EQ(TemporaryData::battleBossVoiceList(), nullptr);
    EXPECT_EQ(TemporaryData::GachaList(), nullptr);
    EXPECT_EQ(TemporaryData::GachaOddsList(), nullptr);
}

// Both hooks are called without a null check, so a case with nothing to do needs a function that
// does nothing.
void NoChange(TemporaryDataTest&) {}

// The second case leaves out group 2, which the sample catalogue needs for its last draw. The
// third replaces the boss voice table with one that has none of the expected columns. The lambdas
// capture nothing, which lets them convert to the plain function pointers of the case.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryDataUnusedReadAhead,
    testing::Values(
        SessionReadAheadCase{"AnOddsTableChangedAfterTheStart", {1, 2, 3}, NoChange,
                             [](TemporaryDataTest& test) {
                                 // Installing the table again after the start makes it differ from
                                 // the one the read-ahead was started on.
                                 test.Install("gacha_odds_1.csv", TemporaryDataTest::Odds(1, {11, 12}));
                             }},
        SessionReadAheadCase{"AnOddsTableTheListDoesNotName", {1, 3}, NoChange, NoChange},
        SessionReadAheadCase{"AVoiceTableThatFailsToRead", {1, 2, 3},
                             [](TemporaryDataTest& test) { test.Install("battle_boss_voice.csv", "nothing\n1\n"); },
                             NoChange}),
    [](const testing::TestParamInfo<SessionReadAheadCase>& info) { return std::string(info.param.name); });

TEST_F(TemporaryDataTest, VoiceListsTakePrefixedColumnsInHeaderOrderKeepingEmptyCells) {
    // The header puts damage_2 before damage_1 to show that the names are not sorted by their
    // number, and the empty damage_1 cell must keep its place between the other two.
    Install("battle_boss_voice.csv",
            "damage_2,resource_id,damage_1,parts_label,voice_actor,damage_3,action_10_1,action_01_1\n"
            "d2,b50001,,body,someone,d3,a10,a01\n");
    ASSERT_TRUE(TemporaryData::CreateBattleBossVoiceList().Ok());
    const auto& bosses = *TemporaryData::battleBossVoiceList();
    // A boss is keyed by its resource id and parts label joined with an underscore, so one
    // resource can have an entry for each part. The bare id finds nothing.
    EXPECT_FALSE(bosses.contains("b50001"));
    ASSERT_TRUE(bosses.contains("b50001_body"));
    const ScriptBattleBossVoice& boss = *bosses.at("b50001_body");
    EXPECT_EQ(boss.DamageVoiceNames(), (VoiceNames{"d2", "", "d3"}));
    // A prefix without any column gives an empty list, unlike an empty cell, which gives an empty
    // name.
    EXPECT_TRUE(boss.ShoutVoiceNames().empty());
    EXPECT_EQ(boss.Action10VoiceNames(), VoiceNames{"a10"});
    EXPECT_EQ(boss.Action01VoiceNames(), VoiceNames{"a01"});
    EXPECT_TRUE(boss.Action00VoiceNames().empty());
}

TEST_F(TemporaryDataTest, MenuPrefixesMatchOnlyAtTheStartOfAColumnName) {
    // Each mess_ column contains the name of a voice column further in. A search anywhere in the
    // name would put "text" among the awakening voices.
    Install("menu_character_voice.csv",
            "resource_id,mess_awakening_01,awakening_01,mess_active_skill2_01,active_skill2_01,main_in_01\n"
            "c10001,text,cue,skill text,skill cue,\n");
    ASSERT_TRUE(TemporaryData::CreateMenuCharacterVoiceList().Ok());
    const ScriptMenuCharacterVoice& menu = *TemporaryData::menuCharacerVoiceList()->at("c10001");
    EXPECT_EQ(menu.AwakeningVoiceNames(), VoiceNames{"cue"});
    EXPECT_EQ(menu.MessAwakeningVoice(), VoiceNames{"text"});
    EXPECT_EQ(menu.ActiveSkill2Voice(), VoiceNames{"skill cue"});
    EXPECT_EQ(menu.MessActiveSkill2VoiceNames(), VoiceNames{"skill text"});
    // The cell is empty but the column exists, so the list has one entry holding an empty string.
    EXPECT_EQ(menu.MainInVoiceNames(), VoiceNames{""});
}

// The third row repeats the first speaker. It neither replaces the first entry, which keeps "a",
// nor undoes the two rows already stored.
TEST_F(TemporaryDataTest, ARepeatedSpeakerFailsAndKeepsTheRowsBeforeIt) {
    Install("battle_monster_voice.csv", "resource_id,dying_01\nm00001,a\nm00002,b\nm00001,c\n");
    const auto loaded = TemporaryData::CreateBattleMonsterVoiceList();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("m00001"), std::string::npos) << loaded.Error();
    EXPECT_EQ(TemporaryData::battleMonsterVoiceList()->size(), 2u);
    EXPECT_EQ(TemporaryData::battleMonsterVoiceList()->at("m00001")->DyingVoiceNames(), VoiceNames{"a"});
}

TEST_F(TemporaryDataTest, AMissingResourceIdColumnFailsWithTheReadersMessage) {
    Install("battle_character_voice.csv", "id,damage_01\n1,x\n");
    const auto loaded = TemporaryData::CreateBattleCharacterVoiceList();
    ASSERT_FALSE(loaded.Ok());
    // rfind with position 0 can only match at the very start, so this checks how the message
    // begins without fixing the file name after it.
    EXPECT_EQ(loaded.Error().rfind("Column not found : file = ", 0), 0u) << loaded.Error();
}

// Clear is narrower than the fixture's Reset. It drops the tables and lists to null and sets three
// quest fields to 0, but leaves the first clear group, the script name, the battle record, the
// banner number and the shop text alone.
TEST_F(TemporaryDataTest, ClearEmptiesTheSessionTablesAndKeepsTheLongLivedRecords) {
    ASSERT_NO_FATAL_FAILURE(LoadSampleSessionTables());
    // One default entry is enough here: the list is then not null, so a null afterwards is the
    // work of Clear.
    TemporaryData::SetGachaGroupList({TemporaryGachaGroup{}});
    TemporaryData::SetGachaHistoryList({TemporaryGachaHistory{}});
    TemporaryData::SetGachaGroupHistoryList({TemporaryGachaGroupHistory{}});
    TemporaryData::SetTreasureHuntList(
        std::make_shared<TemporaryTreasureHunt>(7, "2026-03-01 00:00:00", "2026-03-31 00:00:00"));
    ASSERT_NE(TemporaryData::TreasureHunt(), nullptr);
    // The reference is read again after Clear, so the quest record has to be reset in place and
    // not replaced by a new object.
    TemporaryQuestData& quest = TemporaryData::QuestData();
    quest.episode_id = 3;
    quest.quest_group_id = 4;
    quest.prev_quest_group_id = 5;
    quest.FirstClearQuestGroupId = 6;
    TemporaryData::ScriptData().SetScriptName("scenario_01");
    TemporaryData::BattleData().m_QuestId = 1002;
    TemporaryData::GachaBannerLinkNumber() = 2;
    TemporaryData::ShopAppealText() = "セール中";

    TemporaryData::Clear();

    EXPECT_EQ(TemporaryData::battleCharacerVoiceList(), nullptr);
    EXPECT_EQ(TemporaryData::battleMonsterVoiceList(), nullptr);
    EXPECT_EQ(TemporaryData::battleBossVoiceList(), nullptr);
    EXPECT_EQ(TemporaryData::menuCharacerVoiceList(), nullptr);
    EXPECT_EQ(TemporaryData::GachaList(), nullptr);
    EXPECT_EQ(TemporaryData::GachaOddsList(), nullptr);
    EXPECT_EQ(TemporaryData::GachaGroupList(), nullptr);
    EXPECT_EQ(TemporaryData::GachaHistoryList(), nullptr);
    EXPECT_EQ(TemporaryData::GachaGroupHistoryList(), nullptr);
    EXPECT_EQ(TemporaryData::TreasureHunt(), nullptr);
    EXPECT_EQ(quest.episode_id, 0);
    EXPECT_EQ(quest.quest_group_id, 0);
    EXPECT_EQ(quest.prev_quest_group_id, 0);
    EXPECT_EQ(quest.FirstClearQuestGroupId, 6);
    EXPECT_EQ(TemporaryData::ScriptData().ScriptName(), "scenario_01");
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 1002);
    EXPECT_EQ(TemporaryData::GachaBannerLinkNumber(), 2);
    EXPECT_EQ(TemporaryData::ShopAppealText(), "セール中");
}

TEST_F(TemporaryDataTest, StagePlacementReplacesPlacementsAndMonsterBasesInAnswerOrder) {
    // Five old entries are put in first; two at the end prove that the list is replaced and not
    // added to.
    TemporaryData::BattleData().stagePlacementList.resize(5);
    net::wire::StagePlacement first;
    first.id = "11";
    first.label = "wolf";
    // The answer carries its numbers as text. Text that is no number becomes 0 and the entry is
    // kept, both here and for the monster's hp.
    first.offset_x = "not a number";
    first.reward_group_no = "3";
    net::wire::StagePlacement second;
    second.id = "12";
    net::wire::MonsterBase monster;
    monster.id = "3";
    monster.interval_min = "0.75";
    monster.hp = "x";
    monster.resource_id = "m00003";

    // The monsters come first and the placements second, although the placements are what the
    // function is named after.
    TemporaryData::CreateStagePlacement({monster}, {first, second});

    const TemporaryBattleData& battle = TemporaryData::BattleData();
    ASSERT_EQ(battle.stagePlacementList.size(), 2u);
    EXPECT_EQ(battle.stagePlacementList[0].id, 11);
    EXPECT_EQ(battle.stagePlacementList[0].label, "wolf");
    EXPECT_EQ(battle.stagePlacementList[0].offset_x, 0);
    EXPECT_EQ(battle.stagePlacementList[1].id, 12);
    ASSERT_EQ(battle.monsterBaseList.size(), 1u);
    EXPECT_FLOAT_EQ(battle.monsterBaseList[0].interval_min, 0.75f);
    EXPECT_EQ(battle.monsterBaseList[0].hp, 0);
    EXPECT_EQ(battle.monsterBaseList[0].resource_id, "m00003");
}

// Columns are found by name, so the header may come in any order; here id is the last one.
TEST_F(TemporaryDataTest, MonsterStatusesFromTheTableReplaceTheListAndGiveEmptyProbabilitiesOneHundred) {
    TemporaryData::BattleData().monsterBaseList.resize(4);
    // The wolf's three empty cells come in the order stun_prob, stun_atk_prob, critical_prob,
    // right before its hit_prob of 90.
    Install("monster_base.csv",
            "reward_group_no,target_panel,prism,interval_max,interval_min,stun_prob,stun_atk_prob,critical_prob,"
            "hit_prob,defense,attack,hp,ai_label,attribute,resource_id,monster_type,label,quest_id,id\n"
            "2,1,3,2.5,1.5,,,,90,10,20,300,wolf_ai,1,m00001,1,wolf,1001,1\n"
            "0,0,0,0,0,0,0,0,0,0,0,0,,0,m00002,2,bat,1001,2\n");
    const auto loaded = TemporaryData::createMasterMonsterStatuses();
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    const auto& list = TemporaryData::BattleData().monsterBaseList;
    ASSERT_EQ(list.size(), 2u);
    const TemporaryMonsterBase& wolf = list[0];
    EXPECT_EQ(wolf.id, 1);
    EXPECT_EQ(wolf.quest_id, 1001);
    EXPECT_EQ(wolf.label, "wolf");
    EXPECT_EQ(wolf.resource_id, "m00001");
    EXPECT_EQ(wolf.ai_label, "wolf_ai");
    EXPECT_EQ(wolf.hp, 300);
    EXPECT_EQ(wolf.hit_prob, 90);
    EXPECT_EQ(wolf.critical_prob, 100);
    EXPECT_EQ(wolf.stun_atk_prob, 100);
    EXPECT_EQ(wolf.stun_prob, 100);
    EXPECT_FLOAT_EQ(wolf.interval_min, 1.5f);
    EXPECT_FLOAT_EQ(wolf.interval_max, 2.5f);
    EXPECT_EQ(wolf.prism, 3);
    EXPECT_EQ(wolf.target_panel, 1);
    EXPECT_EQ(wolf.reward_group_no, 2);
    const TemporaryMonsterBase& bat = list[1];
    // The bat has written zeros in the same three columns, and they stay 0. Only an empty cell
    // becomes 100, so the reader has to tell the two apart before converting.
    EXPECT_EQ(bat.critical_prob, 0);
    EXPECT_EQ(bat.stun_atk_prob, 0);
    EXPECT_EQ(bat.stun_prob, 0);

    // The answer's form knows no such default.
    net::wire::MonsterBase answered;
    // The default of 100 belongs to the table reader. A monster built from an answer turns the
    // same empty text into 0, so the two paths must not share that conversion.
    answered.critical_prob = "";
    EXPECT_EQ(TemporaryMonsterBase(answered).critical_prob, 0);
}

TEST_F(TemporaryDataTest, MonsterStatusesFromATableMissingAColumnFailWithTheReadersMessage) {
    // The table has a row but lacks most of the columns, so the load fails and no half-filled
    // monster reaches the list.
    Install("monster_base.csv", "id,quest_id\n1,1001\n");
    const auto loaded = TemporaryData::createMasterMonsterStatuses();
    ASSERT_FALSE(loaded.Ok());
    EXPECT_NE(loaded.Error().find("Column not found"), std::string::npos) << loaded.Error();
    EXPECT_TRUE(TemporaryData::BattleData().monsterBaseList.empty());
}

}  // namespace
