// The members' target sets over the party tests' board and a hand-built enemy field: the friend ranges
// around the own panel, the enemy ranges by lane, band and radius, a boss's lanes, the effect rows'
// conditions, a skill's sets and the markers that show them.

#include "../battle_enemy/EnemyFieldFixture.h"
#include "PcSkillRows.h"

#include "battle/enemies/BossDamage.h"
#include "battle/party/LoopRotate.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionTargets.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossParts.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "script/CharacterStatus.h"
#include "state/session/PcMoveData.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using TargetsObjects = PcActionTargets::Objects;

// Checks which members and enemies a party member's ranges, effect rows and skills pick, and the
// markers that show the pick. The fixture starts a party beside the enemy field; tests then put
// members on panels, add enemies by x and lane, and compare the panels or names that Targets gives
// back, order included. Panels count from 1 to 9, three to a lane, so panel 5 lies in lane 2. A
// member's own panel is read from its last move, so Place has to come before a range around it is
// asked.
struct PcActionTargetsTest : battle_enemy_testing::EnemyFieldFixture {
    void SetUp() override {
        EnemyFieldFixture::SetUp();
        // A skip or fatal failure in the base SetUp leaves only that function, so it is asked for
        // here before the party is started on a scene that may not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        MasterData::Reset();
        test.Create("EffectBack");
        StartParty();
        members = party->GetMainMemberList();
        ASSERT_EQ(members.size(), 3u);
    }
    void TearDown() override {
        // The master tables are static: rows put in by Effect and GiveSkill would otherwise still
        // be found by the next test.
        MasterData::Reset();
        EnemyFieldFixture::TearDown();
    }

    /// The member's last move ends on the panel (-1 for none) and it stands on that panel.
    void Place(std::size_t member, int32_t panel) {
        Slots(members[member]).SetLastPanelMoveData(PcMoveData({}, panel));
        // With -1 the position stays as it was, so a test can give a member a position without a
        // panel.
        if (panel > 0) members[member]->SetPosition(PanelGroup::Instance()->getPanelPosition(panel));
    }
    // Returns the member's own object by reference, so a skill name or shown markers set through
    // one call are still there on the next.
    PcActionTargets& Targets(std::size_t member) { return members[member]->GetComponent<PcActionNormal>()->Targets(); }

    /// The last-move panels of the objects, which must be members.
    static std::vector<int32_t> PanelsOf(const TargetsObjects& objects) {
        std::vector<int32_t> panels;
        for (engine::Object* object : objects) panels.push_back(LastPanel(object));
        return panels;
    }

    /// An enemy with a status the effect rows can test, of that attribute.
    engine::Object& StatusEnemy(const std::string& name, float x, int lane, int32_t attribute = 0, int32_t hp = 100) {
        engine::Object& enemy = Enemy(name, x, lane, hp);
        // The new record replaces the one Enemy made, and the field data and the status share it,
        // so HP and attribute agree whichever way they are read. The row keeps 100 HP and only the
        // record takes hp: with 0 the enemy is dead yet still on the field.
        auto record = std::make_shared<TemporaryBattleMonster>(Row(1, "m00001", 100, attribute));
        record->SetHp(hp);
        enemy.GetComponent<EnemyData>()->Data = record;
        enemy.AddComponent<CharacterStatus>().AttachReferenceDataObject(record);
        return enemy;
    }
    // Hides the base fixture's Row, which therefore has to be called by its class name; it adds
    // only the attribute that effect conditions test.
    static TemporaryMonsterBase Row(int32_t id, std::string resource, int32_t hp, int32_t attribute) {
        TemporaryMonsterBase row = EnemyFieldFixture::Row(id, std::move(resource), hp);
        row.attribute = attribute;
        return row;
    }
    /// A boss hit area of the boss body, standing for a part when asked.
    engine::Object& BossArea(const std::string& name, int lane, bool part) {
        engine::Object& area = HitArea(name, 900, lane);
        auto& damage = area.AddComponent<BossDamage>();
        damage.SetBossObject(&boss);
        // The lane number is used directly as the line, so lanes 1 to 3 must match the values of
        // BossDamage::Line.
        damage.SetLineNo(static_cast<BossDamage::Line>(lane));
        // The area gets a status whether or not it is a part, because an effect row drops a target
        // without one. Being a part shows only in the parts status given to BossDamage.
        auto status = std::make_shared<TemporaryBattleMonster>(Row(2, "b50001", 1000, 0));
        if (part) {
            damage.SetBossPartsStatus(std::make_shared<TemporaryBattleBossParts>(
                Row(2, "b50001", 1000, 0),
                std::make_shared<MasterBossParts>(1, "", name, 0, "", "", "", "", lane, 10, 1, 0, 100, 0, 0, 0.0f, 0)));
        }
        area.AddComponent<CharacterStatus>().AttachReferenceDataObject(status);
        return area;
    }

