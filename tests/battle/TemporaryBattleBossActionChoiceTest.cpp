/*
 * Checks how a boss picks its next action from weighted rows, its HP, its mode, its parts, the
 * usable panels and the summoned enemies still alive. A test adds its skills, parts and actions
 * first, then calls Boss(), then sets the state and asks Next() for the label chosen. Each entry
 * in draws gives the range a random draw should ask for and the number it hands back, so the range
 * also shows the total weight of the rows that were allowed. The text in logged shows which bad
 * data was reported while the choice went on.
 */
#include "BossChoiceFixture.h"

using namespace boss_choice;

struct ChoiceDraw {
    int32_t drawn;
    std::string chosen;
};

class TemporaryBattleBossOpening : public BossChoiceFixture, public testing::WithParamInterface<ChoiceDraw> {};

namespace {

/// The four bands' rows plus one row per one-time set, each alone in its column.
void BossChoiceBandRows(BossChoiceFixture& fixture) {
    // The weight columns run in order: opening, the four HP bands from the top down, then the half
    // and quarter one-time sets. A row with its only weight in the second column can thus be drawn
    // in the top band alone.
    fixture.Action({.label = "p00", .weights = Weights(0, 1, 0, 0, 0)});
    fixture.Action({.label = "p01", .weights = Weights(0, 0, 1, 0, 0)});
    fixture.Action({.label = "p02", .weights = Weights(0, 0, 0, 1, 0)});
    fixture.Action({.label = "p03", .weights = Weights(0, 0, 0, 0, 1)});
}

}  // namespace

// Without a previous action the opening column counts: 1 + 3 gives a draw from 0 up to, but not
// including, 4. The 5 in the second column of "light" must stay out of that total, or the range
// asked for would not end at 4.
TEST_P(TemporaryBattleBossOpening, OpeningWeightsOneAndThreeChooseByTheDraw) {
    Action({.label = "light", .weights = Weights(1, 5, 0, 0, 0)});
    Action({.label = "heavy", .weights = Weights(3, 0, 0, 0, 0)});
    Boss();
    draws.Int(0, 4, GetParam().drawn);
    EXPECT_EQ(Next(), GetParam().chosen);
}

// Draw 0 lies below the first running sum 1 and takes "light"; 1 and 3 are the lowest and highest
// draws that land on "heavy".
INSTANTIATE_TEST_SUITE_P(Draws, TemporaryBattleBossOpening,
                         testing::Values(ChoiceDraw{0, "light"}, ChoiceDraw{1, "heavy"}, ChoiceDraw{3, "heavy"}));

struct BandCase {
    int32_t hp;
    std::string chosen;
    // One-time choices the boss has counted after a single Next(); it stays 0 while HP is above
    // half.
    int32_t checkCount;
};

class TemporaryBattleBossBands : public BossChoiceFixture, public testing::WithParamInterface<BandCase> {};

TEST_P(TemporaryBattleBossBands, HpPicksTheBandOrTheFirstOneTimeSet) {
    BossChoiceBandRows(*this);
    Action({.label = "once", .weights = Weights(0, 0, 0, 0, 0, 1)});
    Boss().SetHp(GetParam().hp);
    // Each column holds a single row of weight 1, so the draw has a total of 1 whichever band or
    // set applies.
    draws.Int(0, 1, 0);
    // Passing a previous action makes this an ordinary choice and not the first one. The variable
    // keeps the row alive while Next() works with the raw pointer.
    const auto previous = boss->GetActionByLabel("p00");
    EXPECT_EQ(Next(previous.get()), GetParam().chosen);
    EXPECT_EQ(boss->ActionCheckCount(), GetParam().checkCount);
}

// The values sit in pairs around the edges: 751 is still in the top band and 750 already in the
// next, so an edge belongs to the band below it. At 500 the one-time row wins over "p02", the row
// of that band.
INSTANTIATE_TEST_SUITE_P(Edges, TemporaryBattleBossBands,
                         testing::Values(BandCase{1000, "p00", 0}, BandCase{751, "p00", 0}, BandCase{750, "p01", 0},
                                         BandCase{501, "p01", 0}, BandCase{500, "once", 1}, BandCase{1, "once", 1}));

// With no weight in the opening column, the first choice falls through to the band for the current
// HP instead of returning nothing.
TEST_F(BossChoiceFixture, WithoutAnOpeningActionTheFirstChoiceUsesTheTopBand) {
    BossChoiceBandRows(*this);
    Boss();
    draws.Int(0, 1, 0);
    EXPECT_EQ(Next(), "p00");
}

