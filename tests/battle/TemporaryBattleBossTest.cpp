// A boss's status: its HP carved into parts, the routing of hits and heals, the stats that follow its
// action, its parts' stats, its skill rows, its summons, and a skill hit's HP rules on a boss.

#include "battle/rules/TemporaryBattleBoss.h"

#include "BattleCalcFixture.h"
#include "battle/rules/BattleCalc.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "content/MasterBossSkillActive.h"
#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Create looks the boss up by this id, so Row files its monster row under it; one id more, 701,
// stays free for the case of a missing row.
constexpr int32_t BossStatusId = 700;
// Joins a boss to its parts: the monster row carries it as ai_label and a part row belongs to the
// boss when its own label matches. A part filed under another text is left out of the list.
const std::string BossStatusLabel = "boss_status";

// One part row in short form. A share (ratio) is a percentage of the row's HP. Type 1 carves the
// share out of the body, type 2 gives it on top of the body, and type 0 gives the part no HP at
// all. The defaults of -1 for the stun chance and 0 for the attribute mean that the part answers
// with its boss's value.
struct BossStatusPart {
    int32_t hpType;
    int32_t ratio;
    int32_t lane = 1;
    int32_t stunProb = -1;
    int32_t attribute = 0;
    // Left empty, it is replaced by a running name such as "part1", since a row without a label is
    // not taken as a part.
    std::string label = "";
};

/// Corrections of a boss action: ratios and overrides.
struct BossStatusAction {
    // Percentages: 100 leaves damage as it is, 150 makes 150 out of 100.
    int32_t attackRatio = 100;
    int32_t defenseRatio = 100;
    // Unlike the three chances below, zero does not override here: both 0 and -1 keep the row's
    // hit chance, and a positive value replaces it.
    int32_t hit = 0;
    // For this and the two stun chances -1 keeps the row's value, while 0 is a real override that
    // brings the chance down to zero.
    int32_t critical = -1;
    int32_t stunAtk = -1;
    int32_t stun = -1;
    // Decides whether the defence ratio reaches the parts as well: of the values 1, 2 and 3 tried
    // below, 3 alone does so.
    int32_t target = 0;
    int32_t skill = 0;
};

/// One boss row of id 700 and its master rows as each test lays them; draws scripted, log lines kept.
struct BossStatusFixture : battle_calc::BattleCalcFixture {
    // Positional values in the constructor's order: after the HP come attack 300, defence 40, hit
    // 80 and critical 30, then the interval 1 to 2, prism 10, stun attack 25 and stun 15. The
    // attribute 1 reads back as Fire. Calling it twice leaves two rows of one id, and then Create
    // builds nothing.
    void Row(int32_t hp) {
        TemporaryMonsterBase row(BossStatusId, 1, "boss", 1, "b1", 1, BossStatusLabel, hp, 300, 40, 80, 30, 1, 2, 10,
                                 25, 15, 1, 0);
        TemporaryData::BattleData().monsterBaseList.push_back(row);
    }
    // Number and default name come from the list's size before the row is added, so the first part
    // is number 1 and "part1". Rows have to be in place before Create, which reads them while
    // building the boss.
    void Part(const BossStatusPart& part, const std::string& aiLabel = BossStatusLabel) {
        auto& list = MasterData::battleBossParts();
        const std::string label = part.label.empty() ? "part" + std::to_string(list.size() + 1) : part.label;
        list.push_back(std::make_shared<const MasterBossParts>(static_cast<int32_t>(list.size()) + 1, aiLabel, label,
                                                               part.attribute, "", "", "", "", part.lane, part.ratio,
                                                               part.hpType, 0, 100, 0, part.stunProb, 5.0f, 1));
    }
    // The action is handed over as an object and never entered into a master table; a test passes
    // it straight to SetCullentAction. The -1.0f pair at the end and the plain zeros are fixed for
    // all tests, the rest comes from the corrections given.
    std::shared_ptr<const MasterBossAction> Action(const BossStatusAction& corrections) {
        MasterBossAction::Texts texts;
        texts.ai_label = BossStatusLabel;
        texts.label = "act";
        const MasterBossAction::Corrections values{corrections.attackRatio, corrections.defenseRatio,
                                                   corrections.hit,         0,
                                                   corrections.critical,    corrections.stunAtk,
                                                   corrections.stun,        corrections.target,
                                                   -1.0f,                   -1.0f};
        return std::make_shared<const MasterBossAction>(1, texts, 0, 0, 0, MasterBossAction::Weights{}, 0,
                                                        corrections.skill, 0, values);
    }
    // Lays the monster row first, then the parts, then builds, because Create works from the
    // tables. A test that wants part rows of its own adds them before this call. The expectation
    // does not stop the test, so callers that go on to use the pointer may assert it again.
    std::shared_ptr<TemporaryBattleBoss> Boss(int32_t hp, const std::vector<BossStatusPart>& parts = {}) {
        Row(hp);
        for (const auto& part : parts) Part(part);
        auto boss = TemporaryBattleBoss::Create(BossStatusId);
        EXPECT_TRUE(boss);
        return boss;
    }

};

