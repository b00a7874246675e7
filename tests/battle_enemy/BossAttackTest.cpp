// The boss's attack lines on the members standing on its target panels, its panel freezes and damage
// floors, the debuffs at the end of an action, the display of its effects and its recovery.

#include "BossControllerFixture.h"

#include "battle/enemies/BattleEnemies.h"
#include "battle/enemies/BossDamage.h"
#include "battle/party/DamagePanel.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/PanelDisable.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcNoDamage.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossSkillActive.h"
#include "content/SoundManager.h"
#include "content/SoundSurroundings.h"
#include "engine/RandomSource.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_enemy_testing::BossControllerAction;

/// Answers the queued values to the damage spread draws, 50 to every percent roll and the lower bound
/// to every other draw: with a plain boss and member, a hit's damage is the queued value.
class BossAttackSpread final : public engine::RandomSource {
public:
    // Values are taken from the front, one for each damage spread draw. Once the queue is empty,
    // such a draw answers its lower bound.
    std::deque<int32_t> spreads;
    // Every integer draw in the order it was made, percent rolls included. The recovery tests
    // clear it and then compare the ranges that were asked for.
    std::vector<std::pair<int32_t, int32_t>> asked;
    int32_t Range(int32_t min, int32_t maxExclusive) override {
        asked.emplace_back(min, maxExclusive);
        if (min == 0 && maxExclusive == 100) return 50;
        // The spread of a weak attack; the fixture's boss is strong.
        if (min == 20 && maxExclusive == 40) return min;
        // Takes a queued value only for a positive range holding more than one number. Range(100,
        // 105) qualifies, while Range(30, 31) and Range(10, 10) fall through to the lower bound
        // and leave the queue untouched.
        if (min > 0 && maxExclusive > min + 1 && !spreads.empty()) {
            const int32_t value = spreads.front();
            spreads.pop_front();
            return value;
        }
        return min;
    }
    // Float draws answer the lower bound and are not recorded in asked.
    float Range(float min, float) override { return min; }
};

/// The battle scene's sounds; every scene sound effect asked for reads the scene's kind once.
struct BossAttackScene final : SoundSurroundings {
    SoundSceneKind SceneKind() const override {
        ++asked;
        return SoundSceneKind::Battle;
    }
    // Mutable because SceneKind() is const but still has to count its calls.
    mutable int asked = 0;
};

// Rows are written as type, value, time: {ATK_DOWN, -0.2f, 5} is a change of -0.2 for 5 seconds.
// Effects that need no time leave it at 0.
struct BossAttackEffect {
    EffectType type;
    float value = 0;
    float time = 0;
};

struct BossAttackFixture : battle_enemy_testing::BossControllerFixture {
    // Large enough that the hits of about 100 in these tests never bring a member down, and round
    // enough that a gravity value of 0.001 takes exactly 100.
    static constexpr int32_t MemberHp = 100000;
    static constexpr int32_t SkillId = 77;