// An HP of 250 has passed both marks at once, yet the sets are used one per choice: half first,
// then quarter. IsCertainAction() stays true while a one-time choice is still due, and once the
// count is 2 the bottom band's "p03" follows.
TEST_F(BossChoiceFixture, OneTimeActionsComeAtHalfAndAtAQuarterAndAtMostTwice) {
    BossChoiceBandRows(*this);
    Action({.label = "half", .weights = Weights(0, 0, 0, 0, 0, 1, 0)});
    Action({.label = "quarter", .weights = Weights(0, 0, 0, 0, 0, 0, 1)});
    Boss().SetHp(250);
    const auto previous = boss->GetActionByLabel("p00");
    EXPECT_TRUE(boss->IsCertainAction());
    draws.Int(0, 1, 0).Int(0, 1, 0).Int(0, 1, 0);
    EXPECT_EQ(Next(previous.get()), "half");
    EXPECT_TRUE(boss->IsCertainAction());
    EXPECT_EQ(Next(previous.get()), "quarter");
    EXPECT_FALSE(boss->IsCertainAction());
    EXPECT_EQ(Next(previous.get()), "p03");
    EXPECT_EQ(boss->ActionCheckCount(), 2);
}

// No row has weight in the half set, so the first one-time choice already takes "quarter". That
// uses only one of the two counts, so the same row comes again before the bottom band gets its
// turn.
TEST_F(BossChoiceFixture, TheQuarterReachedFirstUsesTheSecondSetTwice) {
    BossChoiceBandRows(*this);
    Action({.label = "quarter", .weights = Weights(0, 0, 0, 0, 0, 0, 1)});
    Boss().SetHp(200);
    const auto previous = boss->GetActionByLabel("p00");
    draws.Int(0, 1, 0).Int(0, 1, 0).Int(0, 1, 0);
    EXPECT_EQ(Next(previous.get()), "quarter");
    EXPECT_EQ(Next(previous.get()), "quarter");
    EXPECT_EQ(Next(previous.get()), "p03");
    EXPECT_EQ(boss->ActionCheckCount(), 2);
}

// The row has weight in every column and HP is low enough for a one-time action, so only the panel
// count can stop it. With 5 panels the choice returns an empty label without a draw; 6 is the
// lowest count that allows an action.
TEST_F(BossChoiceFixture, FiveUsablePanelsAllowNothing) {
    Action({.label = "any", .weights = Weights(1, 1, 1, 1, 1, 1, 1)});
    Boss().SetHp(100);
    boss->ActivePanelCount = [] { return 5; };
    EXPECT_EQ(Next(), "");
    EXPECT_FALSE(boss->IsCertainAction());
    boss->ActivePanelCount = [] { return 6; };
    EXPECT_TRUE(boss->IsCertainAction());
}

// The walk follows a, b and c, and each blows one panel. From 9 panels 6 remain, which is enough,
// while from 8 only 5 remain and the first action is refused before it starts.
TEST_F(BossChoiceFixture, AnUnsetPanelCountCountsNineUsablePanels) {
    Skill(7, {{EffectType::PANEL_BLOW, 1}});
    Action({.label = "a", .act_sequence_action = "b", .skill_active_id = 7});
    Action({.label = "b", .act_sequence_action = "c", .skill_active_id = 7});
    Action({.label = "c", .skill_active_id = 7});
    Boss();
    EXPECT_TRUE(boss->IsPanelOK(*boss->GetActionByLabel("a")));
    boss->ActivePanelCount = [] { return 8; };
    EXPECT_FALSE(boss->IsPanelOK(*boss->GetActionByLabel("a")));
}

// Blows are added up along the chain. "both" and its follow-up would leave 7 - 2 = 5 panels and
// are refused; the other three chains contain one blow each and leave 6, wherever in the chain
// that blow comes.
TEST_F(BossChoiceFixture, SevenPanelsRefuseAnActionWhoseFollowUpAlsoBlowsAPanel) {
    Skill(7, {{EffectType::PANEL_BLOW, 1}});
    Action({.label = "both", .act_sequence_action = "second", .skill_active_id = 7});
    Action({.label = "second", .skill_active_id = 7});
    Action({.label = "first", .act_sequence_action = "calm", .skill_active_id = 7});
    Action({.label = "calm"});
    Action({.label = "lead", .act_sequence_action = "second"});
    Boss().ActivePanelCount = [] { return 7; };
    EXPECT_FALSE(boss->IsPanelOK(*boss->GetActionByLabel("both")));
    EXPECT_TRUE(boss->IsPanelOK(*boss->GetActionByLabel("second")));
    EXPECT_TRUE(boss->IsPanelOK(*boss->GetActionByLabel("first")));
    EXPECT_TRUE(boss->IsPanelOK(*boss->GetActionByLabel("lead")));
}