// Expected figures for one set of shares. The body is the row's HP less the type 1 shares, maxHp
// is the body plus those same shares, and total is maxHp plus the HP of all parts, so a carved
// share is counted in it twice.
struct BossSplitCase {
    const char* what;
    int32_t hp;
    std::vector<BossStatusPart> parts;
    std::vector<int32_t> partMax;
    int32_t body;
    int32_t maxHp;
    int32_t total;
};

class BossStatusSplit : public BossStatusFixture, public testing::WithParamInterface<BossSplitCase> {};

// For 10000 HP with shares of 20 (type 1), 50 (type 2) and 15 (type 1) the parts get 2000, 5000
// and 1500. The body keeps 10000 - 2000 - 1500 = 6500, the boss's maximum is 6500 + 3500 = 10000,
// and the total is 10000 + 8500 = 18500.
TEST_P(BossStatusSplit, PartsTakeTheirShareOfTheFullHp) {
    const auto boss = Boss(GetParam().hp, GetParam().parts);
    ASSERT_TRUE(boss);
    std::vector<int32_t> partMax, partHp;
    for (const auto& part : boss->GetPartsList()) {
        partMax.push_back(part->BaseMaxHp());
        partHp.push_back(part->Hp());
        // The part refers back to the very boss that built it; its borrowed stats are read through
        // this link.
        EXPECT_EQ(part->Owner(), boss.get());
    }
    EXPECT_EQ(partMax, GetParam().partMax);
    EXPECT_EQ(partHp, GetParam().partMax);
    EXPECT_EQ(boss->BodyHp(), GetParam().body);
    EXPECT_EQ(boss->BodyHpMax(), GetParam().body);
    EXPECT_EQ(boss->BaseMaxHp(), GetParam().maxHp);
    EXPECT_EQ(boss->Hp(), GetParam().maxHp);
    EXPECT_EQ(boss->AllPartsTotalMaxHp(), GetParam().total);
    // Called through the base type, Hp() answers the base record's own value, which stays zero:
    // the boss's Hp() hides it instead of overriding it. Code that holds a boss as a plain status
    // therefore must not read its HP this way.
    EXPECT_EQ(static_cast<const TemporaryBattleStatusBase&>(*boss).Hp(), 0);
    EXPECT_TRUE(boss->IsAlive());
}

// The truncating case: 33 percent of 999 is 329.67, so the part gets 329 and the body the
// remaining 670. Nothing is lost, since the body is found by subtraction. A type 0 part has zero
// HP from the start and takes nothing from the body, whatever its ratio says.
INSTANTIATE_TEST_SUITE_P(
    Shares, BossStatusSplit,
    testing::Values(BossSplitCase{"CarvedAndOwnParts", 10000, {{1, 20}, {2, 50}, {1, 15}}, {2000, 5000, 1500}, 6500,
                                  10000, 18500},
                    BossSplitCase{"SharesTruncate", 999, {{1, 33}}, {329}, 670, 999, 1328},
                    BossSplitCase{"NoParts", 800, {}, {}, 800, 800, 800},
                    BossSplitCase{"HpTypeZeroIsBrokenFromTheStart", 1000, {{0, 30}}, {0}, 1000, 1000, 1000}),
    testing_support::NameFromWhat{});

