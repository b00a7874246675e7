// The way into the treasure hunt over the gacha scene after a login against the development server:
// the button's popup with the server's steps, the no-campaign message that removes the button, the
// period texts, the how-to page's featured character and its detail.
#include "gacha/TreasureHuntPopUp.h"

#include "GachaSceneFixture.h"
#include "content/MasterData.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "gacha/TreasureHuntHolding.h"
#include "gacha/TreasureHuntHowToPopUp.h"
#include "gacha/TreasureHuntPage.h"
#include "net/DateTime.h"
#include "shell/CommonPopup.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryTreasureHunt.h"
#include "ui/DetailPopups.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Brings the gacha scene up through a login, opens the treasure popups over it and reads the
// outcome from the live nodes. The scene tests run ReachHome, then ReachGacha, and only then press
// the button or build pages; what the server is to answer is set before that press. Two pieces of
// shared state carry the results: the period in TemporaryData and the IsDetailAnim flag of Gacha,
// which is false while the treasure popup is open. Popups are held through engine::Ref, which
// tests false once its object is gone, so a wait can watch one close. The period texts are also
// checked on their own, without a scene.
std::string LabelOf(const engine::Ref<engine::Object>& node) {
    const auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
    // The marker keeps a missing node or Text apart from a label that is present but empty, a
    // difference the page without a character relies on.
    return label ? label->GetText() : "<none>";
}

/// Records the character detail asked for and runs its after-disappear action at once.
struct RecordedDetails : DetailPopups {
    void CharacterDetail(const std::shared_ptr<SaveCharacter>& character, bool attention,
                         std::function<void()> afterDisappear) override {
        shown.push_back(character);
        attentions.push_back(attention);
        // Held until the test calls it, so the flag can be checked both before and after the
        // detail closes.
        pending = std::move(afterDisappear);
    }
    // Grows in step with attentions: the same index in both describes one call, while pending
    // keeps just the latest callback.
    std::vector<std::shared_ptr<SaveCharacter>> shown;
    std::vector<bool> attentions;
    std::function<void()> pending;
};

class TreasureHuntPopUpTest : public gacha_test::GachaSceneFixture {
protected:
    // A RecordedDetails lives on the stack of a test body and is gone when TearDown runs, so its
    // pointer is unregistered before the scene is torn down.
    void TearDown() override {
        SetDetailPopups(nullptr);
        GachaSceneFixture::TearDown();
    }
    TreasureHuntButton* Button() const { return runtime.runtime.FindObjectOfType<TreasureHuntButton>(); }
    /// Presses the scene's treasure button and steps until the server has answered.
    TreasureHuntPopUp* PressTreasure() {
        TreasureHuntButton* button = Button();
        if (!button) return nullptr;
        button->GetObject().GetComponentInChildren<engine::Button>(true)->OnClick().Raise();
        // The popup has this one step to appear; without it the result is null.
        runtime.Step();
        const engine::Ref<TreasureHuntPopUp> popup(runtime.runtime.FindObjectOfType<TreasureHuntPopUp>());
        if (!popup) return nullptr;
        // The wait has three ways to end: the popup closed, its page arrived, or a message came
        // up, as without a campaign. It is an EXPECT because the fatal ASSERT macros need a
        // function that returns void.
        EXPECT_TRUE(StepFrames([&] { return !popup || popup->Page() || !Popups().empty(); })) << Describe();
        return popup.Get();
    }
};