    // Puts the row in the master table under its id as well as returning it, so a test that builds
    // a skill from ids can ignore the result.
    static std::shared_ptr<const MasterOriginalSkillActive> Effect(int32_t id, EffectType type, RangeType range,
                                                                   MasterOriginalSkillActive::Conditions conditions = {}) {
        return pc_skill_rows::Effect(id, type, range, 1.0f, 0, std::move(conditions));
    }
    // Adds to the skills the member's record already holds, so a member can be given one skill per
    // type by repeated calls.
    void GiveSkill(std::size_t member, int32_t id, ActiveSkillType type, const std::vector<int32_t>& effects) {
        pc_skill_rows::GiveSkill(*records[member], id, type, effects);
    }
    // Looks only at direct children of the popup root. The pointers are good until the markers are
    // destroyed, so ask again after stepping past their end.
    std::vector<engine::Object*> Markers() const {
        std::vector<engine::Object*> found;
        for (engine::Object* child : popupRoot->Children())
            if (child->Name() == PcActionTargets::MarkerName) found.push_back(child);
        return found;
    }

    // Created while the fixture is constructed, so the boss body exists before SetUp runs; the
    // base class, which owns test, is built earlier still.
    engine::Object& boss = test.Create("b50001");
    std::vector<engine::Object*> members;
};

// One placing of the three members with the range the first of them asks for. The expected panels
// follow the member list and not the panel numbers: {5, 4, 2} in the own lane gives {5, 4}.
struct TargetsFriendCase {
    const char* label;
    std::array<int32_t, 3> panels;  // the actor's first
    RangeType range;
    std::vector<int32_t> chosen;
};

// Around panel 5 the cross is 2, 4, 6 and 8, and the block is the whole board. Around the corner
// panel 1 the cross shrinks to 2 and 4 and the block to 2, 4 and 5, so members on 3 and 9 drop
// out. The own panel belongs to each of these shapes.
TEST_F(PcActionTargetsTest, FriendRangesPickTheMembersOnTheirPanelsInMainListOrder) {
    if (IsSkipped()) return;
    // Lets a row use a plain number as a range; both numbers used here must pick no friend.
    const auto range = [](int32_t value) { return static_cast<RangeType>(value); };
    const std::vector<TargetsFriendCase> cases = {
        {"none", {5, 2, 9}, RangeType::None, {}},
        {"nine", {5, 2, 9}, range(9), {}},
        {"thirty_six", {5, 2, 9}, range(36), {}},
        {"own", {5, 2, 9}, RangeType::Own, {5}},
        {"all", {5, 2, 9}, RangeType::AllFriends, {5, 2, 9}},
        {"all_but_own", {5, 2, 9}, RangeType::AllFriendsExceptOwn, {2, 9}},
        {"own_lane", {5, 4, 2}, RangeType::FriendsInOwnRow, {5, 4}},
        {"own_place", {5, 4, 2}, RangeType::FriendsInOwnColumn, {5, 2}},
        {"cross_on_5", {5, 2, 9}, RangeType::OwnPurlieusPanel4, {5, 2}},
        {"cross_on_5_all_four", {5, 4, 8}, RangeType::OwnPurlieusPanel4, {5, 4, 8}},
        {"block_on_5_row", {5, 2, 9}, RangeType::OwnPurlieusRow, {5, 2, 9}},
        {"block_on_5_column", {5, 2, 9}, RangeType::OwnPurlieusColumn, {5, 2, 9}},
        {"cross_on_1", {1, 2, 5}, RangeType::OwnPurlieusPanel4, {1, 2}},
        {"cross_on_1_side", {1, 4, 3}, RangeType::OwnPurlieusPanel4, {1, 4}},
        {"block_on_1_row", {1, 2, 5}, RangeType::OwnPurlieusRow, {1, 2, 5}},
        {"block_on_1_column", {1, 2, 5}, RangeType::OwnPurlieusColumn, {1, 2, 5}},
        {"block_on_1_far", {1, 3, 9}, RangeType::OwnPurlieusRow, {1}},
    };
    for (const TargetsFriendCase& row : cases) {
        SCOPED_TRACE(row.label);
        // All three members are placed again for each row, so no panel is left over from the row
        // before.
        for (std::size_t member = 0; member < 3; ++member) Place(member, row.panels[member]);
        EXPECT_EQ(PanelsOf(Targets(0).getTargetList(row.range)), row.chosen);
    }
    Place(0, 5);
    Place(1, 1);
    Place(2, 9);
    // Panels 1, 5 and 9 form the left slant. The right slant crosses it at 5, and with nobody on 3
    // or 7 only the asking member remains.
    EXPECT_EQ(PanelsOf(Targets(0).GetLeftSlantPanel()), (std::vector<int32_t>{5, 1, 9}));
    EXPECT_EQ(PanelsOf(Targets(0).GetRightSlantPanel()), (std::vector<int32_t>{5}));
}