// Two of the four rows laid here become parts. The one filed under another boss and the one
// without a label are passed over, and neither takes HP from the body: 1000 - 200 - 200 leaves
// 600.
TEST_F(BossStatusFixture, BuildingLogsEveryPartAndTheTotals) {
    Part({1, 20, 1, -1, 0, "horn"});
    Part({1, 20, 1, -1, 0, ""}, "another_boss");
    Part({1, 20, 3, -1, 0, "skipped"});
    // Pushed by hand because Part would give an empty label a running name. Its 10 percent of type
    // 1 would bring the body down to 500 if the row were taken.
    MasterData::battleBossParts().push_back(std::make_shared<const MasterBossParts>(
        9, BossStatusLabel, "", 0, "", "", "", "", 1, 10, 1, 0, 100, 0, 0, 0.0f, 0));
    const auto boss = Boss(1000);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->GetPartsList().size(), 2u);
    // The logged total is the body plus the carved parts, 600 + 200 + 200. It is not the figure of
    // AllPartsTotalMaxHp, which adds the parts to the full HP.
    EXPECT_EQ(logged, "horn MaxHP:200\nskipped MaxHP:200\nbase MaxHp:600\ntotal MaxHP:1000\n");
}

// With two rows the id is ambiguous, with none there is nothing to build from. Both give an empty
// pointer and one log line naming the id and the number of rows found.
TEST_F(BossStatusFixture, AnIdWithoutExactlyOneRowBuildsNoBoss) {
    Row(1000);
    Row(1000);
    EXPECT_FALSE(TemporaryBattleBoss::Create(BossStatusId));
    EXPECT_FALSE(TemporaryBattleBoss::Create(BossStatusId + 1));
    EXPECT_EQ(logged,
              "boss 700: the monster base list has 2 rows of the id; no record is built\n"
              "boss 701: the monster base list has 0 rows of the id; no record is built\n");
}

// Damage takes the amount, the lane aimed at and a revive flag, and returns the lane that took the
// hit, 2 being the body. Without parts, lanes 1 and 3 fall through to the body as well.
TEST_F(BossStatusFixture, ABossWithoutPartsTakesEveryHitOnTheBodyUntilItIsAtZero) {
    const auto boss = Boss(800);
    EXPECT_EQ(boss->Damage(300, 1, false), 2);
    EXPECT_EQ(boss->Hp(), 500);
    EXPECT_EQ(boss->Damage(900, 3, false), 2);
    EXPECT_EQ(boss->Hp(), 0);
    EXPECT_FALSE(boss->IsAlive());
    // A negative amount is a heal. It is still reported as landing on the body, but a body at zero
    // is not raised by it without the revive flag.
    EXPECT_EQ(boss->Damage(-100, 2, false), 2);
    EXPECT_EQ(boss->Hp(), 0);
    EXPECT_EQ(boss->GetPartsInLine(1), nullptr);
}

// The parts get 200, 500 and 100. The second is of type 2, so only 300 is carved and the body
// keeps 700. It also shares lane 1 with the first part, which comes first in the list and is
// therefore the one the lane answers with.
TEST_F(BossStatusFixture, OnlyTheFirstPartOfALaneTakesItsHitsAndNothingPassesOn) {
    const auto boss = Boss(1000, {{1, 20, 1}, {2, 50, 1}, {1, 10, 3}});
    const auto& parts = boss->GetPartsList();
    EXPECT_EQ(boss->GetPartsInLine(1), parts[0].get());
    EXPECT_EQ(boss->GetPartsInLine(3), parts[2].get());
    // Of the 500 the part can absorb 200; the other 300 is dropped and not taken from the body or
    // the next part.
    EXPECT_EQ(boss->Damage(500, 1, false), 1);
    EXPECT_EQ(parts[0]->Hp(), 0);
    EXPECT_EQ(parts[1]->Hp(), 500);
    EXPECT_EQ(boss->BodyHp(), 700);
    // 700 of the body plus the 100 left in the carved lane 3 part. The type 2 part still has 500,
    // but that is not part of the boss's HP.
    EXPECT_EQ(boss->Hp(), 800);
    // The lane's first part is broken: its hits go to the body.
    EXPECT_EQ(boss->Damage(100, 1, false), 2);
    EXPECT_EQ(boss->BodyHp(), 600);
    EXPECT_EQ(parts[1]->Hp(), 500);
}

