// The words that choose targets, show hit effects, deal damage and drive the battle's actors, played
// from script lines against battle ports that record what they are asked.
#include "FighterStatus.h"
#include "PlayerFixture.h"

#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattlePartyPort.h"
#include "script/BattleRulesPort.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodyImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

/// Members are the objects named in members; each is told what it plays as "word name" and records
/// the scheduler's time of its total pop-up's start and end.
struct HitBodiesParty final : BattlePartyPort {
    // The role is looked up by name whenever it is asked for, so a test makes "Player" a member by
    // putting that name into members before the line plays, and takes the role away again by
    // clearing the set.
    bool IsPartyMember(const engine::Object& object) const override { return members.contains(object.Name()); }
    std::vector<engine::Ref<engine::Object>> GetActiveDamageList(const engine::Object& /*member*/) const override {
        return damageList;
    }
    void SkillActivation(engine::Object& member) override { told.push_back("skill " + member.Name()); }
    void PlayBuffEffect(engine::Object& member) override { told.push_back("buff " + member.Name()); }
    // One status answers for every object, so the tests tell objects apart by the recorded names
    // and not by their status.
    std::shared_ptr<TemporaryBattleStatusBase> MemberStatus(const engine::Object& /*object*/) const override {
        return status;
    }
    // Keeps the time of the first start, while EndTotalPopup keeps that of the last end. Both are
    // empty until the call comes, so a test can step until ended holds a value.
    void StartTotalPopup(engine::Object& /*object*/) override {
        if (!started) started = TimeEventController::getInstance()->AnimationTime();
    }
    void EndTotalPopup(engine::Object& /*object*/) override {
        ended = TimeEventController::getInstance()->AnimationTime();
    }
    std::set<std::string> members;
    std::vector<engine::Ref<engine::Object>> damageList;
    std::shared_ptr<TemporaryBattleStatusBase> status = std::make_shared<script_test::FighterStatus>(100);
    std::vector<std::string> told;
    std::optional<float> started;
    std::optional<float> ended;
};

/// Enemies and bosses are the objects named in enemies and bosses; the summons under a summoner are
/// the levels in summons under its name.
struct HitBodiesEnemies final : BattleEnemyPort {
    bool IsEnemy(const engine::Object& object) const override { return enemies.contains(object.Name()); }
    bool IsBoss(const engine::Object& object) const override { return bosses.contains(object.Name()); }
    // The same status for every target, like the party's, so damage is followed through told and
    // not through a change in the target.
    std::shared_ptr<TemporaryBattleStatusBase> TargetStatus(const engine::Object& /*object*/) const override {
        return status;
    }
    void SetDamageEffectId(engine::Object& enemy, int32_t id) override { effectIds[enemy.Name()] = id; }
    void EnemyUiBom(engine::Object& enemy) override { told.push_back("bom " + enemy.Name()); }
    void PlayBossBuffEffect(engine::Object& boss) override { told.push_back("boss buff " + boss.Name()); }
    int32_t StatusSummonLevel(const engine::Object& /*enemy*/) const override { return statusLevel; }
    bool SetSummonLevel(engine::Object& object, int32_t level) override {
        told.push_back("level " + object.Name() + " " + std::to_string(level));
        return true;
    }
    // Reading through operator[] gives an empty list for a summoner the test did not set up, which
    // is how the case without summons is played. It also adds that empty entry to the map.
    std::vector<int32_t> ActiveSummonLevels(engine::Object& summoner) override { return summons[summoner.Name()]; }
    void SetLevelupActionScript(engine::Object& summoner, std::size_t summon, const std::string& script) override {
        told.push_back("levelup " + summoner.Name() + " " + std::to_string(summon) + " " + script);
    }
    void SummonAtk(engine::Object& summoner, std::size_t summon) override {
        told.push_back("summon " + summoner.Name() + " " + std::to_string(summon));
    }
    // A box answers 5, a number the prism cases do not use as the script's count, so a prism told
    // 5 can only have got it from here. Any other object has no count at all.
    std::optional<int32_t> TreasureBoxDropCount(const engine::Object& object) const override {
        if (!boxes.contains(object.Name())) return std::nullopt;
        return 5;
    }
    // Kept apart from the player's hit targets, so a test can fill the two with different objects
    // and see from the name in told which of them a damage mode reads.
    std::vector<engine::Ref<engine::Object>> getAllEnemyListInDeath() override { return all; }
    // Writes down who was hit but not how much. The amount is the same for every hit, and the
    // number of calculations is counted by the rules port.
    void setDamage(engine::Object& object, const DamageData& /*damage*/, bool /*dropPrism*/) override {
        told.push_back("damage " + object.Name());
    }
    std::vector<engine::Ref<engine::Object>> all;
    std::set<std::string> enemies;
    std::set<std::string> bosses;
    std::set<std::string> boxes;
    std::map<std::string, std::vector<int32_t>> summons;
    int32_t statusLevel = 1;
    std::map<std::string, int32_t> effectIds;
    std::vector<std::string> told;
    std::shared_ptr<TemporaryBattleStatusBase> status = std::make_shared<script_test::FighterStatus>(100);
};