TEST_F(PcActionTargetsTest, DeadAndSubMembersAreNeverFriends) {
    if (IsSkipped()) return;
    Place(0, 5);
    Place(1, 4);
    Place(2, 6);
    // The dead member on 4 and the sub member on 2 both stand inside the cross around 5, so only
    // the checks on HP and on the main list can keep them out.
    records[1]->SetHp(0);
    const auto& subs = party->GetSubMemberList();
    ASSERT_FALSE(subs.empty());
    Slots(subs.front().Get()).SetLastPanelMoveData(PcMoveData({}, 2));
    EXPECT_EQ(PanelsOf(Targets(0).getTargetList(RangeType::AllFriends)), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(PanelsOf(Targets(0).getTargetList(RangeType::OwnPurlieusPanel4)), (std::vector<int32_t>{5, 6}));
}

TEST_F(PcActionTargetsTest, WithoutAnOwnPanelTheRangesAroundItAndTheLaneRangesAreEmpty) {
    if (IsSkipped()) return;
    StatusEnemy("enemy", 100, 2);
    Place(1, 4);
    Place(2, 6);
    Place(0, PcMoveData::INVALID_PANEL_NUMBER);
    // The member stands exactly where panel 5 is, with an enemy in that lane, yet its last move
    // names no panel. The empty results below show that ranges go by the last move and not by the
    // position.
    members[0]->SetPosition(PanelGroup::Instance()->getPanelPosition(5));
    for (RangeType range : {RangeType::Own, RangeType::FriendsInOwnRow, RangeType::FriendsInOwnColumn,
                            RangeType::OwnPurlieusPanel4, RangeType::OwnPurlieusRow, RangeType::OwnPurlieusColumn,
                            RangeType::OneNearestEnemyInOwnLine, RangeType::OneFarestEnemyInOwnLine,
                            RangeType::EnemiesInOwnLine, RangeType::EnemiesInOwnLinePurlieus,
                            RangeType::OneNearestEnemyInOwnLinePurlieus, RangeType::OneFarestEnemyInOwnLineBigPurlieus}) {
        SCOPED_TRACE(static_cast<int>(range));
        EXPECT_TRUE(Targets(0).getTargetList(range).empty());
    }
    // A member without a panel is missing even from its own AllFriends, which here equals the list
    // without itself. Ranges that need no own lane, such as the front enemy, still work.
    EXPECT_EQ(PanelsOf(Targets(0).getTargetList(RangeType::AllFriends)), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(PanelsOf(Targets(0).getTargetList(RangeType::AllFriendsExceptOwn)), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::MostFrontOneEnemy)), (EnemyNames{"enemy"}));
}