// Shares of 20 and 30 percent leave 500 for the body, so the first hit empties it exactly. The
// boss lives on as long as a carved part has HP, and a hit on the empty body is passed to such a
// part.
TEST_F(BossStatusFixture, ABodyAtZeroWithALivingCarvedPartIsAliveAndThePartTakesTheHit) {
    const auto boss = Boss(1000, {{1, 20, 1}, {1, 30, 3}});
    EXPECT_EQ(boss->Damage(500, 2, false), 2);
    EXPECT_EQ(boss->BodyHp(), 0);
    EXPECT_EQ(boss->Damage(200, 1, false), 1);
    EXPECT_TRUE(boss->IsAlive());
    EXPECT_EQ(boss->Hp(), 300);
    // Aimed at lane 2 but answered with 3: lane 1 is broken by now, so the living part in lane 3
    // takes the 50 and falls from 300 to 250.
    EXPECT_EQ(boss->Damage(50, 2, false), 3);
    EXPECT_EQ(boss->GetPartsList()[1]->Hp(), 250);
    EXPECT_EQ(boss->Damage(400, 2, false), 3);
    EXPECT_FALSE(boss->IsAlive());
    // Once no carved part lives there is nowhere to redirect to, so the hit is booked on the body
    // again and changes nothing.
    EXPECT_EQ(boss->Damage(10, 2, false), 2);
    EXPECT_EQ(boss->Hp(), 0);
}

// The part gets 200 and the body 800. The two hits break the part exactly and leave the body at
// 500, which gives room to see where a heal ends up.
TEST_F(BossStatusFixture, AHealOnABrokenPartHealsTheBodyWithoutAReviveAndThePartWithOne) {
    const auto boss = Boss(1000, {{1, 20, 1}});
    TemporaryBattleBossParts& part = *boss->GetPartsList()[0];
    boss->Damage(200, 1, false);
    boss->Damage(300, 2, false);
    ASSERT_EQ(part.Hp(), 0);
    ASSERT_EQ(boss->BodyHp(), 500);
    EXPECT_EQ(boss->Damage(-100, 1, false), 2);
    EXPECT_EQ(boss->BodyHp(), 600);
    EXPECT_EQ(part.Hp(), 0);
    // With the revive flag the broken part itself is healed. It stops at its maximum of 200, and
    // the 300 left over does not spill into the body.
    EXPECT_EQ(boss->Damage(-500, 1, true), 1);
    EXPECT_EQ(part.Hp(), 200);
    EXPECT_EQ(boss->BodyHp(), 600);
}

// The body's ceiling is its own share of 800, not the boss's 1000; otherwise a heal would add the
// part's 200 a second time to Hp().
TEST_F(BossStatusFixture, NoHealLiftsTheBodyBeyondItsOwnMaximum) {
    const auto boss = Boss(1000, {{1, 20, 1}});
    boss->Damage(100, 2, false);
    EXPECT_EQ(boss->Damage(-1000, 2, false), 2);
    EXPECT_EQ(boss->BodyHp(), 800);
    EXPECT_EQ(boss->Hp(), boss->BaseMaxHp());
    // SetHp writes the body alone and keeps it between 0 and its maximum. After -5 the boss still
    // reports 200, which is the untouched part.
    boss->SetHp(5000);
    EXPECT_EQ(boss->BodyHp(), 800);
    boss->SetHp(-5);
    EXPECT_EQ(boss->BodyHp(), 0);
    EXPECT_EQ(boss->Hp(), 200);
}

