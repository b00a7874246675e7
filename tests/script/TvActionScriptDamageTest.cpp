/*
 * Drives the player's damage and hit effect calls directly and checks what reaches the battle
 * through recording ports. A hit asks the rules port for each target's damage and hands the result
 * to the enemy port; about a quarter of a second later the scheduler works out a total per target,
 * which goes to the HUD or, for a boss, back to the enemy port. The party port records when the
 * total pop-up flag rises and falls and keeps the burst damage that the finisher later draws from.
 * The fixture installs the ports before a player exists, and the tests advance time by stepping
 * the runtime.
 */
#include "script/TvActionScript.h"

#include "FighterStatus.h"
#include "PlayerFixture.h"

#include "engine/Object.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattleHudPort.h"
#include "script/BattlePartyPort.h"
#include "script/BattleRulesPort.h"
#include "script/CharaDamage.h"
#include "script/CharaFollowObject.h"
#include "shell/TutorialSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Empty hooks leave just what CharaDamage itself brings, above all the LockDied state that each
// recorded hit reads.
struct DamageReceiver final : CharaDamage {
    void TvStart() override {}
    void TvUpdate() override {}
    void TvDestroy() override {}
};

/// A skill hit deals 900 times its rate; the calls numbered in criticalCalls (from 1) come out critical.
struct DamageRules final : BattleRulesPort {
    struct Call {
        bool critical;
        bool last;
        float rate;
    };
    DamageData PcToEnemyDamage(const MasterCharaSkillActive*, const TemporaryBattleStatusBase&,
                               const TemporaryBattleStatusBase&, bool critical, bool lastAttack,
                               float rate) const override {
        // The call is stored before the size is read, so the first call has number 1 in
        // criticalCalls. The incoming flag is stored apart from the result, which lets a test see
        // whether the player remembered an earlier critical hit.
        calls.push_back({critical, lastAttack, rate});
        DamageData damage;
        damage.Damage = static_cast<int32_t>(900 * rate);
        damage.IsCritical = critical || criticalCalls.contains(static_cast<int>(calls.size()));
        return damage;
    }
    // The player must pass a base rate of 1 and a critical rate of 130 whatever the follow-up
    // attack itself holds; the attack's own rate is applied to the result afterwards. Only the
    // attribute is passed through, so it is recorded.
    DamageData BattleDamage(const TemporaryBattleStatusBase&, const CharaActionData& action,
                            const TemporaryBattleStatusBase&, bool random) const override {
        EXPECT_TRUE(random);
        EXPECT_EQ(action.BaseAttackRate, 1);
        EXPECT_EQ(action.CriticalRate, 130);
        attributes.push_back(action.ActionAttribute);
        DamageData damage;
        damage.Damage = battleDamage;
        return damage;
    }
    mutable std::vector<Call> calls;
    mutable std::vector<Attribute> attributes;
    std::set<int> criticalCalls;
    int32_t battleDamage = 100;
};