// The enemy at 101 is 1 behind the nearest one at 100 but still counts as front, and it wins
// because the member on panel 5 shares its lane 2. The one at 600 is far outside the front band
// and is the rearmost.
TEST_F(PcActionTargetsTest, TheFrontBandIsInclusiveAndPrefersTheOwnLane) {
    if (IsSkipped()) return;
    StatusEnemy("nearer", 100, 3);
    StatusEnemy("own", 101, 2);
    StatusEnemy("rear", 600, 1);
    Place(0, 5);
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::MostFrontOneEnemy)), (EnemyNames{"own"}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::MostBackOneEnemy)), (EnemyNames{"rear"}));
}

// Distances are taken from the chosen centre. From 100, the enemy at 239.5 is 139.5 away and
// inside the middle radius, while 240 is exactly 140 away and outside; the big radius also reaches
// 319, which is 219 away. From 319 the middle radius takes 240 and 239.5 but not 100. The enemy
// with 0 HP at 120 is never listed.
TEST_F(PcActionTargetsTest, APurlieusHoldsTheCentreAndStopsShortOfItsRadius) {
    if (IsSkipped()) return;
    StatusEnemy("centre", 100, 2);
    StatusEnemy("inside", 239.5f, 2);
    StatusEnemy("edge", 240, 2);
    StatusEnemy("dead", 120, 2, 0, 0);
    StatusEnemy("far", 319, 2);
    Place(0, 5);
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::MostFrontEnemyMidPurlieus)), (EnemyNames{"centre", "inside"}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::MostFrontEnemyBigPurlieus)),
              (EnemyNames{"centre", "inside", "edge", "far"}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::MostBackEnemyMidPurlieus)),
              (EnemyNames{"inside", "edge", "far"}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::OneNearestEnemyInOwnLinePurlieus)),
              (EnemyNames{"centre", "inside"}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::OneFarestEnemyInOwnLinePurlieus)),
              (EnemyNames{"inside", "edge", "far"}));
}

TEST_F(PcActionTargetsTest, TheLaneAndItsNeighboursComeOwnLaneFirst) {
    if (IsSkipped()) return;
    StatusEnemy("top", 100, 1);
    StatusEnemy("middle", 100, 2);
    StatusEnemy("bottom", 100, 3);
    // The own lane comes first, then its neighbours from the top down. Panel 2 lies in lane 1 and
    // panel 8 in lane 3, so each has just one neighbouring lane.
    const std::vector<std::pair<int32_t, EnemyNames>> cases = {
        {2, {"top", "middle"}}, {5, {"middle", "top", "bottom"}}, {8, {"bottom", "middle"}}};
    for (const auto& [panel, names] : cases) {
        SCOPED_TRACE(panel);
        Place(0, panel);
        EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::EnemiesInOwnLinePurlieus)), names);
    }
}

// The nearest and farthest ranges pass over both the enemy with 0 HP at 50 and the one created
// with false at 500, leaving 150 and 400. The ranges for the whole lane and the whole field keep
// both, so a caller cannot take their results to be alive.
TEST_F(PcActionTargetsTest, TheOwnLaneRangesTellLiveFlaggedAndEveryEnemy) {
    if (IsSkipped()) return;
    StatusEnemy("dying", 50, 2, 0, 0);
    StatusEnemy("near", 150, 2);
    StatusEnemy("farther", 400, 2);
    Enemy("hidden", 500, 2, 100, false);
    StatusEnemy("other", 100, 3);
    Place(0, 5);
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::OneNearestEnemyInOwnLine)), (EnemyNames{"near"}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::OneFarestEnemyInOwnLine)), (EnemyNames{"farther"}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::EnemiesInOwnLine)),
              (EnemyNames{"dying", "near", "farther", "hidden"}));
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::AllEnemies)),
              (EnemyNames{"dying", "near", "farther", "hidden", "other"}));
}