TEST_F(TreasureHuntPopUpTest, TheButtonsPopupShowsTheRoadFromTheServersStepsAndStopsThePagesUntilItCloses) {
    // A fatal failure inside a helper ends only the helper; the wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Seven points of which three are new: the page has to start at step 7 - 3 = 4 and walk the
    // rest.
    Control("treasure", {{"searchId", searchId}, {"point", 7}, {"new", 3}});
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    // A stored period of another campaign is replaced by the answer's.
    TemporaryData::SetTreasureHuntList(std::make_shared<TemporaryTreasureHunt>(9, "", ""));
    const engine::Ref<TreasureHuntPopUp> popup(PressTreasure());
    ASSERT_TRUE(popup);
    EXPECT_EQ(Count("treasure/getTreasureInfo"), 1);
    EXPECT_EQ(popup->moveNum, 7);
    EXPECT_EQ(popup->getItemNum, 3);
    ASSERT_NE(popup->Page(), nullptr);
    EXPECT_EQ(popup->Page()->GetObject().Parent(), popup->NodeGroup().PagePosition.Get());
    EXPECT_EQ(popup->Page()->startStep, 4);
    EXPECT_EQ(popup->Page()->RoadList().size(), 26u) << "campaign 1's 25 rewards behind the start";
    ASSERT_TRUE(TemporaryData::TreasureHunt());
    // The id has gone from 9 to 1, so the answer overwrote the stored period and did not merely
    // fill an empty one.
    EXPECT_EQ(TemporaryData::TreasureHunt()->id(), 1);
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim);

    popup->NodeGroup().CloseButton->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(StepFrames([&] { return !popup; }));
    // Read after the popup is gone: closing it is what gives the flag back.
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);

    // Nothing new since the last answer: no walk.
    const engine::Ref<TreasureHuntPopUp> again(PressTreasure());
    ASSERT_TRUE(again && again->Page());
    EXPECT_EQ(again->getItemNum, 0);
    // No frame is stepped after the page arrives, so a page with zero new points has to count as
    // finished from the start.
    EXPECT_TRUE(again->Page()->WalkEnded());
}

TEST_F(TreasureHuntPopUpTest, WithoutACampaignThePopupClosesAndTheMessagesOkRemovesTheButton) {
    ActiveTreasure(0);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    ASSERT_NE(Button(), nullptr) << "no operation hides the button by period";
    const engine::Ref<TreasureHuntPopUp> popup(PressTreasure());
    // PressTreasure may return as soon as one of the two holds; here the popup must be gone and
    // the message up, which also makes front() below valid.
    ASSERT_TRUE(StepFrames([&] { return !popup && !Popups().empty(); })) << Describe();
    CommonPopup* message = Popups().front();
    ASSERT_NE(message->ActiveNode(), nullptr);
    EXPECT_EQ(message->ActiveNode()->Name(), "Ref_TreasureHuntHoldingError");
    // The flag is back although the message is still open: the message does not hold the pages.
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);
    message->ActiveNode()->Find("Ref_OkButton")->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(StepFrames([&] { return Popups().empty() && !Button(); })) << Describe();
}

// Month and day keep two digits, the hour loses its leading zero and the seconds are cut, not
// rounded: 09:05:00 becomes 9:05 and 23:59:59 becomes 23:59.
TEST(TreasureHuntPeriod, BothTextsShowTheShortJapaneseFormAndTheZeroDateForTimesThatDoNotRead) {
    struct Case {
        const char* start;
        const char* end;
        const char* notice;
        const char* note;
    } const cases[] = {
        {"2019-04-01 09:05:00", "2019-04-30 23:59:59", "開催期間 <color=orange>2019/04/01 9:05 〜 2019/04/30 23:59</color>",
         "開催期間は2019/04/01 9:05 〜 2019/04/30 23:59"},
        {"soon", "", "開催期間 <color=orange>0001/01/01 0:00 〜 0001/01/01 0:00</color>",
         "開催期間は0001/01/01 0:00 〜 0001/01/01 0:00"},
    };
    for (const auto& c : cases) {
        const TemporaryTreasureHunt period(1, c.start, c.end);
        EXPECT_EQ(TreasureHuntPeriod::NoticeText(period.start_at(), period.end_at()), c.notice);
        EXPECT_EQ(TreasureHuntPeriod::NoteText(period.start_at(), period.end_at()), c.note);
    }
}