struct HitBodiesField final : BattleFieldPort {
    // The optional is stored as it comes, so a prism made without a count (an entry holding
    // nullopt) differs from no prism at all (no entry). Tests therefore check contains before they
    // read the value.
    void MakeTreasurePrism(engine::Object& object, std::optional<int32_t> count) override {
        prisms[object.Name()] = count;
    }
    std::map<std::string, std::optional<int32_t>> prisms;
};

/// Every skill hit deals 10.
struct HitBodiesRules final : BattleRulesPort {
    // Counts each calculation and notes the scheduler's time of it. The method is const in the
    // port, hence the mutable members. The total of a skill passes through here as well, so hits
    // can be larger than the number of damage entries in told.
    DamageData PcToEnemyDamage(const MasterCharaSkillActive*, const TemporaryBattleStatusBase&,
                               const TemporaryBattleStatusBase&, bool, bool, float) const override {
        ++hits;
        times.push_back(TimeEventController::getInstance()->AnimationTime());
        DamageData damage;
        damage.Damage = 10;
        return damage;
    }
    mutable int hits = 0;
    mutable std::vector<float> times;
};

struct ActionScriptHitBodiesTest : script_test::PlayerFixture {
    // The base fixture comes first, then the recording ports take their places. The hit effects
    // are looked for under "Effects", and the bundle holds the one prefab, "bat", that the summon
    // lines create.
    void SetUp() override {
        PlayerFixture::SetUp();
        UsePorts(field, party, enemies);
        SetBattleRulesPort(&rules);
        test.Create("Effects");
        test.Create("CanvasBeforeUI");
        WriteBundle("Download/Prefabs/Pack_Summon", {Text("bat.prefab", R"({"name": "bat"})")});
    }
    // The rules port is a member of this fixture handed over as a raw pointer, so it is taken back
    // before the base tears down and the member goes.
    void TearDown() override {
        SetBattleRulesPort(nullptr);
        PlayerFixture::TearDown();
    }
    /// A scene object at the position.
    engine::Object& At(const std::string& name, engine::Vector3 position) {
        engine::Object& object = test.Create(name);
        object.SetLocalPosition(position);
        return object;
    }
    /// Plays the lines as section tag of a player on "Player" at (0, 100) with the targets and the
    /// subjects registered under their names; the section's time-0 lines have played.
    TvActionScript& Section(const std::string& tag, const std::string& lines, std::vector<engine::Object*> targets,
                            std::vector<engine::Object*> subjects = {}) {
        // The section's tag matters: an "ATK" section limits the reach of its hits, and the tests
        // of plain hits use "SKILL". The lines are written below the tag as they stand, so each
        // needs its own time and line break.
        Script("Test", "[" + tag + "]\n" + lines);
        engine::Object& own = test.Create("Player");
        TvActionScript& player = own.AddComponent<TvActionScript>();
        player.Setup("Test", nullptr);
        player.LoadAction(tag);
        // Position, targets and subjects are set after LoadAction but before the step, because the
        // step plays the time-0 lines, which already look them up. What a test sets on the
        // returned player reaches only lines with a later time.
        own.SetLocalPosition({0, 100, 0});
        for (engine::Object* target : targets) player.HitTargetList.emplace_back(target);
        for (engine::Object* subject : subjects) player.AddObject(subject->Name(), *subject);
        test.Step();
        return player;
    }
    /// The hit effects the players made, by scene object.
    std::vector<engine::Object*> Effects() const {
        // Filters the children of "Effects" by the name's beginning and keeps their order, which
        // is the order of creation. The tests index into the result and rely on that.
        std::vector<engine::Object*> found;
        for (engine::Object* child : test.runtime.Find("Effects")->Children())
            if (child->Name().starts_with("pm_sys_hit")) found.push_back(child);
        return found;
    }