    void SetUp() override {
        BossControllerFixture::SetUp();
        // Returning from the base SetUp() does not end this one, so a skip or a fatal failure
        // there has to be checked before the records and the monster row are used.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const auto& record : records) {
            record->m_BaseMaxHp = MemberHp;
            record->SetHp(MemberHp);
        }
        // Strong and sure: the spread draw gives the damage, and no hit misses.
        TemporaryData::BattleData().monsterBaseList[0].attack = 100000;
        TemporaryData::BattleData().monsterBaseList[0].hit_prob = 1000;
        // Hands over the address of the fixture's own member, so a test can still change the queue
        // or clear the record between two hits.
        BattleRandom::Use(&random);
    }

    /// The skill SkillId of the effects and an action "atk" with it aiming at the pattern (17: panels 2,
    /// 3, 5, 6, 8, 9; 13 under this random source: panels 1 and 2); the boss performs it; every main member
    /// stands on a panel of the list given.
    BossActionNormal& Performing(const std::vector<BossAttackEffect>& effects, std::vector<int32_t> stands,
                                 int32_t targetCharacter = 0, int32_t targetPanel = 17) {
        // Starts with every slot at zero. Effect i gets the id 500 + i and goes into slot i, so
        // the skill keeps the order of the list; the tests on debuff order and on the first
        // PANEL_BLOW row rely on that.
        MasterOriginalSkillContents::Contents contents{};
        for (std::size_t i = 0; i < effects.size(); ++i) {
            const auto id = static_cast<int32_t>(500 + i);
            MasterData::bossOriginalSkillActive().emplace(
                id, std::make_shared<const MasterBossOriginalSkillActive>(
                        id, static_cast<int32_t>(effects[i].type), effects[i].time, 3, effects[i].value, 0, 0.0f, 0,
                        0.0f, 0, 0.0f, 0, 0.0f));
            contents[i] = id;
        }
        MasterData::bossSkillActive().emplace(SkillId, std::make_shared<const MasterBossSkillActive>(SkillId, contents));
        Action(BossControllerAction{.label = "atk", .skill = SkillId, .targetCharacter = targetCharacter,
                                    .prob = 1, .targetPanel = targetPanel});
        StartParty();
        BossActionNormal& controller = Boss();
        // The last row is the one Action() has just added; a row appended after it would be
        // performed in its place.
        const auto row = MasterData::battleBossAction().back();
        // Puts the action in place by hand instead of waiting for the loop to choose it. The
        // controller and the status each need the row, and SelectPanel() must run before any hit
        // because the target panels are read from the status.
        controller.CurrentAction = row;
        status->SetCullentAction(row);
        status->SelectPanel(*row);
        // The panels are dealt out in turn and start over at the end of the list: {2} puts
        // everyone on panel 2, {2, 5} alternates. An empty list is not allowed, as the remainder
        // would divide by zero.
        std::size_t i = 0;
        for (engine::Object* member : party->GetMainMemberList())
            Slots(member).SetLastPanelMoveData(PcMoveData({}, stands[i++ % stands.size()]));
        return controller;
    }
    // Measured against MemberHp, so HP that a test lowers with SetHp() counts as lost too.
    std::vector<int32_t> Lost() const {
        std::vector<int32_t> lost;
        for (engine::Object* member : party->GetMainMemberList())
            lost.push_back(MemberHp - member->GetComponent<PcData>()->Data->Hp());
        return lost;
    }

    BossAttackSpread random;
};

// The length of dealt is also the section's number of hits, and each hit's damage is divided by it
// as whole numbers: 100, 90 and 110 over three hits cost 33, 30 and 36.
struct BossAttackHitsRow {
    const char* name;
    bool gravity;
    std::vector<int32_t> spreads;  ///< the fresh damage of each hit
    std::vector<int32_t> dealt;    ///< what each hit costs
    int32_t hpAfterFirst = 0;      ///< the member's HP set after the first hit (0: left as it is)
};

class BossAttackHits : public BossAttackFixture, public testing::WithParamInterface<BossAttackHitsRow> {};