/// Hits as "name damage prism locked"; bosses are the objects given a receiver and a lane.
struct DamageEnemies final : BattleEnemyPort {
    std::shared_ptr<TemporaryBattleStatusBase> TargetStatus(const engine::Object& object) const override {
        const auto found = statuses.find(&object);
        return found == statuses.end() ? nullptr : found->second;
    }
    std::vector<engine::Ref<engine::Object>> getAllEnemyListInDeath() override { return all; }
    std::optional<int32_t> FirstBossHp() const override { return firstBossHp; }
    // The lane map decides what counts as a boss: an object with a receiver but no lane gives null
    // here and is treated as an ordinary enemy.
    CharaDamage* BossDamage(engine::Object& object) override {
        return lanes.contains(&object) ? object.GetComponent<CharaDamage>() : nullptr;
    }
    // Throws for an object without a lane, so a caller has to ask BossDamage first.
    BossDamageLine LineNo(const engine::Object& object) const override { return lanes.at(&object); }
    std::shared_ptr<TemporaryBattleStatusBase> BossPartsStatus(const engine::Object& object) const override {
        const auto found = parts.find(&object);
        return found == parts.end() ? nullptr : found->second;
    }
    void SetDamage(engine::Object& object, const DamageData& damage, bool dropPrism) override {
        Hit(object, damage, dropPrism);
    }
    void SetTotalDamage(engine::Object& object, const DamageData& damage) override {
        totals.push_back(object.Name() + " " + std::to_string(damage.Damage));
    }
    // Reuses a receiver that is already there, so repeated hits on one enemy do not pile up
    // components and the lock state stays on a single one.
    CharaDamage* AddEnemyDamage(engine::Object& object) override {
        auto* receiver = object.GetComponent<CharaDamage>();
        return receiver ? receiver : &object.AddComponent<DamageReceiver>();
    }
    void setDamage(engine::Object& object, const DamageData& damage, bool dropPrism) override {
        Hit(object, damage, dropPrism);
    }
    // Both damage setters, which differ only in the case of their first letter, end up here, so
    // hits keeps one common order. The lock is read at the moment of the hit: "a 300 prism locked"
    // means that it was already set when the damage arrived.
    void Hit(const engine::Object& object, const DamageData& damage, bool dropPrism) {
        const auto* receiver = object.GetComponent<CharaDamage>();
        hits.push_back(object.Name() + " " + std::to_string(damage.Damage) + (dropPrism ? " prism" : " -") +
                       (receiver && receiver->LockDied() ? " locked" : " -"));
        critical.push_back(damage.IsCritical);
    }
    // The maps are keyed by address, so objects with the same name stay distinct. An enemy missing
    // from statuses or parts has a null status.
    std::map<const engine::Object*, std::shared_ptr<TemporaryBattleStatusBase>> statuses;
    std::map<const engine::Object*, BossDamageLine> lanes;
    std::map<const engine::Object*, std::shared_ptr<TemporaryBattleStatusBase>> parts;
    std::vector<engine::Ref<engine::Object>> all;
    std::optional<int32_t> firstBossHp;
    std::vector<std::string> hits;
    std::vector<bool> critical;
    std::vector<std::string> totals;
};

// Every member shares one status. The start and end calls go into one list, so their order
// relative to each other can be checked as well as their number.
struct DamageParty final : BattlePartyPort {
    std::shared_ptr<TemporaryBattleStatusBase> MemberStatus(const engine::Object&) const override { return member; }
    void StartTotalPopup(engine::Object& object) override { told.push_back("start " + object.Name()); }
    void EndTotalPopup(engine::Object& object) override { told.push_back("end " + object.Name()); }
    int32_t LastBurstDamage() const override { return lastBurst; }
    void SetLastBurstDamage(int32_t damage) override { lastBurst = damage; }
    std::shared_ptr<TemporaryBattleStatusBase> member = std::make_shared<script_test::FighterStatus>(500, 1000000);
    std::vector<std::string> told;
    int32_t lastBurst = 0;
};

struct DamageHud final : BattleHudPort {
    void SetDamageOffset(engine::Object& object, engine::Vector3 point) override { offsets[object.Name()] = point; }
    void Miss(engine::Object& object) override { shown.push_back("miss " + object.Name()); }
    void Total(engine::Object& object, const DamageData& damage) override {
        shown.push_back("total " + object.Name() + " " + std::to_string(damage.Damage) +
                        (damage.IsCritical ? " critical" : ""));
    }
    std::map<std::string, engine::Vector3> offsets;
    std::vector<std::string> shown;
};

// Nothing is created here; the arguments are kept so that a test can compare them. Each target is
// dereferenced, so the caller has to leave out entries whose object is destroyed.
struct DamageField final : BattleFieldPort {
    void CreateEffectDelay(const std::vector<engine::Ref<engine::Object>>& targets, bool noTargetEffect,
                           const HitEffectData& settings, const HitTransromData& placement, engine::Object& actor,
                           float delay, engine::Object* root, float time) override {
        for (const auto& target : targets) names.push_back(target->Name());
        flag = noTargetEffect;
        this->settings = settings;
        this->placement = placement;
        this->actor = actor.Name();
        this->delay = delay;
        this->root = root;
        this->time = time;
    }
    std::vector<std::string> names;
    bool flag = false;
    HitEffectData settings;
    HitTransromData placement;
    std::string actor;
    float delay = 0;
    engine::Object* root = nullptr;
    float time = 0;
};