// Without an action the stats are the row's own. An action with default corrections changes none
// of them, one with zeros brings the three chances to 0, and taking the action away restores the
// row's values.
TEST_F(BossStatusFixture, TheBodysStatsFollowTheCurrentAction) {
    const auto boss = Boss(1000);
    EXPECT_EQ(boss->BaseCriticalProb(), 30);
    EXPECT_EQ(boss->BaseStunAtkProb(), 25);
    EXPECT_EQ(boss->BaseStunProb(), 15);
    EXPECT_EQ(boss->BaseHitProb(), 80);
    EXPECT_EQ(boss->BaseAvoidanceProb(), 0);
    EXPECT_EQ(boss->BaseAttack(), 300);
    EXPECT_EQ(boss->BaseDefense(), 40);
    EXPECT_EQ(boss->BaseAttribute(), Attribute::Fire);

    boss->SetCullentAction(Action({}));
    EXPECT_EQ(boss->BaseCriticalProb(), 30);
    EXPECT_EQ(boss->BaseStunAtkProb(), 25);
    EXPECT_EQ(boss->BaseStunProb(), 15);
    EXPECT_EQ(boss->BaseHitProb(), 80);
    BossStatusAction zero;
    zero.critical = 0;
    zero.stunAtk = 0;
    zero.stun = 0;
    // A negative hit correction counts as none, so the row's 80 stays although the other three
    // stats are overridden.
    zero.hit = -1;
    boss->SetCullentAction(Action(zero));
    EXPECT_EQ(boss->BaseCriticalProb(), 0);
    EXPECT_EQ(boss->BaseStunAtkProb(), 0);
    EXPECT_EQ(boss->BaseStunProb(), 0);
    EXPECT_EQ(boss->BaseHitProb(), 80);
    BossStatusAction sure;
    // The replacement is not cut at 100: base hit and final hit both read 120.
    sure.hit = 120;
    boss->SetCullentAction(Action(sure));
    EXPECT_EQ(boss->BaseHitProb(), 120);
    EXPECT_EQ(boss->Hit(), 120);
    boss->SetCullentAction(nullptr);
    EXPECT_EQ(boss->BaseHitProb(), 80);
}

// The ratios outlive the action: clearing it does not bring them back to 100, unlike the chances
// in the test above. Code that ends an action must reckon with the last ratios still applying to
// hits.
TEST_F(BossStatusFixture, TheDamageRatiosFollowTheLastActionAlsoAfterItEnds) {
    const auto boss = Boss(1000, {{1, 20, 1}});
    const TemporaryBattleBossParts& part = *boss->GetPartsList()[0];
    EXPECT_EQ(boss->AttackFixDamage(100), 100);
    EXPECT_EQ(boss->DefenseFixDamage(100), 100);
    for (const int32_t target : {1, 2, 3}) {
        BossStatusAction ratios;
        ratios.attackRatio = 150;
        ratios.defenseRatio = 55;
        ratios.target = target;
        boss->SetCullentAction(Action(ratios));
        boss->SetCullentAction(nullptr);
        EXPECT_EQ(boss->AttackFixDamage(100), 150);
        // An odd amount shows the rounding: 55 percent of 101 is 55.55, which is cut to 55.
        EXPECT_EQ(boss->DefenseFixDamage(101), 55);
        // The body takes the ratio for all three targets, the part for target 3 alone. The part's
        // attack side is left untouched by any of them.
        EXPECT_EQ(part.DefenseFixDamage(101), target == 3 ? 55 : 101) << "correction target " << target;
        EXPECT_EQ(part.AttackFixDamage(101), 101);
    }
}

