/*
 * Feeds hand-written progress rows to a TutorialManager and checks what it derives from them: the
 * steps that are due, whether the tutorial has ended, whether its scene applies and whether the
 * back key is held. Rows begin as short words that StepRows turns into wire rows, and the
 * fixture's Manager hands them to a fresh component. Handing them over can also write a static
 * InputListener flag, which outlives a test, so the fixture resets it on both sides. The last
 * tests cover callbacks and GetTutorialSteps, whose answer follows the component's life.
 */
#include "settings/tutorial/TutorialManager.h"

#include "engine/Object.h"
#include "shell/InputListener.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

/// "id:done:active" words, one row each, in the order the server would send them.
net::wire::List<net::wire::TutorialProgress> StepRows(const std::string& words) {
    net::wire::List<net::wire::TutorialProgress> rows;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        // Splits at the first and the last colon, so a word needs both: "10:0:1" has them at 2 and
        // 4 and gives "10", "0" and "1". No number is parsed here, which lets an id such as "x"
        // reach the manager.
        const auto first = word.find(':'), second = word.rfind(':');
        rows.push_back({word.substr(0, first), word.substr(first + 1, second - first - 1), word.substr(second + 1)});
    }
    return rows;
}

net::wire::List<net::wire::DescriptionOfFunctionProgress> DescriptionRows(const std::string& words) {
    net::wire::List<net::wire::DescriptionOfFunctionProgress> rows;
    for (const net::wire::TutorialProgress& row : StepRows(words))
        rows.push_back({row.tutorial_id, row.done, row.active_flag});
    return rows;
}

/// Every step up to `last` done, the rest undone; all active.
std::string DoneUpTo(int last) {
    std::string words;
    // DoneUpTo(2) gives "1:1:1 2:1:1 3:0:1" and so on up to "10:0:1"; 0 leaves all ten undone. The
    // trailing space is harmless because StepRows reads by whitespace.
    for (int step = 1; step <= 10; ++step) words += std::to_string(step) + (step <= last ? ":1:1 " : ":0:1 ");
    return words;
}

class TutorialManagerTest : public testing::Test {
protected:
    void SetUp() override { InputListener::Reset(); }
    void TearDown() override { InputListener::Reset(); }

    // Each call makes another object and does not destroy the earlier one, so a test with several
    // calls must ask the reference it got back.
    TutorialManager& Manager(const std::string& steps) {
        TutorialManager& made = runtime.Create("TutorialManager").AddComponent<TutorialManager>();
        made.SetActivetutorialList(StepRows(steps));
        return made;
    }

    testing_support::TestRuntime runtime;
};

struct DueCase {
    const char* name;
    std::string rows;
    std::vector<int> due;  ///< the steps IsPlayTutorial answers true for
};

class TutorialManagerDueSteps : public TutorialManagerTest, public testing::WithParamInterface<DueCase> {};

TEST_P(TutorialManagerDueSteps, AreTheOnesTheOrderingRuleLeaves) {
    TutorialManager& manager = Manager(GetParam().rows);
    std::vector<int> due;
    for (int step = 1; step <= 10; ++step)
        if (manager.IsPlayTutorial(static_cast<TutorialType>(step))) due.push_back(step);
    EXPECT_EQ(due, GetParam().due);
}

// A step is due when its row is present, undone and active and no earlier row is undone, except
// that step 1 does not hold back step 2. A missing row neither becomes due nor blocks: without row
// 2, step 3 is still due. Row 10 overrides this, so "1:0:1 10:1:1" leaves nothing due although
// step 1 is undone and active.
INSTANTIATE_TEST_SUITE_P(
    Rows, TutorialManagerDueSteps,
    testing::Values(DueCase{"FreshAccountPlaysTheStartAndTheOpening", DoneUpTo(0), {1, 2}},
                    DueCase{"OpeningInactiveLeavesTheStart", "1:0:1 2:0:0 3:0:1 10:0:1", {1}},
                    DueCase{"NextStepAfterTheOpening", DoneUpTo(2), {3}},
                    DueCase{"EarlierInactiveUndoneStepBlocksTheLaterOnes", "1:1:1 2:1:1 3:0:0 4:0:1 10:0:1", {}},
                    DueCase{"UndoneStepNineHoldsBackStepTen", DoneUpTo(8), {9}},
                    DueCase{"StepNineDoneMakesStepTenDue", DoneUpTo(9), {10}},
                    DueCase{"InactiveLastRowEndsTheTutorial", "1:0:1 2:0:1 10:0:0", {}},
                    DueCase{"DoneLastRowEndsTheTutorial", "1:0:1 10:1:1", {}},
                    DueCase{"AbsentRowsAreNeverDue", "1:1:1 3:0:1 10:0:1", {3}},
                    DueCase{"RowWithoutAnIntegerIdIsLeftOutOfTheRule", "x:0:1 1:1:1 2:1:1 3:0:1 10:0:1", {3}},
                    DueCase{"NoRowsAtAll", "", {}}),
    [](const testing::TestParamInfo<DueCase>& info) { return info.param.name; });

TEST_F(TutorialManagerTest, TheTutorialEndsWithTheLastRowDoneOrInactive) {
    EXPECT_TRUE(Manager("10:1:1").IsTutorialEnd());
    EXPECT_TRUE(Manager("10:0:0").IsTutorialEnd());
    EXPECT_FALSE(Manager("10:0:1").IsTutorialEnd());
    EXPECT_FALSE(Manager("1:1:1 9:1:1").IsTutorialEnd()) << "no row 10";
}