struct DamageTutorial final : TutorialSteps {
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

/// Three "damage_performance" lines in "SKILL", due long after each test has ended so that only the
/// tests' own calls hit; "ATK" and "SKILL2" without attack lines.
constexpr const char* DamageScript =
    "[SKILL]\n100 self hit damage_performance 0\n100 self hit damage_performance 0\n100 self hit damage_performance 0\n"
    "[SKILL2]\n0 self play_se a\n[ATK]\n0 self play_se a\n[OTHER]\n0 self play_se a\n";

// The ports are members of the fixture, so they outlive the player calls of a test, and TearDown
// takes the rules, enemy, party and HUD ports out before they die. The canvas is where the total
// and miss objects appear.
struct TvActionScriptDamageTest : script_test::PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        SetBattleRulesPort(&rules);
        SetBattleEnemyPort(&enemies);
        SetBattlePartyPort(&party);
        SetBattleHudPort(&hud);
        SetBattleFieldPort(&field);
        test.Create("Effects");
        canvas = &test.Create("CanvasBeforeUI");
    }
    void TearDown() override {
        SetBattleRulesPort(nullptr);
        SetBattleEnemyPort(nullptr);
        SetBattlePartyPort(nullptr);
        SetBattleHudPort(nullptr);
        // The finisher test installs a tutorial that is local to its body, so the pointer must not
        // stay set for the next test.
        SetTutorialSteps(nullptr);
        PlayerFixture::TearDown();
    }
    /// An enemy of the HP at the position.
    engine::Object& Enemy(const std::string& name, int32_t hp = 1000, engine::Vector3 position = {}) {
        engine::Object& enemy = test.Create(name);
        enemy.SetLocalPosition(position);
        enemies.statuses[&enemy] = std::make_shared<script_test::FighterStatus>(hp, 1000000);
        return enemy;
    }
    /// A boss receiver of the lane, with a part status of the HP when given.
    engine::Object& Boss(const std::string& name, BossDamageLine lane, std::optional<int32_t> partHp) {
        engine::Object& boss = Enemy(name);
        boss.AddComponent<DamageReceiver>();
        enemies.lanes[&boss] = lane;
        if (partHp) enemies.parts[&boss] = std::make_shared<script_test::FighterStatus>(*partHp, 1000000);
        return boss;
    }
    // Targets are held as references that notice destruction, so a test may destroy one afterwards
    // and leave a dead entry in the list. Without a self, the party port is told the name
    // "Player".
    TvActionScript& Skill(const std::string& tag, std::vector<engine::Object*> targets, engine::Object* self = nullptr) {
        TvActionScript& player = Player(DamageScript, self);
        player.LoadAction(tag);
        for (engine::Object* target : targets) player.HitTargetList.emplace_back(target);
        return player;
    }
    /// Steps until the scheduler has played what falls due within the seconds from now.
    void StepSeconds(float seconds) {
        const float until = scheduler->AnimationTime() + seconds;
        while (scheduler->AnimationTime() < until) test.Step();
        // Reaching the time is not enough, as work due exactly then is still to be played; the
        // extra step plays it. Waits that are no multiple of the step, such as 0.6, run a little
        // long.
        test.Step();
    }

    DamageRules rules;
    DamageEnemies enemies;
    DamageParty party;
    DamageHud hud;
    DamageField field;
    engine::Object* canvas = nullptr;
};

