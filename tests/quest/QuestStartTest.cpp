// The start of the entry form's quest up to its request: the lineup of the quest started, with that
// quest's own guests whatever difficulty the form opened on, and the tutorial step played first.
#include "QuestEntryFormFixture.h"

#include "content/MasterGameConstant.h"
#include "content/MasterGuestUser.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestRecommended.h"
#include "net/request/NetworkIndicator.h"
#include "quest/entry/QuestEntryFormDifficultyButton.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/possession/SaveGuestUser.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryBattleData.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// The link between the two rows: the quest carries this number as its guest group and the guest
// user belongs to it. A quest with 0 there lends no guest.
constexpr int32_t QuestStartGuestGroup = 7;
constexpr int32_t QuestStartGuestChara = 9100;

class QuestStartTest : public quest_testing::QuestEntryFormFixture {
protected:
    /// Normal 111 and Hard 112 of the group; the one of that difficulty lends a guest.
    void TwoQuests(Difficulty withGuest) {
        // Both quests differ only in id, difficulty and guest group, so a change in the lineup can
        // only come from the guest.
        for (const auto& [id, difficulty] : {std::pair{111, Difficulty::Normal}, std::pair{112, Difficulty::Hard}}) {
            const int32_t guests = difficulty == withGuest ? QuestStartGuestGroup : 0;
            MasterData::quest().push_back(std::make_shared<MasterQuest>(id, GroupId, difficulty, 5, 0, 0, 0, 0, guests));
            MasterData::masterQuestRecommended().insert_or_assign(
                id, std::make_shared<MasterQuestRecommended>(id, id, 20, static_cast<int32_t>(Attribute::Fire)));
        }
        possession_rows::AddChara(QuestStartGuestChara);
        MasterData::guestUser().push_back(std::make_shared<MasterGuestUser>(
            1, QuestStartGuestGroup, QuestStartGuestChara, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        // The guest's awakening rates, which its record reads.
        for (const char* name : {"AWAKE_CHARA_BASE_RATE_1", "AWAKE_CHARA_BASE_RATE_2", "AWAKE_CHARA_BASE_RATE_3"})
            MasterData::gameConstant()[name] = std::make_shared<MasterGameConstant>(name, "0");
        // Comes after the guest, character and rate rows, which the guest's record is made from.
        SaveGuestUser::CreateSaveGuestUser();
        AddParties();
    }
    // Looks at the lineup kept in TemporaryData, the one the start uses. Places can be empty, so
    // each entry is tested before its owner is read.
    static bool LineupHasGuest() {
        const auto& lineup = TemporaryData::QuestData().SelectedParties();
        return std::any_of(lineup.begin(), lineup.end(),
                           [](const auto& entry) { return entry && entry->GetOwnner() == PartyOwner::Guest; });
    }
};

// withGuest names the quest that lends the guest; guestStarts says whether the guest is in the
// lineup once Hard has been started.
struct QuestStartLineupCase {
    const char* what;
    Difficulty withGuest;
    bool guestStarts;
    friend void PrintTo(const QuestStartLineupCase& c, std::ostream* os) { *os << c.what; }
};

class QuestStartLineup : public QuestStartTest, public testing::WithParamInterface<QuestStartLineupCase> {};

// Free_2 leaves its fourth place open for a guest; the form opens on Normal, the start is Hard's.
TEST_P(QuestStartLineup, IsTheStartedQuestsWithItsOwnGuests) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoQuests(GetParam().withGuest); }, PartyAttribute::Free_2));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    // Nothing is stored for the group, so the form opens on its easiest quest.
    ASSERT_EQ(form->SelectedQuest()->id(), 111);
    // This fixes the state before the switch. With the guest on Normal it is already in the lineup
    // and has to leave; with the guest on Hard it is absent and has to join.
    EXPECT_EQ(LineupHasGuest(), GetParam().withGuest == Difficulty::Normal) << "the lineup of the form's opening";
    // The buttons run from hardest to easiest, so index 0 is Hard, quest 112.
    QuestEntryFormDifficultyButton* hard = form->DifficultyButtons()[0].Get();
    form->OnDifficultyButtonClick(*hard);
    test.Step(10);
    ASSERT_EQ(form->SelectedQuest()->id(), 112);
    form->OnQuestStartButtonClick();
    // The battle data names the quest once the start has reached its request, which shows that the
    // lineup below belongs to 112 and not to the form's opening.
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 112);
    EXPECT_EQ(LineupHasGuest(), GetParam().guestStarts);
}

INSTANTIATE_TEST_SUITE_P(Guests, QuestStartLineup,
                         testing::Values(QuestStartLineupCase{"TheStartedQuestsGuestJoins", Difficulty::Hard, true},
                                         QuestStartLineupCase{"AnotherQuestsGuestStaysOut", Difficulty::Normal, false}),
                         testing_support::NameFromWhat{});

/// The tutorial's second half is under way; its report waits for the test.
class QuestStartTutorialSteps final : public TutorialSteps {
public:
    // Answers true for one step only, so a start that asked about another type would find no
    // tutorial running.
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::EpisodeSecondHarf; }
    // Keeps the end action instead of calling it. The step thus stays unfinished until the test
    // calls held, which leaves time to check that nothing has been sent.
    void PlayTutorial(TutorialType type, Action endAction, Action /*failureAction*/) override {
        played.push_back(type);
        held = std::move(endAction);
    }
    std::vector<TutorialType> played;
    Action held;
};

class QuestStartTutorialWait final : public TutorialWait {
public:
    void Release() override { ++released; }
    // Counted rather than flagged, so a second release would show.
    int released = 0;
};

class QuestStartInTheTutorial : public QuestStartTest {
protected:
    // The fakes are members of the fixture while the setters keep pointers to them, so both are
    // taken out before the fixture and its members are destroyed.
    void TearDown() override {
        SetTutorialWait(nullptr);
        SetTutorialSteps(nullptr);
        QuestStartTest::TearDown();
    }
    QuestStartTutorialSteps steps;
    QuestStartTutorialWait wait;
};

TEST_F(QuestStartInTheTutorial, TheStepIsReportedFirstAndTheRequestFollowsIt) {
    ASSERT_NO_FATAL_FAILURE(OpenMap([&] { TwoQuests(Difficulty::Hard); }));
    ASSERT_NO_FATAL_FAILURE(TapBattleIcon());
    // Installed only after the form is open, so the recorded steps and releases come from the
    // start button alone.
    SetTutorialSteps(&steps);
    SetTutorialWait(&wait);
    form->OnQuestStartButtonClick();
    EXPECT_EQ(wait.released, 1) << "the waiting script goes on";
    EXPECT_EQ(steps.played, std::vector<TutorialType>{TutorialType::EpisodeSecondHarf});
    EXPECT_FALSE(NetworkIndicator::AnyShown()) << "nothing is sent before the report";
    // 0 means that no quest has been put into the battle data yet. It turns to 111, the Normal
    // quest the form opened on, only after the report.
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 0);
    // Stops the test if the start never handed over an end action, since the next line calls it.
    ASSERT_TRUE(steps.held);
    steps.held();
    EXPECT_TRUE(NetworkIndicator::AnyShown()) << "the request follows the report";
    EXPECT_EQ(TemporaryData::BattleData().QuestId(), 111);
}

}  // namespace