// The walk has to stop when it meets a label again, or "ping" and "pong" would lead to each other
// forever. Neither the loop nor the unknown label makes the action unusable; both are only logged.
TEST_F(BossChoiceFixture, ACyclicOrUnknownFollowUpEndsTheWalk) {
    Action({.label = "ping", .act_sequence_action = "pong", .weights = Weights(0, 1, 0, 0, 0)});
    Action({.label = "pong", .act_sequence_action = "ping"});
    Action({.label = "lost", .act_sequence_action = "nowhere"});
    Boss();
    EXPECT_TRUE(boss->IsPanelOK(*boss->GetActionByLabel("ping")));
    EXPECT_NE(logged.find("come back to \"ping\""), std::string::npos) << logged;
    EXPECT_TRUE(boss->IsPanelOK(*boss->GetActionByLabel("lost")));
    EXPECT_NE(logged.find("\"nowhere\" names 0 rows"), std::string::npos) << logged;
    draws.Int(0, 1, 0);
    EXPECT_EQ(Next(), "ping");
}

// "strike" has no weight, so it can come only as a follow-up. With the flag true it is taken
// without a draw; with false the follow-up is skipped and the weighted choice runs.
TEST_F(BossChoiceFixture, AFollowUpComesNextOnlyWhenCertain) {
    Action({.label = "wind", .act_sequence_action = "strike", .weights = Weights(0, 1, 0, 0, 0)});
    Action({.label = "strike"});
    Boss();
    const auto wind = boss->GetActionByLabel("wind");
    EXPECT_EQ(Next(wind.get(), true), "strike");
    draws.Int(0, 1, 0);
    EXPECT_EQ(Next(wind.get(), false), "wind");
}

// "strike" exists but belongs to another mode, so it is not in the list of allowed actions. The
// miss is logged and the weighted draw decides, which keeps the boss from being left without an
// action.
TEST_F(BossChoiceFixture, AFollowUpNotOnceAmongTheAllowedActionsLetsTheChoiceGoOn) {
    Action({.label = "wind", .act_sequence_action = "strike", .weights = Weights(0, 1, 0, 0, 0)});
    Action({.label = "strike", .mode = "angry"});
    Boss();
    draws.Int(0, 1, 0);
    EXPECT_EQ(Next(boss->GetActionByLabel("wind").get()), "wind");
    EXPECT_NE(logged.find("follow-up \"strike\" of \"wind\" is 0 times"), std::string::npos) << logged;
}

// "regrow" has no weight and can come only through the revive check. While 0.5 of the repop time
// remains, the draw covers just the opening weight 5 of "hit"; at 0 the revive is returned before
// any draw.
TEST_F(BossChoiceFixture, AReviveWaitsForItsTimeAndThenComesFirst) {
    Skill(8, {{EffectType::REVIVAL, 0}});
    Part("horn");
    Action({.label = "hit", .weights = Weights(5, 1, 1, 1, 1)});
    Action({.label = "regrow", .act_parts_00 = "horn", .skill_active_id = 8});
    Boss();
    PartOf("horn").SetHp(0);
    PartOf("horn").RepopTime = 0.5f;
    draws.Int(0, 5, 0);
    EXPECT_EQ(Next(), "hit");
    PartOf("horn").RepopTime = 0;
    EXPECT_EQ(Next(), "regrow");
}

struct RepopCase {
    int32_t limit;
    int32_t repopCount;
    bool revives;
};

class TemporaryBattleBossRepop : public BossChoiceFixture, public testing::WithParamInterface<RepopCase> {};

// The limit is compared inclusively: with a limit of 2 a count of 2 still revives and 3 does not,
// and a limit of 0 still allows the first revive. A limit of -1 means no limit, so even 40 passes.
TEST_P(TemporaryBattleBossRepop, TheLimitCountsComebacksMade) {
    Skill(8, {{EffectType::REVIVAL, 0}});
    Part("horn", GetParam().limit);
    Action({.label = "regrow", .act_parts_00 = "horn", .skill_active_id = 8});
    Boss();
    PartOf("horn").SetHp(0);
    PartOf("horn").RepopCount = GetParam().repopCount;
    EXPECT_EQ(boss->IsRevives(*boss->GetActionByLabel("regrow")), GetParam().revives);
}