// Each of the three hits asks once per live target, a then b, which makes six calls at a third of
// the rate: 900 / 3 = 300. Only the calls of the third hit, numbers 4 and 5 from zero, are flagged
// as last. The totals are not summed from the hits but asked for anew at the full rate, one per
// live target.
TEST_F(TvActionScriptDamageTest, AThreeHitSkillSharesItsDamageAndTotalsAfterTheLastHit) {
    engine::Object& a = Enemy("a");
    engine::Object& b = Enemy("b");
    engine::Object& gone = Enemy("gone");
    TvActionScript& player = Skill("SKILL", {&a, &gone, &b});
    test.runtime.DestroyImmediate(gone);
    party.lastBurst = 7;
    ASSERT_EQ(player.AttackCount(), 3);
    for (int hit = 0; hit < 3; ++hit) player.TargetDamagePerformance(0);
    ASSERT_EQ(rules.calls.size(), 6U);
    for (std::size_t call = 0; call < 6; ++call) {
        EXPECT_FLOAT_EQ(rules.calls[call].rate, 1.0f / 3);
        EXPECT_EQ(rules.calls[call].last, call >= 4) << call;
    }
    EXPECT_EQ(enemies.hits, (std::vector<std::string>{"a 300 prism locked", "b 300 prism locked", "a 300 prism locked",
                                                       "b 300 prism locked", "a 300 prism locked", "b 300 prism locked"}));
    // Three hits raise the flag once; each of the two totals then raises it again and lowers it
    // when its pop-up goes, which gives the three starts and two ends at the bottom.
    EXPECT_EQ(party.told, std::vector<std::string>{"start Player"});
    test.Step(2);
    EXPECT_EQ(rules.calls.size(), 6U) << "the scheduler's passes at 0 and 0.125 s";
    test.Step();
    ASSERT_EQ(rules.calls.size(), 8U) << "its pass at 0.25 s";
    EXPECT_FLOAT_EQ(rules.calls[7].rate, 1);
    EXPECT_FALSE(rules.calls[7].last);
    EXPECT_EQ(hud.shown, (std::vector<std::string>{"total total 900", "total total 900"}));
    // Two totals of 900 make 1800, divided by the three entries of the target list: 600 on top of
    // the 7 already there. The burst damage adds up over skills and is not replaced.
    EXPECT_EQ(party.lastBurst, 7 + 1800 / 3) << "the destroyed entry counts in the divisor";
    engine::Object* total = canvas->Find("total");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->LocalScale(), (engine::Vector3{0.8f, 0.8f, 1}));
    StepSeconds(0.6f);
    EXPECT_EQ(canvas->Find("total"), nullptr) << "the pop-ups go after 0.6 s";
    EXPECT_EQ(party.told, (std::vector<std::string>{"start Player", "start Player", "start Player", "end Player",
                                                    "end Player"}));
}

// The second call comes out critical although it was not asked to be. From then on the player asks
// for critical itself, in the third hit and in the fourth call, which is the total.
TEST_F(TvActionScriptDamageTest, OneCriticalHitMakesTheLaterHitsAndTheTotalCritical) {
    engine::Object& a = Enemy("a");
    TvActionScript& player = Skill("SKILL", {&a});
    rules.criticalCalls = {2};
    for (int hit = 0; hit < 3; ++hit) player.TargetDamagePerformance(0);
    StepSeconds(0.25f);
    ASSERT_EQ(rules.calls.size(), 4U);
    EXPECT_EQ(std::vector<bool>({rules.calls[0].critical, rules.calls[1].critical, rules.calls[2].critical,
                                 rules.calls[3].critical}),
              std::vector<bool>({false, false, true, true}));
    EXPECT_EQ(enemies.critical, std::vector<bool>({false, true, true}));
    EXPECT_EQ(hud.shown, std::vector<std::string>{"total total 900 critical"});
}

// With no attack lines there is no count to divide by, so a single hit takes the full rate of 1
// and is the last one.
TEST_F(TvActionScriptDamageTest, AHitOfASectionWithoutAttackLinesDealsTheWholeSkillAsTheLast) {
    engine::Object& a = Enemy("a");
    TvActionScript& player = Skill("OTHER", {&a});
    player.TargetDamagePerformance(0);
    ASSERT_EQ(rules.calls.size(), 1U);
    EXPECT_FLOAT_EQ(rules.calls[0].rate, 1);
    EXPECT_TRUE(rules.calls[0].last);
    StepSeconds(0.25f);
    EXPECT_EQ(hud.shown, std::vector<std::string>{"total total 900"});
}

// A boss's hit drops no prism, and its total goes to SetTotalDamage, so the HUD shows nothing. The
// flag still stays up for the 0.6 s that a pop-up would last.
TEST_F(TvActionScriptDamageTest, ABossShowsItsOwnTotalAndTheFlagFallsLater) {
    engine::Object& boss = Boss("boss", BossDamageLine::MAIN, std::nullopt);
    TvActionScript& player = Skill("OTHER", {&boss});
    player.TargetDamagePerformance(0);
    EXPECT_EQ(enemies.hits, std::vector<std::string>{"boss 900 - locked"});
    StepSeconds(0.25f);
    EXPECT_EQ(enemies.totals, std::vector<std::string>{"boss 900"});
    EXPECT_TRUE(hud.shown.empty());
    EXPECT_EQ(party.told.back(), "start Player");
    StepSeconds(0.6f);
    EXPECT_EQ(party.told.back(), "end Player");
}