// A part answers some stats with fixed values (attack 0, avoidance 0, critical 5, hit 1000) and
// takes others from the boss, such as defence 40. Stun chance and attribute come from its own row
// unless that row leaves them open.
TEST_F(BossStatusFixture, APartHasItsOwnFixedStatsAndTheBossesOthers) {
    const auto boss = Boss(1000, {{1, 20, 1, -1, 0}, {2, 20, 3, 0, 4}});
    const TemporaryBattleBossParts& plain = *boss->GetPartsList()[0];
    const TemporaryBattleBossParts& own = *boss->GetPartsList()[1];
    EXPECT_EQ(plain.BaseAttack(), 0);
    EXPECT_EQ(plain.BaseDefense(), 40);
    EXPECT_EQ(plain.BaseCriticalProb(), 5);
    EXPECT_EQ(plain.BaseAvoidanceProb(), 0);
    EXPECT_EQ(plain.Hit(), 1000);
    EXPECT_EQ(plain.BaseStunProb(), 15);
    // Zero is a value of its own and makes the part immune to the boss's 15; -1 is what asks for
    // the boss's chance.
    EXPECT_EQ(own.BaseStunProb(), 0);
    EXPECT_EQ(plain.BaseAttribute(), Attribute::Fire);
    EXPECT_EQ(own.BaseAttribute(), Attribute::Wind);
    EXPECT_EQ(plain.BaseStunAtkProb(), 25);
    BossStatusAction stunning;
    stunning.stunAtk = 60;
    boss->SetCullentAction(Action(stunning));
    // Read through the owner at the moment of asking, so the part follows the boss's current
    // action and not the 25 it answered before.
    EXPECT_EQ(plain.BaseStunAtkProb(), 60);
    EXPECT_TRUE(plain.BreakPartsSlotEffectList.empty());
    EXPECT_FALSE(plain.BreakPartsSlotList.has_value());
    EXPECT_EQ(plain.RepopCount, 0);
    EXPECT_EQ(plain.RepopTime, 0);
}

// The part can be held longer than its boss and does not keep the boss alive. Once the boss is
// gone, what came from its action goes too: stun attack falls from 60 back to the row's 25, and
// the defence ratio of 50 no longer halves the hit.
TEST_F(BossStatusFixture, APartOutlivingItsBossAnswersFromTheMonsterRow) {
    auto boss = Boss(1000, {{1, 20, 1}});
    BossStatusAction ratios;
    ratios.defenseRatio = 50;
    ratios.target = 3;
    ratios.stunAtk = 60;
    boss->SetCullentAction(Action(ratios));
    const std::shared_ptr<TemporaryBattleBossParts> part = boss->GetPartsList()[0];
    boss.reset();
    EXPECT_EQ(part->Owner(), nullptr);
    EXPECT_EQ(part->BaseStunAtkProb(), 25);
    EXPECT_EQ(part->DefenseFixDamage(100), 100);
}

// The lookup has two steps: the action's skill number finds a skill row, and that row's contents
// name the effect rows. Here skill 8 leads to effect 41, and the very same object comes back in
// the list.
TEST_F(BossStatusFixture, TheSkillRowsOfTheCurrentActionAndAMissingSkillGiveAnEmptyList) {
    const auto boss = Boss(1000);
    const auto effect = std::make_shared<const MasterBossOriginalSkillActive>(41, 1, 5.0f, 1, 0.5f, 0, 0.0f, 0, 0.0f,
                                                                              0, 0.0f, 0, 0.0f);
    MasterData::bossOriginalSkillActive().emplace(41, effect);
    MasterOriginalSkillContents::Contents contents{};
    contents[0] = 41;
    MasterData::bossSkillActive().emplace(8, std::make_shared<const MasterBossSkillActive>(8, contents));
    // No action has been set yet, so there is no skill to look up and the list is empty.
    EXPECT_TRUE(boss->BuffParamList().empty());
    BossStatusAction skilled;
    skilled.skill = 8;
    boss->SetCullentAction(Action(skilled));
    ASSERT_EQ(boss->BuffParamList().size(), 1u);
    EXPECT_EQ(boss->BuffParamList()[0], effect);
    EXPECT_EQ(boss->AttackBuffParamList().size(), 1u);
    skilled.skill = 9;
    boss->SetCullentAction(Action(skilled));
    // Building the boss has already written its HP totals, so the log is emptied to leave just the
    // line of this lookup.
    logged.clear();
    EXPECT_TRUE(boss->BuffParamList().empty());
    EXPECT_EQ(logged, "boss skill 9 is missing from the boss skill table; no effects\n");
    // A negative number also gives no effects, but it is not reported as a missing row.
    skilled.skill = -8;
    boss->SetCullentAction(Action(skilled));
    logged.clear();
    EXPECT_TRUE(boss->AttackBuffParamList().empty());
    EXPECT_EQ(logged, "");
}