TEST_P(BossAttackHits, SpreadTheDamageOverTheSectionsHits) {
    if (IsSkipped()) return;
    const BossAttackHitsRow& row = GetParam();
    std::vector<BossAttackEffect> effects;
    // The gravity row's value makes the member's first hit 100.
    if (row.gravity) effects.push_back({EffectType::DAMAGE_GRAVITY, 0.001f});
    // Panel 2 is a target of pattern 17, so every member is hit, though only the first one is
    // measured.
    BossActionNormal& controller = Performing(effects, {2});
    engine::Object* member = party->GetMainMemberList().front();
    int32_t before = 0;
    for (std::size_t hit = 0; hit < row.dealt.size(); ++hit) {
        // The other members on panel 2 draw from the same queue. Refilling it from this hit's
        // value onward before every hit gives the first member 100, then 90, then 110, whatever
        // the others have used up.
        if (hit < row.spreads.size())
            random.spreads.assign(row.spreads.begin() + static_cast<std::ptrdiff_t>(hit), row.spreads.end());
        controller.OnAttackDamage("s_atk", static_cast<int32_t>(hit + 1), static_cast<int32_t>(row.dealt.size()));
        const int32_t lost = MemberHp - member->GetComponent<PcData>()->Data->Hp();
        EXPECT_EQ(lost - before, row.dealt[hit]) << "hit " << hit + 1;
        before = lost;
        // Lowers the member's HP between two hits. With 50000 left, before becomes 100000 - 50000
        // = 50000, so the next difference holds the next hit alone and not the HP taken away here.
        if (hit == 0 && row.hpAfterFirst > 0) {
            member->GetComponent<PcData>()->Data->SetHp(row.hpAfterFirst);
            before = MemberHp - row.hpAfterFirst;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BossAttackHits,
    testing::Values(BossAttackHitsRow{"ThreeFreshHits", false, {100, 90, 110}, {33, 30, 36}},
                    BossAttackHitsRow{"GravityKeepsTheFirstHit", true, {}, {33, 33, 33}},
                    // A fresh gravity hit would take 0.1 % of the 50000 left: 50 / 3.
                    BossAttackHitsRow{"GravityKeepsTheFirstHitOfAWeakenedMember", true, {}, {33, 33, 33}, 50000},
                    // A section that counts no attack lines: the hit counts as one of one.
                    BossAttackHitsRow{"NoCountIsOne", false, {100}, {100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossAttackFixture, AMemberSteppingOnAfterTheFirstGravityHitTakesFreshShares) {
    if (IsSkipped()) return;
    BossActionNormal& controller = Performing({{EffectType::DAMAGE_GRAVITY, 0.001f}}, {1});
    engine::Object* member = party->GetMainMemberList().front();
    // The member stands on panel 1, outside pattern 17, so this first hit misses and leaves no
    // gravity damage to be reused by the later ones.
    controller.OnAttackDamage("s_atk", 1, 3);
    EXPECT_EQ(Lost().front(), 0) << "panel 1 is no target";
    Slots(member).SetLastPanelMoveData(PcMoveData({}, 5));
    // 40000 of the HP now missing comes from this line, which is why it is added to both
    // expectations below.
    member->GetComponent<PcData>()->Data->SetHp(60000);
    controller.OnAttackDamage("s_atk", 2, 3);
    EXPECT_EQ(MemberHp - member->GetComponent<PcData>()->Data->Hp(), 40000 + 60 / 3) << "the fresh 0.1 % of 60000";
    controller.OnAttackDamage("s_atk", 3, 3);
    // Worked out again from the HP left, not kept from the second hit: 60000 gives 60 / 3 = 20,
    // then 59980 gives 59 / 3 = 19, as each division drops its remainder.
    EXPECT_EQ(MemberHp - member->GetComponent<PcData>()->Data->Hp(), 40000 + 60 / 3 + 59980 / 1000 / 3);
}

/// Which main members the CharaBuff players shown now belong to, by index in the main list.
std::vector<std::size_t> BossAttackShownOn(const engine::Runtime& runtime, const std::vector<engine::Object*>& members) {
    std::vector<std::size_t> shown;
    const engine::Object* players = runtime.Find(TvActionScript::PlayersRootName);
    // The root of the players may not exist, in which case nobody is shown anything.
    if (!players) return shown;
    for (const engine::Object* player : players->Children()) {
        const auto* script = player->GetComponent<TvActionScript>();
        if (!script || script->ResourceName() != "CharaBuff") continue;
        const auto found = std::find(members.begin(), members.end(), script->SelfObject());
        // Players on objects outside the list are left out. A member with two players is listed
        // twice, so a doubled display would show up in the comparison.
        if (found != members.end()) shown.push_back(static_cast<std::size_t>(found - members.begin()));
    }
    // The players stand in the order of their objects, not of the members, so the indexes are
    // sorted before they are compared.
    std::sort(shown.begin(), shown.end());
    return shown;
}

struct BossAttackSkipRow {
    const char* name;
    bool leaving;                ///< the first member moves to the sub position
    std::vector<int32_t> lost;   ///< of each main member
    // The number of entries in each member's buff list after ActivateBuff().
    std::vector<std::size_t> buffs;
    std::vector<std::size_t> shown;  ///< the members shown the action's effect
};

class BossAttackSkips : public BossAttackFixture, public testing::WithParamInterface<BossAttackSkipRow> {};

// The first member stands on a target, the second too but shielded, the third off the targets.
TEST_P(BossAttackSkips, LeaveOutLeavingShieldedAndOffTargetMembers) {
    if (IsSkipped()) return;
    const BossAttackSkipRow& row = GetParam();
    BossActionNormal& controller = Performing({{EffectType::ATK_DOWN, -0.2f, 5}}, {2, 5, 1});
    // A copy, so members[0] still points to the leaving member after the change below.
    auto members = party->GetMainMemberList();
    ASSERT_GE(members.size(), 3u);
    // The panels start over with a fourth member, who would stand on target panel 2 again; only
    // the first three have a set role.
    members.resize(3);
    members[1]->AddComponent<PcNoDamage>().Setup(100);
    if (row.leaving) {
        const auto subs = party->GetSubMemberList();
        ASSERT_FALSE(subs.empty());
        party->MemberChange(members[0], subs.front().Get());
        // The change must still be under way here: the test is about a member who is leaving, not
        // one who has already left.
        ASSERT_EQ(party->GetMainToSubMemberList().size(), 1u);
    }
    random.spreads = {100, 100, 100};
    controller.OnAttackDamage("s_atk", 1, 1);
    // The debuff and its display are separate calls, and both have to leave out the same members
    // as the hit did. The shielded member loses no HP, gets no debuff and is shown no effect.
    controller.ActivateBuff();
    controller.PlayBuffEffect();
    // The players are looked for only after one frame has passed.
    test.Step();
    std::vector<int32_t> lost;
    std::vector<std::size_t> buffs;
    for (engine::Object* member : members) {
        lost.push_back(MemberHp - member->GetComponent<PcData>()->Data->Hp());
        buffs.push_back(member->GetComponent<PcData>()->Data->BuffList().size());
    }
    EXPECT_EQ(lost, row.lost);
    EXPECT_EQ(buffs, row.buffs);
    EXPECT_EQ(BossAttackShownOn(test.runtime, members), row.shown);
    EXPECT_EQ(controller.IsBuffEffectActive(), !row.shown.empty()) << "nobody shown: the display ends at once";
}

INSTANTIATE_TEST_SUITE_P(Table, BossAttackSkips,
                         testing::Values(BossAttackSkipRow{"Reached", false, {100, 0, 0}, {1, 0, 0}, {0}},
                                         BossAttackSkipRow{"Leaving", true, {0, 0, 0}, {0, 0, 0}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossAttackFixture, TwoDebuffRowsPutTwoDebuffsAndTwoSoundsOnEachReachedMember) {
    if (IsSkipped()) return;
    BossAttackScene scene;
    SetSoundSurroundings(&scene);
    test.Create("SoundManager").AddComponent<SoundManager>();
    // Panels 2, 5 and 9 are all targets of pattern 17, so no main member is missed. The third row,
    // ATK_UP, is no debuff and must put nothing on the members.
    BossActionNormal& controller =
        Performing({{EffectType::ATK_DOWN, -0.2f, 5}, {EffectType::NERF_FIRE, 0.1f, 5}, {EffectType::ATK_UP, 0.3f, 5}},
                   {2, 5, 9});
    logged.clear();
    // Setting up the boss and the party may have asked for sounds already, so the count and the
    // log start afresh just before the call under test.
    scene.asked = 0;
    controller.ActivateBuff();
    const int asked = scene.asked;
    // The scene is a local object. Taking it out before the assertions keeps the sound code from
    // holding a dangling pointer when an ASSERT leaves the test early.
    SetSoundSurroundings(nullptr);
    const auto members = party->GetMainMemberList();
    for (engine::Object* member : members) {
        const auto& list = member->GetComponent<PcData>()->Data->BuffList();
        ASSERT_EQ(list.size(), 2u) << member->Name();
        EXPECT_FLOAT_EQ(list[0].GetAttack(), -0.2f) << "the ATK_DOWN row first";
        EXPECT_TRUE(list[1].IsAttrResistDown()) << "then the NERF_FIRE row";
        EXPECT_TRUE(list[0].IsDebuff() && list[1].IsDebuff());
    }
    const auto heard = [this](const char* cue) {
        return std::count_if(logged.begin(), logged.end(), [&](const std::string& line) {
            // The text before the cue anchors the match, so a search for se_btl_buff_start does
            // not find the lines of se_btl_debuff_start.
            return line.find(std::string("cue name = ") + cue) != std::string::npos;
        });
    };
    EXPECT_EQ(asked, 6) << "a debuff sound for each of the two rows on each of the three members";
    // The sound manager plays a cue asked for again in the same frame once.
    EXPECT_EQ(heard("se_btl_debuff_start"), 1);
    EXPECT_EQ(heard("se_btl_buff_start"), 0);
}

struct BossAttackFreezeRow {
    const char* name;
    int32_t pattern;
    std::vector<int32_t> panels;  ///< the target panels, frozen and floored once a hit each
};

class BossAttackFreezes : public BossAttackFixture, public testing::WithParamInterface<BossAttackFreezeRow> {};

TEST_P(BossAttackFreezes, EveryHitFreezesAndFloorsEveryTargetPanel) {
    if (IsSkipped()) return;
    const BossAttackFreezeRow& row = GetParam();
    // A freeze takes its seconds from the row's value and a floor from its time. Of the two
    // PANEL_BLOW rows only the first counts: the freezes last 2 seconds, not 9, and the second row
    // adds none.
    BossActionNormal& controller = Performing(
        {{EffectType::PANEL_BLOW, 2, 0}, {EffectType::DAMEGE_FLOOR_FIRE, 0.1f, 4}, {EffectType::PANEL_BLOW, 9, 0}}, {1},
        0, row.pattern);
    for (int32_t hit = 1; hit <= 3; ++hit) controller.OnAttackDamage("s_atk", hit, 3);
    std::vector<int32_t> expected;
    // Freezes on one panel are not merged. Pattern 13 with three hits must give 1, 2, 1, 2, 1, 2:
    // hit by hit, and within a hit in the order of the target panels.
    for (int hit = 0; hit < 3; ++hit) expected.insert(expected.end(), row.panels.begin(), row.panels.end());
    std::vector<int32_t> frozen;
    // The freezes and the floors are components of the boss, not of the panels; each one carries
    // the number of its panel.
    for (const PanelDisable* freeze : boss->GetComponents<PanelDisable>()) {
        frozen.push_back(freeze->PanelNo());
        EXPECT_FLOAT_EQ(freeze->MaxTime(), 2) << "the first PANEL_BLOW row's seconds";
    }
    EXPECT_EQ(frozen, expected);
    std::vector<int32_t> floored;
    for (const DamagePanel* floor : boss->GetComponents<DamagePanel>()) {
        floored.push_back(floor->PanelNo());
        EXPECT_FLOAT_EQ(floor->MaxTime(), 4);
    }
    EXPECT_EQ(floored, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, BossAttackFreezes,
                         testing::Values(BossAttackFreezeRow{"TwoPanelsSixFreezes", 13, {1, 2}},
                                         BossAttackFreezeRow{"SixPanels", 17, {2, 3, 5, 6, 8, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossAttackFixture, DangerMarksStayUntilTheLastHit) {
    if (IsSkipped()) return;
    // The members stand on panel 1, off the targets, so the marks have to go with the last hit
    // even when it reaches nobody.
    BossActionNormal& controller = Performing({}, {1});
    // Performing() only selects the panels, so the danger marks are placed here by hand.
    PanelGroup::AddDangerPanel(*boss, status->TargetPanelIdList());
    const auto marked = [] {
        int count = 0;
        // Adds one for each panel with at least one mark; a panel marked twice still counts once.
        for (int32_t panel = 1; panel <= 9; ++panel) count += FormationPanel::GetFromPanelNumber(panel)->DangerCount() > 0;
        return count;
    };
    controller.OnAttackDamage("s_atk", 1, 2);
    EXPECT_EQ(marked(), 6);
    controller.OnAttackDamage("s_atk", 2, 2);
    EXPECT_EQ(marked(), 0);
}

TEST_F(BossAttackFixture, BuffTagsPlayOneAfterAnotherUntilTheLastEnds) {
    if (IsSkipped()) return;
    BossActionNormal& controller =
        Performing({{EffectType::ATK_DOWN, -0.2f, 5}, {EffectType::RECOVER, 1}, {EffectType::NERF_FIRE, 0.1f, 5},
                    {EffectType::ATK_UP, 0.1f, 5}},
                   {2, 5});
    // The "buff" word and its wait reach the boss through the enemies' port.
    BattleEnemies port;
    port.PlayBossBuffEffect(*boss);
    EXPECT_TRUE(port.IsBuffEffectActive(*boss));
    int frames = 0;
    std::vector<std::string> order;
    // Stops after 200 frames if the display never ends; the check after the loop then fails.
    while (controller.IsBuffEffectActive() && frames++ < 200) {
        test.Step();
        std::vector<std::string> tags;
        const engine::Object* players = test.runtime.Find(TvActionScript::PlayersRootName);
        for (const engine::Object* player : players ? players->Children() : std::vector<engine::Object*>{})
            if (const auto* script = player->GetComponent<TvActionScript>(); script && script->ResourceName() == "CharaBuff")
                tags.push_back(script->CurrentAction());
        // Frames on which no player is up, such as a gap between two tags, say nothing about the
        // order.
        if (tags.empty()) continue;
        EXPECT_EQ(std::count(tags.begin(), tags.end(), tags.front()), static_cast<std::ptrdiff_t>(tags.size()))
            << "one tag at a time, frame " << frames;
        // A tag stays up for many frames, so it is noted only when it differs from the last one
        // noted.
        if (order.empty() || order.back() != tags.front()) order.push_back(tags.front());
    }
    EXPECT_FALSE(port.IsBuffEffectActive(*boss));
    // RECOVER has no section; each shown tag plays half a second at 20 frames a second, in turn.
    EXPECT_EQ(order, (std::vector<std::string>{"ATK_DOWN", "NERF_FIRE", "ATK_UP"}));
    // Three shown tags of half a second each make 3 x 10 = 30 frames; tags playing together would
    // end sooner.
    EXPECT_GE(frames, 30);
}

TEST_F(BossAttackFixture, ASelfAttributeRowOfAWaterBossShowsAddWater) {
    if (IsSkipped()) return;
    // Has to be set before Performing(), which builds the boss from this row. The tag follows the
    // boss's attribute, not the value 1 of the effect row.
    TemporaryData::BattleData().monsterBaseList[0].attribute = 2;
    BossActionNormal& controller = Performing({{EffectType::SELF_ATTR_PURSUIT, 1}}, {2});
    controller.PlayBuffEffect();
    test.Step();
    std::vector<std::string> shown;
    const engine::Object* players = test.runtime.Find(TvActionScript::PlayersRootName);
    ASSERT_NE(players, nullptr);
    for (const engine::Object* player : players->Children())
        if (const auto* script = player->GetComponent<TvActionScript>(); script && script->ResourceName() == "CharaBuff")
            shown.push_back(script->CurrentAction());
    // Without a player the loop below would have nothing to compare and would pass.
    ASSERT_FALSE(shown.empty());
    for (const std::string& tag : shown) EXPECT_EQ(tag, "ADD_WATER");
}

// The lower bound is attack x value x ratio percent: 1000 x 0.5 x 20 % = 100. The upper bound is
// 105 % of it in whole numbers and is itself excluded, so 100 to 104 can be drawn.
struct BossRecoveryRow {
    const char* name;
    float value;
    int32_t ratio;
    std::pair<int32_t, int32_t> draw;  ///< the range each healed lane draws from
};

class BossRecovery : public BossAttackFixture, public testing::WithParamInterface<BossRecoveryRow> {};

TEST_P(BossRecovery, HealsEveryLaneButTheActingPart) {
    if (IsSkipped()) return;
    const BossRecoveryRow& row = GetParam();
    // Replaces the 100000 from SetUp(), so that the heals come out as the small round amounts in
    // the table.
    TemporaryData::BattleData().monsterBaseList[0].attack = 1000;
    Part("arm", 1);
    Part("leg", 3);
    const auto id = 600;
    MasterData::bossOriginalSkillActive().emplace(
        id, std::make_shared<const MasterBossOriginalSkillActive>(id, static_cast<int32_t>(EffectType::RECOVER), 0.0f,
                                                                  1, row.value, 0, 0.0f, 0, 0.0f, 0, 0.0f, 0, 0.0f));
    MasterData::bossSkillActive().emplace(
        SkillId, std::make_shared<const MasterBossSkillActive>(SkillId, MasterOriginalSkillContents::Contents{id}));
    MasterBossAction::Texts texts;
    texts.ai_label = BossControllerAi;
    texts.label = "heal";
    texts.script_id = "s_heal";
    // Makes the part in lane 1 the one that acts, and so the one lane left without a heal.
    texts.act_parts_00 = "arm";
    const MasterBossAction::Corrections corrections{row.ratio, 100, 0, 0, -1, -1, -1, 0, -1, -1};
    auto action = std::make_shared<const MasterBossAction>(1, texts, 0, 0, 0, MasterBossAction::Weights{}, 6, SkillId,
                                                           10, corrections);
    MasterData::battleBossAction().push_back(action);
    BossActionNormal& controller = Boss();
    // The encounter, which normally builds the lane objects, is not run here. Recovery() heals
    // through these objects and would find nothing without this call.
    controller.SetupDamageCollision();
    controller.CurrentAction = action;
    // Brings the parts down to 1 HP, so that a heal is not hidden by their being full.
    for (const auto& part : status->GetPartsList()) part->SetHp(1);
    const int32_t arm = status->GetPartsInLine(1)->Hp();
    const int32_t leg = status->GetPartsInLine(3)->Hp();
    random.asked.clear();
    controller.Recovery();
    // One draw for each healed lane, both with the same range; a third draw would mean that the
    // acting part had been healed too.
    EXPECT_EQ(random.asked, (std::vector<std::pair<int32_t, int32_t>>{row.draw, row.draw})) << "body and leg";
    EXPECT_EQ(status->GetPartsInLine(1)->Hp(), arm) << "the acting part";
    // The queue is empty, so the draw answers its lower bound and the heal is exactly draw.first.
    EXPECT_EQ(status->GetPartsInLine(3)->Hp(), leg + row.draw.first);
}

INSTANTIATE_TEST_SUITE_P(Table, BossRecovery,
                         testing::Values(BossRecoveryRow{"HundredToHundredFour", 0.5f, 20, {100, 105}},
                                         // 30 * 105 / 100 is 31: the heal is exactly 30.
                                         BossRecoveryRow{"BelowFortyExact", 0.1f, 30, {30, 31}},
                                         // 10 * 105 / 100 is 10: the bounds meet, the heal is 10.
                                         BossRecoveryRow{"BelowTwentyBoundsMeet", 0.1f, 10, {10, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row lacks the RECOVER effect and the other the lane objects to heal; each must name its own
// reason in the log.
struct BossRecoveryMissingRow {
    const char* name;
    EffectType type;  ///< the action's only effect row
    const char* logged;
};

class BossRecoveryMissing : public BossAttackFixture, public testing::WithParamInterface<BossRecoveryMissingRow> {};

// The action aims at the parts; no lane objects were set up.
TEST_P(BossRecoveryMissing, HealsNothingAndLogs) {
    if (IsSkipped()) return;
    const BossRecoveryMissingRow& row = GetParam();
    BossActionNormal& controller = Performing({{row.type, 1, 5}}, {2}, 10);
    random.asked.clear();
    controller.Recovery();
    // No draw at all means that Recovery() gave up before it worked out any amount.
    EXPECT_TRUE(random.asked.empty());
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(),
                            [&](const std::string& line) { return line.find(row.logged) != std::string::npos; }));
}

INSTANTIATE_TEST_SUITE_P(Table, BossRecoveryMissing,
                         testing::Values(BossRecoveryMissingRow{"NoRecoverRow", EffectType::ATK_DOWN, "has no RECOVER row"},
                                         BossRecoveryMissingRow{"NoLaneObjects", EffectType::RECOVER,
                                                                "no lane objects to heal"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