// After the hit the player loads another section and is destroyed, both before the total is due.
// The total must therefore not depend on the player: it still shows 900, lowers the flag exactly
// once and removes its pop-up.
TEST_F(TvActionScriptDamageTest, TotalsPlayOnAfterThePlayerIsGone) {
    engine::Object& member = test.Create("member");
    engine::Object& a = Enemy("a");
    TvActionScript& player = Skill("OTHER", {&a}, &member);
    player.TargetDamagePerformance(0);
    player.LoadAction("SKILL");
    test.runtime.Destroy(player.GetObject());
    StepSeconds(0.25f);
    EXPECT_EQ(hud.shown, std::vector<std::string>{"total total 900"});
    StepSeconds(0.6f);
    EXPECT_EQ(std::count(party.told.begin(), party.told.end(), "end member"), 1);
    EXPECT_EQ(canvas->Find("total"), nullptr);
}

// The target dies between the hit and its total. No pop-up is left to wait for, so the flag falls
// in the same pass and not 0.6 s later; otherwise it would stay up.
TEST_F(TvActionScriptDamageTest, TotalsWithoutALiveTargetLowerTheFlagAtOnce) {
    engine::Object& gone = Enemy("gone");
    TvActionScript& player = Skill("OTHER", {&gone});
    player.TargetDamagePerformance(0);
    test.runtime.DestroyImmediate(gone);
    StepSeconds(0.25f);
    EXPECT_EQ(party.told, (std::vector<std::string>{"start Player", "end Player"}));
    player.HitTargetList.clear();
    player.TargetDamageTotal(nullptr);
    EXPECT_EQ(party.told.back(), "end Player");
}

struct DamageMissCase {
    const char* tag;
    bool miss;
};

class TvActionScriptDamageMiss : public TvActionScriptDamageTest,
                                 public testing::WithParamInterface<DamageMissCase> {};

// The actor stands at x 10 and the miss appears 200 units ahead, at 210. The second call finds the
// "miss_skill" object and reuses it, so the HUD is told twice while the canvas keeps one child.
TEST_P(TvActionScriptDamageMiss, ShowsAMissAheadOfTheActorOnlyInSkills) {
    TvActionScript& player = Skill(GetParam().tag, {});
    player.GetObject().SetLocalPosition({10, 20, 0});
    player.TargetDamagePerformance(0);
    player.TargetDamagePerformance(0);
    if (!GetParam().miss) {
        EXPECT_TRUE(hud.shown.empty());
        return;
    }
    EXPECT_EQ(hud.shown, (std::vector<std::string>{"miss miss_skill", "miss miss_skill"}));
    EXPECT_EQ(hud.offsets.at("miss_skill"), (engine::Vector3{210, 20, 0}));
    ASSERT_NE(canvas->Find("miss_skill"), nullptr);
    EXPECT_EQ(canvas->ChildCount(), 1U) << "one object serves every miss";
}

// The section's tag decides, not its attack lines: "SKILL2" has none and still shows a miss, while
// "ATK" shows nothing.
INSTANTIATE_TEST_SUITE_P(Sections, TvActionScriptDamageMiss,
                         testing::Values(DamageMissCase{"SKILL2", true}, DamageMissCase{"SKILL", true},
                                         DamageMissCase{"ATK", false}));

struct DamageFinisherCase {
    int32_t lastBurst;
    bool tutorial;
    int32_t low;
    int32_t high;  // excluded
};

class TvActionScriptDamageFinisher : public TvActionScriptDamageTest,
                                     public testing::WithParamInterface<DamageFinisherCase> {};

TEST_P(TvActionScriptDamageFinisher, DrawsFromAThirdOfTheBurstDamage) {
    party.lastBurst = GetParam().lastBurst;
    enemies.firstBossHp = 5000;
    DamageTutorial tutorial;
    if (GetParam().tutorial) SetTutorialSteps(&tutorial);
    TvActionScript& player = Skill("OTHER", {});
    // The player has no hit targets of its own; the finisher takes its enemies from
    // getAllEnemyListInDeath. Forty of them give the random draw room to leave the range if it
    // could.
    for (int i = 0; i < 40; ++i) enemies.all.emplace_back(Enemy("e" + std::to_string(i)));
    player.OnFullBurstDamage();
    ASSERT_EQ(enemies.hits.size(), 40U);
    for (const std::string& hit : enemies.hits) {
        // stoi stops at the space after the number, so the prism and lock words need no cutting
        // off.
        const int32_t damage = std::stoi(hit.substr(hit.find(' ') + 1));
        EXPECT_GE(damage, GetParam().low) << hit;
        EXPECT_LT(damage, GetParam().high) << hit;
        EXPECT_NE(hit.find("prism locked"), std::string::npos) << hit;
    }
}