    HitBodiesField field;
    HitBodiesParty party;
    HitBodiesEnemies enemies;
    HitBodiesRules rules;
};

// The four numbers are the offset and the scale: the target at (300, 40) with the offset (5, 6)
// gives (305, 46), and the scale 2 3 leaves the depth at 1. The options left out mean no spread,
// no turn and no repeat. The effect is also registered with the player as "pm_sys_hit1".
TEST_F(ActionScriptHitBodiesTest, AnEffectWithoutItsOptionsSitsOnTheHitPointUnturnedAndPlaysOnce) {
    engine::Object& a = At("a", {300, 40, 0});
    TvActionScript& player = Section("SKILL", "0 self hit effect_only e00001 5 6 2 3\n", {&a});
    const auto effects = Effects();
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_EQ(effects[0]->LocalPosition(), (engine::Vector3{305, 46, 0}));
    EXPECT_EQ(effects[0]->LocalScale(), (engine::Vector3{2, 3, 1}));
    EXPECT_EQ(effects[0]->LocalEulerZ(), 0);
    const auto* body = effects[0]->GetComponent<CharacterBodyBehaviour>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->GetMotionRepeat(false));
    EXPECT_EQ(player.GetObjInDict("pm_sys_hit1"), effects[0]);
}

// The last number, 10, is the spread. Two lines over two targets make four effects, line by line
// and target by target within a line.
TEST_F(ActionScriptHitBodiesTest, ASpreadShiftsEveryEffectOfTheLineAlike) {
    engine::Object& a = At("a", {300, 40, 0});
    engine::Object& b = At("b", {400, 80, 0});
    Section("SKILL", "0 self hit effect_only e00001 0 0 1 1 10\n0 self hit effect_only e00001 0 0 1 1 10\n",
            {&a, &b});
    const auto effects = Effects();
    ASSERT_EQ(effects.size(), 4U);
    std::set<float> shifts;
    for (std::size_t line = 0; line < 2; ++line) {
        // Effects 2 * line and 2 * line + 1 belong to a and b of the same line. Taking away the
        // target's position leaves the shift alone, which has to be equal for both and at most 10
        // on either axis.
        const engine::Vector3 first = effects[2 * line]->LocalPosition() - a.LocalPosition();
        const engine::Vector3 second = effects[2 * line + 1]->LocalPosition() - b.LocalPosition();
        EXPECT_NEAR(first.x, second.x, 1e-3) << line;
        EXPECT_NEAR(first.y, second.y, 1e-3) << line;
        EXPECT_LE(std::abs(first.x), 10);
        EXPECT_LE(std::abs(first.y), 10);
        // One shift per line goes into the set, so two different values mean that the second line
        // drew again and did not reuse the first line's shift.
        shifts.insert(first.x);
    }
    EXPECT_EQ(shifts.size(), 2U) << "each line draws its own shift";
}