TEST_F(TreasureHuntPopUpTest, TheNoticeAndTheHowToPageShowThePeriodAndTheFeaturedCharacterAtItsMaximumLevel) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    // Set by hand after the scene is up, since this test does not press the button and so gets no
    // period from that answer.
    TemporaryData::SetTreasureHuntList(std::make_shared<TemporaryTreasureHunt>(1, "2026-12-01 00:00:00", "2027-03-31 23:59:59"));
    const engine::Ref<TreasureHuntHolding> notice(TreasureHuntHolding::Create());
    ASSERT_TRUE(notice);
    // Checked before Appear: the text is already filled in when Create returns.
    EXPECT_EQ(LabelOf(notice->NodeGroup().PriodText), "開催期間 <color=orange>2026/12/01 0:00 〜 2027/03/31 23:59</color>");
    notice->Appear();
    // The input listener marks the notice as ready for input, so the close button is pressed only
    // after it is there.
    ASSERT_TRUE(StepFrames([&] { return notice->GetInputListener() != nullptr; }));
    notice->NodeGroup().CloseButton->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(StepFrames([&] { return !notice; }));

    RecordedDetails details;
    SetDetailPopups(&details);
    const TreasureRoad road = TreasureRoadTable::Load(1);
    ASSERT_TRUE(road.character);
    EXPECT_EQ(road.character->RewardId, 10009);
    const engine::Ref<TreasureHuntHowToPopUp> howTo(TreasureHuntHowToPopUp::Create(road.character));
    ASSERT_TRUE(howTo);
    howTo->Appear();
    // Cleared by hand because the how-to popup is opened directly here. From this point a true
    // flag can only come from the detail's callback.
    Gacha::Instance()->IsDetailAnim = false;
    ASSERT_TRUE(StepFrames([&] { return howTo->Page() && howTo->Page()->GetInputListener(); }));
    const TreasureHuntHowToPage& page = *howTo->Page();
    // The expected stats come from the same master data, so changed character values do not break
    // the test.
    SaveCharacter expected;
    expected.ApplyNotPossessionCharaParam(10009);
    expected.SetMaxLv();
    ASSERT_TRUE(page.RewardCharacter());
    EXPECT_EQ(page.RewardCharacter()->lv, expected.lv);
    // With a maximum level of 1 the comparison above would pass even if the page had not raised
    // the level.
    EXPECT_GT(expected.lv, 1);
    EXPECT_EQ(LabelOf(page.NodeGroup().Character_Status.HP), std::to_string(expected.hp));
    EXPECT_EQ(LabelOf(page.NodeGroup().Character_Status.ATK), std::to_string(expected.attack));
    EXPECT_EQ(LabelOf(page.NodeGroup().Character_Status.DEF), std::to_string(expected.defense));
    EXPECT_EQ(LabelOf(page.NodeGroup().NotesPriodText), "開催期間は2026/12/01 0:00 〜 2027/03/31 23:59");
    EXPECT_TRUE(page.NodeGroup().TreasureCharactor->ActiveSelf());

    page.NodeGroup().StatusButton->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_EQ(details.shown.size(), 1u);
    EXPECT_EQ(details.shown[0]->chara_id, 10009);
    EXPECT_FALSE(details.attentions[0]);
    // Opening the detail must leave the flag alone; only the callback run below sets it.
    EXPECT_FALSE(Gacha::Instance()->IsDetailAnim);
    ASSERT_TRUE(details.pending);
    details.pending();
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim) << "closing the detail lets the pages turn";

    // A campaign without a character: no picture, no stats, no detail.
    const engine::Ref<TreasureHuntHowToPage> bare(TreasureHuntHowToPage::Create(&Gacha::Instance()->GetObject(), std::nullopt));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->RewardCharacter());
    EXPECT_FALSE(bare->NodeGroup().TreasureCharactor->ActiveSelf());
    EXPECT_FALSE(bare->NodeGroup().CharacterStatus->ActiveSelf());
    EXPECT_EQ(LabelOf(bare->NodeGroup().Character_Status.HP), "");
    // Called directly, without the button; the count stays at the one detail recorded earlier.
    bare->StatusPopUp();
    EXPECT_EQ(details.shown.size(), 1u);
}

}  // namespace