// A burst of 1000 has a third of 333, and hits may run from 349 to 381, about 1.05 to 1.15 times
// that. For 2 the integer third is 0, so each hit deals 0. In the tutorial without burst damage
// the draw starts from the first boss's HP of 5000 and adds less than 50.
INSTANTIATE_TEST_SUITE_P(Bursts, TvActionScriptDamageFinisher,
                         testing::Values(DamageFinisherCase{1000, false, 349, 382}, DamageFinisherCase{2, false, 0, 1},
                                         DamageFinisherCase{0, true, 5000, 5050}));

TEST_F(TvActionScriptDamageTest, TheFinisherSparesBrokenPartsButNeverTheMainBody) {
    party.lastBurst = 3000;
    TvActionScript& player = Skill("OTHER", {});
    engine::Object& gone = Enemy("gone");
    // A braced list is evaluated from left to right, so the bosses are created in the written
    // order, and the hits are expected in it. "broken" is spared for its part HP of 0, "bare"
    // because it has neither a lane position nor a part status, and "main" is hit although its
    // part HP is 0 too.
    for (engine::Object* target : {&Boss("main", BossDamageLine::MAIN, 0), &Boss("broken", BossDamageLine::PARTS_1, 0),
                                   &Boss("whole", BossDamageLine::PARTS_2, 10), &Boss("bare", BossDamageLine::None, {}),
                                   &gone})
        enemies.all.emplace_back(target);
    // Destroyed only after it was added, so the finisher meets a list entry that has lost its
    // object and must step over it.
    test.runtime.DestroyImmediate(gone);
    player.OnFullBurstDamage();
    ASSERT_EQ(enemies.hits.size(), 2U);
    EXPECT_EQ(enemies.hits[0].substr(0, 5), "main ");
    EXPECT_EQ(enemies.hits[1].substr(0, 6), "whole ");
    for (const std::string& hit : enemies.hits) EXPECT_NE(hit.find("- locked"), std::string::npos) << hit;
}

struct DamageFollowUpCase {
    float rate;
    int32_t damage;
    int32_t low;
    int32_t high;  // included
};

class TvActionScriptDamageFollowUp : public TvActionScriptDamageTest,
                                     public testing::WithParamInterface<DamageFollowUpCase> {};

// Two of the three targets are alive, so 30 rounds make 60 hits. If the draws are even and
// independent, the chance that one of the five bonus values never turns up is below one in a
// hundred thousand, which makes the check for all five dependable.
TEST_P(TvActionScriptDamageFollowUp, ScalesTheFormulaAndAddsOneToFive) {
    engine::Object& member = test.Create("member");
    engine::Object& a = Enemy("a");
    engine::Object& dead = Enemy("dead", 0);
    engine::Object& boss = Boss("boss", BossDamageLine::MAIN, std::nullopt);
    TvActionScript& player = Skill("OTHER", {&a, &dead, &boss}, &member);
    player.AdditionalAttack = CharaActionData{};
    player.AdditionalAttack->ActionAttribute = Attribute::Water;
    player.AdditionalAttack->BaseAttackRate = GetParam().rate;
    // Deliberately unlike the 130 that the rules port checks for, so the test fails if the
    // attack's own critical rate gets through to the formula.
    player.AdditionalAttack->CriticalRate = 999;
    rules.battleDamage = GetParam().damage;
    std::set<int32_t> seen;
    for (int round = 0; round < 30; ++round) player.AdditionalDamage();
    ASSERT_EQ(enemies.hits.size(), 60U) << "the dead target is skipped";
    for (const std::string& hit : enemies.hits) {
        const int32_t damage = std::stoi(hit.substr(hit.find(' ') + 1));
        EXPECT_GE(damage, GetParam().low) << hit;
        EXPECT_LE(damage, GetParam().high) << hit;
        EXPECT_NE(hit.find(" - -"), std::string::npos) << "no prism, no held death: " << hit;
        seen.insert(damage);
    }
    EXPECT_EQ(seen.size(), 5U);
    EXPECT_EQ(rules.attributes.front(), Attribute::Water);
}