// The player stands at height 100, so "high" is 80 above it and "near" 60. Only "near" gets an
// effect, which puts the limit of the reach somewhere between those two distances.
TEST_F(ActionScriptHitBodiesTest, AnAttackSectionHitsOnlyTargetsWithinItsReach) {
    engine::Object& high = At("high", {300, 180, 0});
    engine::Object& near = At("near", {300, 160, 0});
    // A later line keeps the section, and with it its name, alive while the hit plays.
    TvActionScript& player = Section("ATK", "0.5 self hit effect_only e00001 0 0 1 1\n2 self hit_rand\n", {&high, &near});
    // The hit waits until 0.5 s, so stepping to 0.75 s is past it and still ahead of the line at 2
    // s.
    StepTo(player, 0.75f);
    const auto effects = Effects();
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_EQ(effects[0]->LocalPosition(), near.LocalPosition());
}

// With an empty target list the effect is placed from the actor: 200 ahead of (0, 100), plus the
// offset (5, 6), gives (205, 106). The flag line comes first at the same time, because the hit
// after it already needs the flag. "TRUE" in capitals counts as true.
TEST_F(ActionScriptHitBodiesTest, WithoutTargetsTheNoTargetEffectShowsAheadOfTheActor) {
    TvActionScript& player =
        Section("SKILL", "0 self no_target_effect TRUE\n0 self hit effect_only e00001 5 6 1 1 0 0 0 1\n", {});
    EXPECT_TRUE(player.m_NoTargetEffect);
    const auto effects = Effects();
    ASSERT_EQ(effects.size(), 1U);
    EXPECT_EQ(effects[0]->LocalPosition(), (engine::Vector3{205, 106, 0}));
    // The reference turns false once the object is destroyed, so it can be tested after the effect
    // has gone, when the raw pointer must no longer be used.
    const engine::Ref<engine::Object> held(effects[0]);
    // At 8 frames a second 7 steps are 0.875 s, still within the life of 1 s given by the line's
    // last number. The 3 further steps reach 1.25 s.
    test.Step(7);
    EXPECT_TRUE(held);
    test.Step(3);
    EXPECT_FALSE(held) << "its life time of 1 s has passed";
}

TEST_F(ActionScriptHitBodiesTest, DelayedEffectsGoToTheFieldThroughTheDelayOperation) {
    struct DelayField final : BattleFieldPort {
        void CreateEffectDelay(const std::vector<engine::Ref<engine::Object>>& targets, bool, const HitEffectData& settings,
                               const HitTransromData& placement, engine::Object&, float delay, engine::Object* root,
                               float time) override {
            // Picks one value out of each group of arguments, enough to show that the line's
            // numbers land in the right fields: offset x 1, largest angle 20, delay 0.5 and life
            // time 3. A null root is written as "-".
            told.push_back(std::to_string(targets.size()) + " " + settings.EffectName + " " +
                           std::to_string(placement.OffsetX) + " " + std::to_string(placement.MaxAngle) + " " +
                           std::to_string(delay) + " " + std::to_string(time) + (root ? " root" : " -"));
        }
        std::vector<std::string> told;
    } delayed;
    // Takes the place of the fixture's field, which does not record delayed effects. It has to
    // happen before Section, whose step plays the line at once.
    SetBattleFieldPort(&delayed);
    engine::Object& a = At("a", {});
    Section("SKILL", "0 self hit effect_only_delay e00001 1 2 1 1 0.5 9 10 20 3\n", {&a});
    EXPECT_EQ(delayed.told, std::vector<std::string>{"1 e00001 1.000000 20.000000 0.500000 3.000000 -"});
}