// With the middle lane among the targets, the boss is reduced to its middle area and its parts, so
// the plain area in lane 3 drops out. From panel 8 the lane range takes only lane 3; the middle is
// not among the targets, and the same plain area stays.
TEST_F(PcActionTargetsTest, ABossKeepsItsMiddleAndPartLanesWhenARangeTakesItsMiddleLane) {
    if (IsSkipped()) return;
    const auto all = Effect(1, EffectType::DAMAGE, RangeType::AllEnemies);
    const auto lane = Effect(2, EffectType::DAMAGE, RangeType::EnemiesInOwnLine);
    BossArea("part1", 1, true);
    BossArea("body", 2, false);
    BossArea("side3", 3, false);
    Place(0, 5);
    EXPECT_EQ(NamesOf(Targets(0).GetBuffTargets(*all)), (EnemyNames{"part1", "body"}));
    Place(0, 8);
    EXPECT_EQ(NamesOf(Targets(0).GetBuffTargets(*lane)), (EnemyNames{"side3"}));
}

TEST_F(PcActionTargetsTest, AnEffectRowLeavesOutWhatFailsItsConditionOrHasNoStatus) {
    if (IsSkipped()) return;
    MasterOriginalSkillActive::Conditions water{};
    // The condition sits in the second slot and the first stays empty, which must not stop the row
    // from matching. Only the enemy with attribute 2 passes.
    water[1] = {SpecialCondition::TargetAttribute, 2.0f};
    const auto row = Effect(1, EffectType::DAMAGE, RangeType::AllEnemies, water);
    StatusEnemy("fire", 100, 2, 1);
    StatusEnemy("water", 200, 2, 2);
    Enemy("bare", 300, 2);
    Place(0, 5);
    EXPECT_EQ(NamesOf(Targets(0).getTargetList(RangeType::AllEnemies)), (EnemyNames{"fire", "water", "bare"}));
    // The range alone lists the enemy without a status, but the row leaves it out because there is
    // nothing to test the condition against.
    EXPECT_EQ(NamesOf(Targets(0).GetBuffTargets(*row)), (EnemyNames{"water"}));
}

TEST_F(PcActionTargetsTest, TheSkillNameChoosesTheSkillAndTheDamageListNamesAnEnemyOncePerType) {
    if (IsSkipped()) return;
    Effect(1, EffectType::DAMAGE, RangeType::AllEnemies);
    Effect(2, EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, RangeType::MostFrontOneEnemy);
    Effect(3, EffectType::RECOVER, RangeType::AllFriends);
    Effect(4, EffectType::DAMAGE, RangeType::AllEnemies);
    // Rows 1 and 4 share a type and a range, which shows whether an enemy is named once per type;
    // row 2 names the front enemy again under another type.
    GiveSkill(0, 101, ActiveSkillType::ActiveSkill1, {1, 2, 3, 4});
    GiveSkill(0, 102, ActiveSkillType::ActiveSkill2, {3});
    StatusEnemy("front", 100, 2);
    StatusEnemy("back", 300, 2);
    Place(0, 5);
    Place(1, 4);
    Place(2, 6);
    PcActionTargets& targets = Targets(0);
    // An empty, numberless or unknown name falls back to the first active skill.
    for (const char* name : {"", "SKILL", "SKILL1", "OTHER"}) {
        targets.SetSkillName(name);
        ASSERT_NE(targets.GetSkillActive(), nullptr);
        EXPECT_EQ(targets.GetSkillActive()->id(), 101) << name;
    }
    targets.SetSkillName("BURST");
    EXPECT_EQ(targets.GetSkillActive(), records[0]->GetBurstSkill());
    targets.SetSkillName("SKILL2");
    EXPECT_EQ(targets.GetSkillActive()->id(), 102);
    // The second skill holds only the recover row, so it has no damage targets, while its recover
    // targets are all three members.
    EXPECT_TRUE(targets.GetActiveDamageList().empty());
    EXPECT_EQ(PanelsOf(targets.GetActiveRecoverTarget()), (std::vector<int32_t>{5, 4, 6}));

    targets.SetSkillName("SKILL1");
    // The two DAMAGE rows together give front and back once each, then the other damage type adds
    // front again. That makes three entries, not five.
    EXPECT_EQ(NamesOf(targets.GetActiveDamageList()), (EnemyNames{"front", "back", "front"}));
    EXPECT_EQ(NamesOf(targets.GetTargetList(EffectType::DAMAGE)), (EnemyNames{"front", "back"}));
    const TargetsObjects all = targets.GetActiveTargetAllList();
    // The full list names each object once across all types: two enemies, then three members. The
    // front enemy's second entry from the damage list is gone.
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(NamesOf({all[0], all[1]}), (EnemyNames{"front", "back"}));
    EXPECT_EQ(PanelsOf({all[2], all[3], all[4]}), (std::vector<int32_t>{5, 4, 6}));
    EXPECT_EQ(targets.GetBuffTargets(*MasterData::charaSkillActive().at(101)).size(), 5u);
}