// DoneUpTo(n) leaves step n + 1 as the next one, so each argument is one below the step it tests:
// 5 stands for step 6 and 9 for step 10.
TEST_F(TutorialManagerTest, TheTutorialSceneIsLeftForTheGachaThePartyAndTheLastStep) {
    EXPECT_TRUE(Manager(DoneUpTo(0)).IsTutorialScene());
    EXPECT_TRUE(Manager(DoneUpTo(4)).IsTutorialScene());
    EXPECT_FALSE(Manager(DoneUpTo(5)).IsTutorialScene()) << "the gacha step";
    EXPECT_FALSE(Manager(DoneUpTo(6)).IsTutorialScene()) << "the party step";
    EXPECT_TRUE(Manager(DoneUpTo(7)).IsTutorialScene()) << "the second half of the episode";
    EXPECT_FALSE(Manager(DoneUpTo(9)).IsTutorialScene()) << "the last step";
    EXPECT_FALSE(Manager(DoneUpTo(10)).IsTutorialScene());
}

TEST_F(TutorialManagerTest, ADescriptionIsDueWhileItsRowIsUndoneAndActiveEvenBeforeTheTutorialEnds) {
    TutorialManager& manager = Manager(DoneUpTo(0));
    manager.SetDescriptionOfFunctionProgressList(DescriptionRows("3:0:1 6:1:1 8:0:0"));
    EXPECT_TRUE(manager.IsPlayDescriptionOfFunction(DescriptionOfFunctionType::TutorialDone));
    EXPECT_FALSE(manager.IsPlayDescriptionOfFunction(DescriptionOfFunctionType::PartyEnhance)) << "done";
    EXPECT_FALSE(manager.IsPlayDescriptionOfFunction(DescriptionOfFunctionType::BattleLoss)) << "inactive";
    EXPECT_FALSE(manager.IsPlayDescriptionOfFunction(DescriptionOfFunctionType::Alchemy)) << "absent";
}

// The returned managers are ignored because handing over the rows is what writes the flag. The
// order matters: the second call leaves it true, so the third shows that it is set back to false.
TEST_F(TutorialManagerTest, TheLoginRowsHoldTheBackKeyUntilStepEight) {
    Manager(DoneUpTo(7));
    EXPECT_FALSE(InputListener::m_AndroidBackButtonEndTutorial);
    Manager(DoneUpTo(8));
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndTutorial);
    Manager("1:0:1 10:0:1");
    EXPECT_FALSE(InputListener::m_AndroidBackButtonEndTutorial) << "no row 8 counts as undone";
}

TEST_F(TutorialManagerTest, TheLoginRowsOfAnEndedTutorialLeaveTheBackKeyAsItIs) {
    // Step 8 is done in these rows, which would turn the flag true if they were applied; starting
    // from false makes an unwanted write visible.
    InputListener::m_AndroidBackButtonEndTutorial = false;
    Manager(DoneUpTo(10));
    EXPECT_FALSE(InputListener::m_AndroidBackButtonEndTutorial);
}

TEST_F(TutorialManagerTest, PlayingAStepHereOnlyMarksItAndRunsNothing) {
    TutorialManager& manager = Manager(DoneUpTo(5));
    bool ran = false;
    manager.PlayTutorialLocal(TutorialType::TutorialGacha, [&] { ran = true; });
    EXPECT_FALSE(ran);
    // Step 6 was the due one, so step 7 can be due only if the call marked step 6 as done.
    EXPECT_TRUE(manager.IsPlayTutorial(TutorialType::TutorialParty));
}

// A step that waited for a window that can never come would leave the player on a screen that takes
// no input: without its window the tutorial goes on at once, its message lost (logged).
TEST_F(TutorialManagerTest, AMessageWindowThatCannotBeMadeRunsTheEndActionAtOnce) {
    TutorialManager& manager = Manager(DoneUpTo(0));
    int ended = 0;
    EXPECT_EQ(manager.OpenMessageWindowPopup(SystemMessageType::TutorialEnd, [&] { ++ended; }, false), nullptr)
        << "the test has no content bundles";
    EXPECT_EQ(ended, 1);
    // Further frames would reveal a second, deferred run of the end action.
    runtime.Step(5);
    EXPECT_EQ(ended, 1) << "once";
}

TEST_F(TutorialManagerTest, TheOneInstanceAnswersForTheTutorialUntilItGoes) {
    TutorialManager& manager = Manager(DoneUpTo(0));
    EXPECT_EQ(&GetTutorialSteps(), &manager);
    EXPECT_TRUE(GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialStart));
    runtime.runtime.Destroy(manager.GetObject());
    // Gives the destruction a frame to take effect before the lookup is repeated.
    runtime.Step();
    // Only the address is compared, since the manager is gone by now. The next check tells the two
    // apart as well: with no step done the manager would answer that the tutorial has not ended.
    EXPECT_NE(&GetTutorialSteps(), static_cast<TutorialSteps*>(&manager));
    EXPECT_TRUE(GetTutorialSteps().IsTutorialEnd()) << "the default answers again";
}

}  // namespace