TEST_F(ActionScriptHitBodiesTest, ThreeSkillHitsTotalAfterAFifthOfASecondAndThePopUpEndsLater) {
    engine::Object& a = At("a", {300, 100, 0});
    Section("SKILL",
            "0 self hit damage_performance 1\n0.5 self hit damage_performance 2\n1 self hit damage_performance 3\n",
            {&a});
    while (!party.ended && scheduler->AnimationTime() < 5) test.Step();
    // The three lines account for three calculations at 0, 0.5 and 1 s, and the fourth is the
    // total. The check is an ASSERT because times[3] is read below.
    ASSERT_EQ(rules.hits, 4) << "three hits and the total";
    ASSERT_TRUE(party.started);
    ASSERT_TRUE(party.ended);
    constexpr float frame = 1.0f / FramesPerSecond;
    EXPECT_NEAR(rules.times[2] - rules.times[0], 1, frame / 2);
    EXPECT_FLOAT_EQ(*party.started, rules.times[2]) << "the last hit raises the flag";
    // The total is due 0.2 s after the last hit and the pop-up's end 0.6 s after the total. At
    // frames of 0.125 s these moments fall between two frames, so the tolerance is one whole
    // frame.
    EXPECT_NEAR(rules.times[3] - rules.times[2], 0.2f, frame);
    EXPECT_NEAR(*party.ended - rules.times[3], 0.6f, frame);
    // Only the three hits deal damage. The total is calculated for the pop-up and adds no fourth
    // entry.
    EXPECT_EQ(enemies.told, (std::vector<std::string>{"damage a", "damage a", "damage a"}));
}

// The hit target is a while the port's list of all enemies holds only b. "additional" therefore
// shows up as damage to a and "damage_full_burst" as damage to b.
TEST_F(ActionScriptHitBodiesTest, TheOtherDamageModesReachTheirOperations) {
    engine::Object& a = At("a", {});
    engine::Object& b = At("b", {});
    enemies.all = {engine::Ref<engine::Object>(b)};
    TvActionScript& player = Section("SKILL", "0.5 self hit additional\n0.5 self hit damage_full_burst\n", {&a});
    // The additional attack is given to the player after Section, which has played time 0 only.
    // This is why both lines wait until 0.5 s.
    player.AdditionalAttack = CharaActionData{};
    StepTo(player, 0.75f);
    EXPECT_EQ(enemies.told, (std::vector<std::string>{"damage a", "damage b"}));
}

// "self" is the member "Player" and takes over both objects of the port's list. No object is
// registered as "stranger", so the second line adds nothing and the size stays 2.
TEST_F(ActionScriptHitBodiesTest, TargetTakesTheMembersActiveDamageList) {
    engine::Object& a = At("a", {});
    engine::Object& b = At("b", {});
    party.damageList = {engine::Ref<engine::Object>(a), engine::Ref<engine::Object>(b)};
    party.members = {"Player"};
    TvActionScript& player = Section("SKILL", "0 self target\n0 stranger target\n", {});
    ASSERT_EQ(player.HitTargetList.size(), 2U);
    EXPECT_EQ(player.HitTargetList[1].Get(), &b);
    // The same section plays again, now without the membership. The target list is emptied first,
    // as the two targets of the first round would otherwise hide whether anything was added.
    party.members.clear();
    player.HitTargetList.clear();
    player.LoadAction("SKILL");
    test.Step();
    EXPECT_TRUE(player.HitTargetList.empty()) << "no party member";
}

// A line, the roles its subject "Player" has, and what the party and the enemy port are told in
// turn. An empty list means that the port must not be called.
struct HitBodiesActorCase {
    const char* line;
    bool member;
    bool enemy;
    bool boss;
    std::vector<std::string> party;
    std::vector<std::string> enemies;
};

class ActionScriptHitBodiesActor : public ActionScriptHitBodiesTest,
                                   public testing::WithParamInterface<HitBodiesActorCase> {};

TEST_P(ActionScriptHitBodiesActor, DrivesTheActorItsSubjectCarries) {
    const HitBodiesActorCase& actor = GetParam();
    // The roles are set before Section, because the line plays at time 0 inside it.
    if (actor.member) party.members = {"Player"};
    if (actor.enemy) enemies.enemies = {"Player"};
    if (actor.boss) enemies.bosses = {"Player"};
    Section("A", std::string("0 self ") + actor.line + "\n", {});
    EXPECT_EQ(party.told, actor.party);
    EXPECT_EQ(enemies.told, actor.enemies);
}