TEST_F(BossStatusFixture, TheCancelMarkersPlaceIsKept) {
    const auto boss = Boss(1000);
    boss->SetActionCancelSlot("head");
    boss->SetActionCancelOffset({1, 2, 3});
    EXPECT_EQ(boss->ActionCancelSlot(), "head");
    EXPECT_EQ(boss->ActionCancelOffset(), (std::array<float, 3>{1, 2, 3}));
}

/// A Water party member of attack 100 at full hit points.
TemporaryBattleCharacter BossStatusAttacker() {
    MasterChara::Columns columns;
    columns.id = 10003;
    columns.attribute = Attribute::Water;
    // The member carries its id and no attribute; Water is found through this row. Replacing any
    // earlier entry keeps the helper repeatable.
    MasterData::charaList().insert_or_assign(columns.id, std::make_shared<const MasterChara>(columns));
    TemporaryBattleCharacter member;
    member.m_MasterCharaId = columns.id;
    member.m_BaseAttack = 100;
    member.m_BaseMaxHp = 1000;
    member.SetHp(1000);
    return member;
}

// A carved part of 200 leaves 800 in the body, and the hit of 500 brings that to 300. With the
// part the boss stands at 500 of 1000, the half that both rules are worked out from.
TEST_F(BossStatusFixture, ASkillHitsEnemyHpRulesReadTheBossesOwnHp) {
    auto boss = Boss(1000, {{1, 20, 1}});
    boss->Damage(500, 2, false);
    ASSERT_EQ(boss->Hp(), 500);
    const TemporaryBattleCharacter member = BossStatusAttacker();
    // Both skills name effect row 1, and a later call replaces that row. The hit of one skill is
    // therefore reckoned before the next skill is made.
    const auto skillOf = [](EffectType code, float value) {
        MasterData::originalSkillActive().insert_or_assign(
            1, std::make_shared<const MasterOriginalSkillActive>(1, code, 10.0f, RangeType::Own, value,
                                                                 MasterOriginalSkillEffect::Conditions{}));
        MasterOriginalSkillContents::Contents contents{};
        contents[0] = 1;
        return std::make_shared<const MasterCharaSkillActive>(500, "Skill", 3, "", contents);
    };
    // At half HP the high rule of 4 gives 2.5 and the low rule of 5 gives 3.5 (read as no HP they would
    // give 1 and 5). Water on Fire adds a fifth, half the defence of 40 comes off, the spread halves.
    const auto high = skillOf(EffectType::DAMAGE_UP_NOW_ENEMY_HP_HIGH, 4);
    // For the high rule, 100 x 2.5 x 1.2 = 300, less 20 is 280, and half of that is 140, the lower
    // end of the draw. The low rule gives 100 x 3.5 x 1.2 = 420, less 20 is 400, halved to 200.
    // The scripted bounds fail the test if the calculation arrives at another range.
    draws.Int(140, 147, 140).Int(0, 100, 99);
    EXPECT_EQ(BattleCalc::PcToEnemyDamage(high.get(), member, *boss, false, false, 1).Damage, 140);
    const auto low = skillOf(EffectType::DAMAGE_UP_NOW_ENEMY_HP_LOW, 5);
    draws.Int(200, 210, 200).Int(0, 100, 99);
    EXPECT_EQ(BattleCalc::PcToEnemyDamage(low.get(), member, *boss, false, false, 1).Damage, 200);
}

}  // namespace