// 100 at rate 1.5 gives 150, plus 1 to 5. 10 at 0.33 gives 3.3, which counts as 3, so the range is
// 4 to 8. A formula result of 0 still deals the bonus alone.
INSTANTIATE_TEST_SUITE_P(Rates, TvActionScriptDamageFollowUp,
                         testing::Values(DamageFollowUpCase{1.5f, 100, 151, 155}, DamageFollowUpCase{0.33f, 10, 4, 8},
                                         DamageFollowUpCase{1, 0, 1, 5}));

// AdditionalAttack starts out empty, and the call has to check that before it reads a rate from
// it.
TEST_F(TvActionScriptDamageTest, AFollowUpWithoutItsAttackDealsNothing) {
    engine::Object& a = Enemy("a");
    Skill("OTHER", {&a}, &test.Create("member")).AdditionalDamage();
    EXPECT_TRUE(enemies.hits.empty());
}

struct DamageReachCase {
    float dy;
    const char* tag;
    bool effect;
};

class TvActionScriptDamageReach : public TvActionScriptDamageTest,
                                  public testing::WithParamInterface<DamageReachCase> {};

// The actor stands at y 100 and the enemy at 100 plus dy, so only the height difference varies.
// The bound is inclusive both ways, 70 passes and 71 does not, and the 300 units between them in x
// do not count. "SKILL" ignores the reach, as its 200 shows.
TEST_P(TvActionScriptDamageReach, AttackEffectsReachSeventyUnits) {
    engine::Object& a = Enemy("a", 1000, {300, 100 + GetParam().dy, 0});
    TvActionScript& player = Skill(GetParam().tag, {&a});
    player.GetObject().SetLocalPosition({0, 100, 0});
    player.SetHitEffect("e00001", 0, 0, 1, 1, 0, 0, 0);
    EXPECT_EQ(player.GetObjInDict("pm_sys_hit1") != nullptr, GetParam().effect);
}

INSTANTIATE_TEST_SUITE_P(Reach, TvActionScriptDamageReach,
                         testing::Values(DamageReachCase{70, "ATK", true}, DamageReachCase{-70, "ATK", true},
                                         DamageReachCase{71, "ATK", false}, DamageReachCase{-71, "ATK", false},
                                         DamageReachCase{200, "SKILL", true}));

// The offsets are added to the target's position, 300 + 5 and 40 + 6, and z is kept. Equal lower
// and upper angles take the chance out of the rotation, so 30 is certain.
TEST_F(TvActionScriptDamageTest, HitEffectsSitOnTheHitPointAndFollowWhenAsked) {
    engine::Object& a = Enemy("a", 1000, {300, 40, 2});
    TvActionScript& player = Skill("SKILL", {&a});
    player.m_HitFollow = true;
    player.m_HitSpan = 3;
    player.SetHitEffect("e00001", 5, 6, 2, 3, 30, 30, 1);
    engine::Object* effect = player.GetObjInDict("pm_sys_hit1");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->LocalPosition(), (engine::Vector3{305, 46, 2}));
    EXPECT_EQ(effect->LocalScale(), (engine::Vector3{2, 3, 1}));
    EXPECT_NEAR(effect->LocalEulerZ(), 30, 1e-3);
    auto* follower = effect->GetComponent<CharaFollowObject>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Following(), &a);
    // The raw pointer would dangle once the effect is gone, whereas the reference turns false. The
    // two waits lie on either side of the effect's time of 1 s.
    const engine::Ref<engine::Object> held(effect);
    StepSeconds(0.75f);
    EXPECT_TRUE(held) << "a timed effect repeats until its time";
    StepSeconds(0.5f);
    EXPECT_FALSE(held);
}