// "pc_skill" acts for a member only. "buff" asks about member and boss separately, so a subject
// that is both gets both effects and a plain enemy gets none. "enemyui_bom" needs an enemy, and
// being a boss alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Actors, ActionScriptHitBodiesActor,
    testing::Values(HitBodiesActorCase{"pc_skill", true, false, false, {"skill Player"}, {}},
                    HitBodiesActorCase{"pc_skill", false, true, true, {}, {}},
                    HitBodiesActorCase{"buff", true, false, false, {"buff Player"}, {}},
                    HitBodiesActorCase{"buff", false, false, true, {}, {"boss buff Player"}},
                    HitBodiesActorCase{"buff", true, false, true, {"buff Player"}, {"boss buff Player"}},
                    HitBodiesActorCase{"buff", false, true, false, {}, {}},
                    HitBodiesActorCase{"enemyui_bom", false, true, false, {}, {"bom Player"}},
                    HitBodiesActorCase{"enemyui_bom", true, false, true, {}, {}}));

struct HitBodiesEffectIdCase {
    const char* text;
    int32_t id;
};

class ActionScriptHitBodiesEffectId : public ActionScriptHitBodiesTest,
                                      public testing::WithParamInterface<HitBodiesEffectIdCase> {};

// Every letter e is dropped, not just a leading one: "e00e7" becomes "007" and gives 7. Leading
// zeros do not change the base, so "e0031" is 31 and not the octal 25.
TEST_P(ActionScriptHitBodiesEffectId, DropsTheLettersEBeforeReadingTheNumber) {
    enemies.enemies = {"Player"};
    Section("A", std::string("0 self default_hit_effect ") + GetParam().text + "\n", {});
    EXPECT_EQ(enemies.effectIds.at("Player"), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Ids, ActionScriptHitBodiesEffectId,
                         testing::Values(HitBodiesEffectIdCase{"e31", 31}, HitBodiesEffectIdCase{"e0031", 31},
                                         HitBodiesEffectIdCase{"31", 31}, HitBodiesEffectIdCase{"e00e7", 7}));

// The line is the valid one from the cases above. What is missing is the role: "Player" is not
// among the enemies, so no id is set.
TEST_F(ActionScriptHitBodiesTest, ADefaultHitEffectNeedsAnEnemy) {
    Section("A", "0 self default_hit_effect e31\n", {});
    EXPECT_TRUE(enemies.effectIds.empty());
}

struct HitBodiesPrismCase {
    const char* count;
    bool box;
    std::optional<int32_t> told;
};

class ActionScriptHitBodiesPrism : public ActionScriptHitBodiesTest,
                                   public testing::WithParamInterface<HitBodiesPrismCase> {};

// The box is looked up for "Player", the object that plays the script, and not for "gem", the
// object that becomes the prism. The line waits until 0.5 s so that gem can first be put into the
// loops and the delete pool.
TEST_P(ActionScriptHitBodiesPrism, TurnsTheObjectIntoAPrismTheScriptForgets) {
    if (GetParam().box) enemies.boxes = {"Player"};
    engine::Object& gem = test.Create("gem");
    TvActionScript& player =
        Section("A", std::string("0.5 gem treasure_prism ") + GetParam().count + "\n", {}, {&gem});
    player.Loops.emplace_back(gem);
    player.DeletePool().emplace_back(gem);
    StepTo(player, 0.75f);
    ASSERT_TRUE(field.prisms.contains("gem"));
    EXPECT_EQ(field.prisms.at("gem"), GetParam().told);
    // Once the prism is made, the script must let go of the object in all three places: the
    // dictionary, the loops and the delete pool.
    EXPECT_EQ(player.GetObjInDict("gem"), nullptr);
    EXPECT_TRUE(player.Loops.empty());
    EXPECT_TRUE(player.DeletePool().empty());
}

// A count of 0 tells the field no count, even for a box. A count of 3 is passed on for an ordinary
// object, but for a box the port's drop count of 5 replaces it.
INSTANTIATE_TEST_SUITE_P(Counts, ActionScriptHitBodiesPrism,
                         testing::Values(HitBodiesPrismCase{"0", true, std::nullopt}, HitBodiesPrismCase{"3", false, 3},
                                         HitBodiesPrismCase{"3", true, 5}));

// "sprite" carries both marks, "lone" only a "Buff". The second line shows that a missing "Debuff"
// does not stop the word from moving the mark that is there.
TEST_F(ActionScriptHitBodiesTest, HitPosMovesTheBuffMarksToTheNewHitOffset) {
    engine::Object& sprite = test.Create("sprite");
    sprite.AddComponent<CharacterBodyImage>();
    engine::Object& buff = sprite.CreateChild("Buff");
    engine::Object& debuff = sprite.CreateChild("Debuff");
    engine::Object& lone = test.Create("lone");
    lone.AddComponent<CharacterBodyImage>();
    engine::Object& loneBuff = lone.CreateChild("Buff");
    Section("A", "0 sprite hit_pos 10 20\n0 lone hit_pos 3 4\n", {}, {&sprite, &lone});
    const engine::Vector3 offset = sprite.GetComponent<CharacterBodyImage>()->GetHitLocalOffset();
    EXPECT_EQ(offset.x, 10);
    EXPECT_EQ(offset.y, 20);
    EXPECT_EQ(buff.LocalPosition(), offset);
    EXPECT_EQ(debuff.LocalPosition(), offset);
    EXPECT_EQ(loneBuff.LocalPosition(), (engine::Vector3{3, 4, 0})) << "what exists moves";
}

TEST_F(ActionScriptHitBodiesTest, HitStateWordsSetThePlayersHitState) {
    TvActionScript& player = Section("A", "0 self hit_material EffectAdd\n0 self hit_span 3\n0 self no_target_effect true\n", {});
    EXPECT_EQ(player.m_HitMaterialName, "EffectAdd");
    EXPECT_EQ(player.m_HitSpan, 3);
    EXPECT_TRUE(player.m_NoTargetEffect);
}

// The first line creates "bat" under its subject and makes that subject the player's CreateRoot.
// The "prefab" line after it names no parent, yet its "box" lands under the boss too, so the order
// of the two lines matters.
TEST_F(ActionScriptHitBodiesTest, SetupSummonMakesTheSummonerTheCreationRoot) {
    engine::Object& summoner = test.Create("boss");
    TvActionScript& player = Section(
        "A", "0 boss setup_summon bat Prefabs/Pack_Summon bat 2\n0 boss prefab box Prefabs/Pack_Summon bat\n", {},
        {&summoner});
    engine::Object* bat = player.GetObjInDict("bat");
    ASSERT_NE(bat, nullptr);
    EXPECT_EQ(bat->Parent(), &summoner);
    EXPECT_EQ(player.CreateRoot.Get(), &summoner);
    ASSERT_NE(player.GetObjInDict("box"), nullptr);
    EXPECT_EQ(player.GetObjInDict("box")->Parent(), &summoner) << "later creations go under it too";
    EXPECT_EQ(enemies.told, std::vector<std::string>{"level " + bat->Name() + " 2"});
}

// The levels of the summons in their order, the level the port gives for the enemy, the calls
// expected, and how many log lines the two words write together.
struct HitBodiesSummonCase {
    std::vector<int32_t> levels;
    int32_t statusLevel;
    std::vector<std::string> told;
    int logged;
};

class ActionScriptHitBodiesSummon : public ActionScriptHitBodiesTest,
                                    public testing::WithParamInterface<HitBodiesSummonCase> {};

// "setup_levelup_script" looks for the level in its line, here 2, while "summon" looks for the
// level the port reports. Both pass on the index of the summon, not its level: with the levels 1,
// 2, 3 the level 2 is index 1.
TEST_P(ActionScriptHitBodiesSummon, TheSummonOfTheLevelActs) {
    enemies.summons["Player"] = GetParam().levels;
    enemies.statusLevel = GetParam().statusLevel;
    Section("A", "0 self setup_levelup_script LvUp 2\n0 self summon\n", {});
    EXPECT_EQ(enemies.told, GetParam().told);
    // The two phrases cover the singular and the plural message. Neither contains the other, so no
    // log line is counted twice.
    EXPECT_EQ(Logged("summon of level") + Logged("summons of level"), GetParam().logged) << logged;
}

// In 3, 2, 2 the level 2 occurs twice: the first match, index 1, acts and each word logs once.
// With no summons nothing acts and each word logs as well.
INSTANTIATE_TEST_SUITE_P(
    Levels, ActionScriptHitBodiesSummon,
    testing::Values(HitBodiesSummonCase{{1, 2, 3}, 2, {"levelup Player 1 LvUp", "summon Player 1"}, 0},
                    HitBodiesSummonCase{{1, 2}, 1, {"levelup Player 1 LvUp", "summon Player 0"}, 0},
                    HitBodiesSummonCase{{3, 2, 2}, 2, {"levelup Player 1 LvUp", "summon Player 1"}, 2},
                    HitBodiesSummonCase{{}, 1, {}, 2}));

class ActionScriptHitBodiesBadLine : public ActionScriptHitBodiesTest,
                                     public testing::WithParamInterface<const char*> {};

TEST_P(ActionScriptHitBodiesBadLine, LogsTheLineAndDoesNothing) {
    engine::Object& a = At("a", {});
    // "Player" is made an enemy and has a target, so a line that does nothing was stopped by its
    // bad parameter and not by a missing role or target.
    enemies.enemies = {"Player"};
    // Counts line breaks, that is log lines, so that whatever was logged while setting up does not
    // pass for the message of the bad line.
    const int before = Logged("\n");
    TvActionScript& player = Section("SKILL", std::string("0 self ") + GetParam() + "\n", {&a});
    EXPECT_GT(Logged("\n"), before);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(rules.hits, 0);
    // The span 1 and the flag false are the values of a fresh player. The prefab of "bat" does
    // exist, so its absence shows that the unreadable level keeps the summon from being created.
    EXPECT_EQ(player.m_HitSpan, 1);
    EXPECT_FALSE(player.m_NoTargetEffect);
    EXPECT_EQ(player.GetObjInDict("bat"), nullptr);
    EXPECT_TRUE(field.prisms.empty());
    EXPECT_TRUE(enemies.effectIds.empty());
    EXPECT_TRUE(enemies.told.empty());
}

// The lines have either a word where a number belongs or too few parameters, such as a scale with
// one number. A flag has to be true or false, so "yes" is refused.
INSTANTIATE_TEST_SUITE_P(Lines, ActionScriptHitBodiesBadLine,
                         testing::Values("hit effect_only e00001 x 0 1 1", "hit effect_only e00001 0 0 1",
                                         "hit effect_only e00001 0 0 1 1 wide",
                                         "hit effect_only_delay e00001 0 0 1 1 0.5 nine", "hit damage_performance",
                                         "hit_span two", "no_target_effect yes", "default_hit_effect ex",
                                         "treasure_prism many", "setup_summon bat Prefabs/Pack_Summon bat high",
                                         "setup_levelup_script LvUp"));

class ActionScriptHitBodiesIdleMode : public ActionScriptHitBodiesTest,
                                      public testing::WithParamInterface<const char*> {};

TEST_P(ActionScriptHitBodiesIdleMode, DoesNothing) {
    engine::Object& a = At("a", {});
    Section("SKILL", std::string("0 self ") + GetParam() + "\n", {&a});
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(rules.hits, 0);
    EXPECT_TRUE(enemies.told.empty());
}

// Modes the word does not act on. The capitals show that a mode's case matters, unlike that of a
// flag, where both "TRUE" and "true" are taken.
INSTANTIATE_TEST_SUITE_P(Modes, ActionScriptHitBodiesIdleMode,
                         testing::Values("hit damage", "hit", "hit EFFECT_ONLY e00001 0 0 1 1"));

}  // namespace