INSTANTIATE_TEST_SUITE_P(Limits, TemporaryBattleBossRepop,
                         testing::Values(RepopCase{0, 0, true}, RepopCase{0, 1, false}, RepopCase{-1, 0, true},
                                         RepopCase{-1, 40, true}, RepopCase{2, 2, true}, RepopCase{2, 3, false}));

// The skill and the part label are both valid here; the revive is refused only because the part
// still has HP.
TEST_F(BossChoiceFixture, AReviveOfAStandingPartIsNotDue) {
    Skill(8, {{EffectType::REVIVAL, 0}});
    Part("horn");
    Action({.label = "regrow", .act_parts_00 = "horn", .skill_active_id = 8});
    Boss();
    EXPECT_FALSE(boss->IsRevives(*boss->GetActionByLabel("regrow")));
}

class TemporaryBattleBossSummon : public BossChoiceFixture, public testing::WithParamInterface<float> {};

// The effect value is rounded to a number, so 2.6 must act like 3. Cut down to 2, it would match
// row 31, which is alive, and "call" would already be dropped at the first choice.
TEST_P(TemporaryBattleBossSummon, ASummonIsDroppedWhileItsEnemyLives) {
    SummonRow(31, "boss_reinforce_2");
    SummonRow(33, "boss_reinforce_m3");
    SummonRow(34, "boss_reinforce_3");
    Skill(9, {{EffectType::REINFORCE_ENEMY_ID, GetParam()}});
    Action({.label = "call", .weights = Weights(0, 1, 0, 0, 0), .skill_active_id = 9});
    Action({.label = "hit", .weights = Weights(0, 1, 0, 0, 0)});
    Boss().CreateEnemy(31);
    boss->CreateEnemy(34);
    // A total of 2 shows that both rows are allowed. Once enemy 33 lives, the total falls to 1
    // because "call" leaves the list before the draw, and deleting 33 brings it back.
    draws.Int(0, 2, 0);
    EXPECT_EQ(Next(boss->GetActionByLabel("hit").get()), "call") << "only the first row of number 3 counts";
    boss->CreateEnemy(33);
    draws.Int(0, 1, 0);
    EXPECT_EQ(Next(boss->GetActionByLabel("hit").get()), "hit");
    boss->DeleteEnemy(33);
    draws.Int(0, 2, 0);
    EXPECT_EQ(Next(boss->GetActionByLabel("hit").get()), "call");
}

INSTANTIATE_TEST_SUITE_P(Values, TemporaryBattleBossSummon, testing::Values(3.0f, 2.6f));

// No monster row carries the number 5, so there is no enemy to look for. The answer is false,
// which leaves the summon allowed, and the missing row is logged.
TEST_F(BossChoiceFixture, ASummonWithoutItsMonsterRowCountsAsNotAlive) {
    Skill(9, {{EffectType::REINFORCE_ENEMY_ID, 5}});
    Action({.label = "call", .weights = Weights(0, 1, 0, 0, 0), .skill_active_id = 9});
    Boss().CreateEnemy(31);
    EXPECT_FALSE(boss->IsEnemyCreate(boss->GetActionByLabel("call")->BuffParamList()));
    EXPECT_NE(logged.find("no \"boss_reinforce_\" monster row"), std::string::npos) << logged;
}

// A skill id without a row counts as a skill with no effects, so the action can still be chosen.
TEST_F(BossChoiceFixture, AMissingSkillGivesNoEffectRows) {
    Action({.label = "odd", .weights = Weights(0, 1, 0, 0, 0), .skill_active_id = 77});
    Boss();
    draws.Int(0, 1, 0);
    EXPECT_EQ(Next(), "odd");
    EXPECT_NE(logged.find("boss skill 77 is missing"), std::string::npos) << logged;
}

struct PartsCase {
    int32_t exist;
    bool firstBroken;
    bool secondBroken;
    bool secondStunned;
    bool allowed;
};

class TemporaryBattleBossPartsExist : public BossChoiceFixture, public testing::WithParamInterface<PartsCase> {};