// One counter serves all players, and an effect uses two numbers: 1 for its key and 2 for its
// scene name, so the other player's first effect is number 3. Tests that look up "pm_sys_hit1"
// need the counter to start afresh.
TEST_F(TvActionScriptDamageTest, EffectNamesCountAcrossPlayers) {
    engine::Object& a = Enemy("a");
    TvActionScript& first = Skill("SKILL", {&a});
    TvActionScript& second = Player(DamageScript, nullptr, "Other");
    second.LoadAction("SKILL");
    second.HitTargetList.emplace_back(&a);
    first.SetHitEffect("e00001", 0, 0, 1, 1, 0, 0, 0);
    second.SetHitEffect("e00001", 0, 0, 1, 1, 0, 0, 0);
    EXPECT_NE(first.GetObjInDict("pm_sys_hit1"), nullptr);
    EXPECT_EQ(second.GetObjInDict("pm_sys_hit1"), nullptr);
    EXPECT_NE(second.GetObjInDict("pm_sys_hit3"), nullptr) << "each effect also takes an index for its scene name";
}

// The effect lands 200 units ahead of the actor plus the offsets: 10 + 200 + 1 and 500 + 2. It is
// found under number 1 although it comes from the second call, so the refused first call used up
// no number.
TEST_F(TvActionScriptDamageTest, WithoutTargetsTheNoTargetEffectAppearsAheadOfTheActor) {
    TvActionScript& player = Skill("ATK", {});
    player.GetObject().SetLocalPosition({10, 500, 0});
    player.SetHitEffect("e00001", 1, 2, 1, 1, 0, 0, 0);
    EXPECT_EQ(player.GetObjInDict("pm_sys_hit1"), nullptr) << "off unless asked";
    player.m_NoTargetEffect = true;
    player.SetHitEffect("e00001", 1, 2, 1, 1, 0, 0, 0);
    engine::Object* effect = player.GetObjInDict("pm_sys_hit1");
    ASSERT_NE(effect, nullptr) << "the reach test does not apply";
    EXPECT_EQ(effect->LocalPosition(), (engine::Vector3{211, 502, 0}));
}

// The player's own part is to drop the destroyed target and to gather its m_Hit fields and the
// arguments into the two structures; the field port does the waiting, so no effect is expected on
// the player.
TEST_F(TvActionScriptDamageTest, DelayedHitEffectsGoToTheFieldWithTheLiveTargets) {
    engine::Object& a = Enemy("a");
    engine::Object& gone = Enemy("gone");
    engine::Object& b = Enemy("b");
    engine::Object& root = test.Create("root");
    TvActionScript& player = Skill("SKILL", {&a, &gone, &b});
    test.runtime.DestroyImmediate(gone);
    player.m_HitMaterialName = "NormalAdd";
    player.m_HitSpan = 2;
    player.m_NoTargetEffect = true;
    player.setHitEffectDelay("e00001", 1, 2, 3, 4, 0.5f, &root, 10, 20, 7, 8, 1.5f);
    EXPECT_EQ(field.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(field.flag);
    EXPECT_EQ(field.settings.EffectName, "e00001");
    EXPECT_EQ(field.settings.MaterialName, "NormalAdd");
    EXPECT_EQ(field.settings.Span, 2);
    EXPECT_EQ(field.placement.OffsetX, 1);
    EXPECT_EQ(field.placement.ScaleY, 4);
    EXPECT_EQ(field.placement.MaxAngle, 20);
    EXPECT_EQ(field.actor, "Player");
    EXPECT_EQ(field.delay, 0.5f);
    EXPECT_EQ(field.root, &root);
    EXPECT_EQ(field.time, 1.5f);
}

// The checks at 0.375 s and then 0.25 s later enclose the delay of 0.5 s, and a further second
// passes the end of its life of 1 s. The effect hangs under the given root and stands at the point
// plus the offsets, 100 + 1 and 50 + 2.
TEST_F(TvActionScriptDamageTest, ADelayedEffectAppearsAfterItsDelayAndGoesAfterItsLife) {
    engine::Object& root = test.Create("root");
    TvActionScript& player = Skill("SKILL", {});
    player.DelayEffect({100, 50, 3}, "e00001", 1, 2, 2, 2, 0.5f, "NormalAdd", true, 1, &root, 0, 0, 0, 0);
    StepSeconds(0.375f);
    EXPECT_EQ(player.GetObjInDict("pm_sys_hit1"), nullptr);
    StepSeconds(0.25f);
    engine::Object* effect = player.GetObjInDict("pm_sys_hit1");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), &root);
    EXPECT_EQ(effect->LocalPosition(), (engine::Vector3{101, 52, 3}));
    const engine::Ref<engine::Object> held(effect);
    StepSeconds(1);
    EXPECT_FALSE(held);
}

}  // namespace