// Row 1 alone would hit the enemy, but id 77 is in no table, so the whole skill yields nothing and
// a message is logged instead of half the effects being used.
TEST_F(PcActionTargetsTest, AMissingEffectRowGivesTheSkillNoTargets) {
    if (IsSkipped()) return;
    Effect(1, EffectType::DAMAGE, RangeType::AllEnemies);
    GiveSkill(0, 101, ActiveSkillType::ActiveSkill1, {1, 77});
    StatusEnemy("enemy", 100, 2);
    Place(0, 5);
    EXPECT_TRUE(Targets(0).GetActiveDamageList().empty());
    EXPECT_FALSE(logged.empty());
}

TEST_F(PcActionTargetsTest, TwoShowsLeaveTwoMarkersEachAndOneResetRemovesEveryMembersMarkers) {
    if (IsSkipped()) return;
    Effect(1, EffectType::DAMAGE, RangeType::MostFrontOneEnemy);
    Effect(2, EffectType::ATK_UP, RangeType::Own);
    GiveSkill(0, 101, ActiveSkillType::ActiveSkill1, {1, 2});
    GiveSkill(1, 102, ActiveSkillType::ActiveSkill2, {2});
    engine::Object& enemy = StatusEnemy("enemy", 100, 2);
    Place(0, 5);
    Place(1, 4);
    Place(2, 6);

    Targets(0).SetDispTargetList("SKILL1");
    EXPECT_TRUE(Targets(0).IsDispTarget());
    EXPECT_EQ(Targets(0).SkillName(), "SKILL1");
    EXPECT_TRUE(Targets(0).ActiveSkillList().empty());
    Targets(0).SetDispTargetList("SKILL1");
    Targets(1).SetDispTargetList("SKILL2");
    const auto shown = Markers();
    // Showing SKILL1 marks the enemy and the member itself, and a second show adds to the first: 2
    // x 2 = 4. The other member's SKILL2 marks only itself, which makes 5.
    ASSERT_EQ(shown.size(), 5u);
    int32_t onEnemy = 0;
    for (engine::Object* marker : shown) {
        ASSERT_NE(marker->GetComponent<LoopRotate>(), nullptr);
        EXPECT_EQ(marker->LocalScale().x, 2);
        // The sign of the turn tells the kinds apart: markers on enemies turn by a positive
        // amount, and there are two, one from each show of SKILL1.
        if (marker->GetComponent<LoopRotate>()->Add() > 0) {
            ++onEnemy;
            EXPECT_FLOAT_EQ(marker->LocalPosition().x, enemy.LocalPosition().x);
        }
    }
    EXPECT_EQ(onEnemy, 2);

    // Any member's reset takes away the markers of all members, but clears the shown flag and the
    // skill name only for itself, so the first member still reports its targets as shown.
    Targets(1).ResetDispTargetList();
    EXPECT_FALSE(Targets(1).IsDispTarget());
    EXPECT_EQ(Targets(1).SkillName(), "");
    EXPECT_TRUE(Targets(0).IsDispTarget());
    test.Step(6);  // 0.30 s
    // The markers shrink before they go: after 0.30 s all five are still there but smaller than 2,
    // and two more steps, 0.40 s in all, remove them.
    EXPECT_EQ(Markers().size(), 5u);
    EXPECT_LT(shown.front()->LocalScale().x, 2);
    test.Step(2);
    EXPECT_TRUE(Markers().empty());
}

}  // namespace