// Kind 0 wants both parts standing and unstunned, and kind 1 wants both broken. Kind 2 wants the
// first broken and the second standing and unstunned. Kind 5 passes even with the second part
// broken and stunned.
TEST_P(TemporaryBattleBossPartsExist, TheNamedPartsMustStandAsTheRowSays) {
    Part("arm");
    Part("leg");
    Action({.label = "act", .act_parts_exist = GetParam().exist, .act_parts_00 = "arm", .act_parts_01 = "leg"});
    Boss();
    if (GetParam().firstBroken) PartOf("arm").SetHp(0);
    if (GetParam().secondBroken) PartOf("leg").SetHp(0);
    PartOf("leg").SetIsStun(GetParam().secondStunned);
    EXPECT_EQ(boss->IsPartsExistAction(*boss->GetActionByLabel("act")), GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TemporaryBattleBossPartsExist,
    testing::Values(PartsCase{0, false, false, false, true}, PartsCase{0, false, false, true, false},
                    PartsCase{0, true, false, false, false}, PartsCase{1, true, true, false, true},
                    PartsCase{1, true, false, false, false}, PartsCase{2, true, false, true, false},
                    PartsCase{2, true, false, false, true}, PartsCase{2, false, false, false, false},
                    PartsCase{2, true, true, false, false}, PartsCase{5, false, true, true, true}));

// IsPartsExistAction() refuses a label that matches two parts as well as one that matches none.
// CheckParts() differs: a label without a part passes, and only the doubled "arm" fails.
TEST_F(BossChoiceFixture, APartLabelNamingNoSinglePartFailsItsTest) {
    Part("arm");
    Part("arm");
    Action({.label = "twice", .act_parts_exist = 0, .act_parts_00 = "arm"});
    Action({.label = "none", .act_parts_exist = 0, .act_parts_01 = "tail"});
    Boss();
    EXPECT_FALSE(boss->IsPartsExistAction(*boss->GetActionByLabel("twice")));
    EXPECT_FALSE(boss->IsPartsExistAction(*boss->GetActionByLabel("none")));
    EXPECT_TRUE(boss->CheckParts("tail"));
    EXPECT_TRUE(boss->CheckParts(""));
    EXPECT_FALSE(boss->CheckParts("arm"));
    EXPECT_NE(logged.find("\"arm\" names 2 parts"), std::string::npos) << logged;
}

TEST_F(BossChoiceFixture, CheckPartsWantsTheSinglePartStandingAndUnstunned) {
    Part("arm");
    Boss();
    EXPECT_TRUE(boss->CheckParts("arm"));
    PartOf("arm").SetIsStun(true);
    EXPECT_FALSE(boss->CheckParts("arm"));
    PartOf("arm").SetIsStun(false);
    PartOf("arm").SetHp(0);
    EXPECT_FALSE(boss->CheckParts("arm"));
}

// Both rows have weight 1 in the same column, so a total of 1 in each draw proves that the row of
// the other mode was left out.
TEST_F(BossChoiceFixture, ActionsOfAnotherModeAreNotAllowed) {
    Action({.label = "calm", .weights = Weights(0, 1, 0, 0, 0)});
    Action({.label = "rage", .mode = "angry", .weights = Weights(0, 1, 0, 0, 0)});
    Boss();
    draws.Int(0, 1, 0).Int(0, 1, 0);
    EXPECT_EQ(Next(boss->GetActionByLabel("calm").get()), "calm");
    boss->NextModeChange("angry");
    EXPECT_EQ(Next(boss->GetActionByLabel("calm").get()), "rage");
}

// A label must match exactly one row of this boss. Two matches give null and not the first of
// them, and the row added for "boss_b" is not found at all.
TEST_F(BossChoiceFixture, ALabelWithoutItsSingleRowGivesNone) {
    Action({.label = "twin"});
    Action({.label = "twin"});
    Action({.label = "other"}, "boss_b");
    Boss();
    EXPECT_EQ(boss->GetActionByLabel("twin"), nullptr);
    EXPECT_EQ(boss->GetActionByLabel("other"), nullptr);
    EXPECT_NE(logged.find("\"twin\" names 2"), std::string::npos) << logged;
}

// The draw is compared with the sum so far: for weights 2 and 3, draw 1 is below 2 and takes "a",
// while draw 2 is not below 2 but is below 5 and takes "b". A total of 0, or an empty list,
// returns null without drawing.
TEST_F(BossChoiceFixture, SelectActionWalksTheRunningSum) {
    Action({.label = "a"});
    Action({.label = "b"});
    Boss();
    const TemporaryBattleBoss::ActionList list{boss->GetActionByLabel("a"), boss->GetActionByLabel("b")};
    draws.Int(0, 5, 1).Int(0, 5, 2);
    EXPECT_EQ(boss->SelectAction({2, 3}, list)->label(), "a");
    EXPECT_EQ(boss->SelectAction({2, 3}, list)->label(), "b");
    EXPECT_EQ(boss->SelectAction({0, 0}, list), nullptr);
    EXPECT_EQ(boss->SelectAction({}, {}), nullptr);
}
