// The function-description popup over the sample packs: its pages, dots, arrows and title fades, its
// input, and the battle's pause around it.
#include "settings/tutorial/TutorialPopup.h"

#include "TutorialScreensFixture.h"
#include "engine/Button.h"
#include "engine/GridLayoutGroup.h"
#include "engine/KeyCode.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "settings/tutorial/TutorialDescriptionPopups.h"
#include "settings/tutorial/TutorialPager.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ScrollRectExtra.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using SceneList::Scene;

// Opens tutorial popups by id and checks them through their node group, pagers, titles and page
// fitter, with button clicks and key presses as input. Each test starts on MyPage, and the battle
// pause test switches scene itself. OpenShown brings a popup to the point where it accepts input,
// and SettlePage has to follow each page move before final values are read, because scroll and
// fades run over several steps. Popups go away some steps after they are closed, so tests hold an
// engine::Ref and wait for it to turn false.
class TutorialPopupTest : public tutorial_testing::TutorialScreensTest {
protected:
    void SetUp() override {
        TutorialScreensTest::SetUp();
        // Neither a skip nor a failed ASSERT in the base SetUp stops this function, so both are
        // checked before the scene switch.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(SwitchTo(Scene::MyPage));
    }
    TutorialPopup& OpenShown(int32_t id) {
        TutorialPopup* popup = TutorialPopup::Create(id);
        EXPECT_NE(popup, nullptr);
        popup->Appear();
        // An input listener marks the popup as ready for input; clicks and keys sent earlier would
        // test the opening phase instead.
        EXPECT_TRUE(StepUntil([popup] { return popup->GetInputListener() != nullptr; }, 60));
        return *popup;
    }
    /// Steps until the page scroll and the title fades have ended.
    void SettlePage() { test.Step(15); }
    // A missing node counts as not shown. Only the node's own switch is read, whereas DrawnTitles
    // also takes the parents into account.
    static bool Shown(const engine::Ref<engine::Object>& node) { return node && node->ActiveSelf(); }
    static float TitleAlpha(const TutorialPopup& popup, int page) {
        const engine::Object* title = popup.Titles().at(page).Get();
        const engine::Object* label = title ? title->Find("Ref_Text") : nullptr;
        // Returns -1 when the title or its label is missing, a value no real alpha has, so
        // comparisons with 0 or 1 fail.
        return label ? label->GetComponent<engine::Text>()->GetColor().a : -1.0f;
    }
    /// Which titles draw: those faded out are switched off, since they share one place.
    static std::vector<bool> DrawnTitles(const TutorialPopup& popup) {
        std::vector<bool> drawn;
        for (const auto& title : popup.Titles()) drawn.push_back(title && title->ActiveInHierarchy());
        return drawn;
    }
    // Comparing the whole list also catches two dots lit at once, which a check of the current
    // page's dot alone would miss.
    static std::vector<bool> LitDots(const TutorialPopup& popup) {
        std::vector<bool> lit;
        for (const TutorialPager* pager : popup.Pagers()) lit.push_back(pager->PagerActive());
        return lit;
    }
    static void Click(const TutorialPopup& popup, const char* path) {
        popup.GetObject().Find(path)->GetComponent<engine::Button>()->OnClick().Raise();
    }
};

struct TutorialPackCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    int32_t id;
    int pages;
    // Whether the right arrow shows on the first page, before any move.
    bool rightArrow;
};

class TutorialPopupPacks : public TutorialPopupTest, public testing::WithParamInterface<TutorialPackCase> {};

TEST_P(TutorialPopupPacks, BuildOnePagePerNumberedFolderWithDotsAndArrowsFromTwoPagesOn) {
    const TutorialPackCase& pack = GetParam();
    std::string logged;
    // The sink writes to a local string by reference, so it is replaced right after Create. That
    // also limits the captured text to what building the popup logs.
    engine::SetLogSink([&logged](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    TutorialPopup* popup = TutorialPopup::Create(pack.id);
    engine::SetLogSink({});
    // Compares two truths, so it checks both ways: a pack with 0 pages must log the message, and
    // one with 3 pages must not.
    EXPECT_EQ(logged.find("has no page Page01") != std::string::npos, pack.pages == 0)
        << "a description without pages says so: " << logged;
    ASSERT_NE(popup, nullptr);
    test.Step();
    EXPECT_EQ(popup->PageCount(), pack.pages);
    EXPECT_EQ(popup->NodeGroup().Content->Children().size(), static_cast<std::size_t>(pack.pages));
    EXPECT_EQ(popup->NodeGroup().Title->Children().size(), static_cast<std::size_t>(pack.pages));
    // A single page gets no dots at all, while three pages get three.
    EXPECT_EQ(popup->Pagers().size(), pack.pages >= 2 ? static_cast<std::size_t>(pack.pages) : 0u);
    EXPECT_FALSE(Shown(popup->NodeGroup().SwitchArrowL));
    EXPECT_EQ(Shown(popup->NodeGroup().SwitchArrowR), pack.rightArrow);
    EXPECT_EQ(popup->NodeGroup().ScrollView->GetComponent<ScrollRectExtra>()->Horizontal(), pack.pages >= 2);
    // The count never drops below 1, so a popup without pages still has a grid of one.
    EXPECT_EQ(popup->NodeGroup().Content->GetComponent<engine::GridLayoutGroup>()->ConstraintCount(),
              std::max(pack.pages, 1));
    for (int page = 0; page < pack.pages; ++page) EXPECT_FLOAT_EQ(TitleAlpha(*popup, page), page == 0 ? 1.0f : 0.0f);
    std::vector<bool> firstOnly(static_cast<std::size_t>(pack.pages), false);
    // With no pages the list stays empty, and calling front on an empty vector is undefined.
    if (!firstOnly.empty()) firstOnly.front() = true;
    EXPECT_EQ(DrawnTitles(*popup), firstOnly);
    if (pack.pages >= 2) {
        EXPECT_TRUE(LitDots(*popup).front());
    }
}

// Zero pages are reached through two ids, 1 and 99, and both must still give a popup. The right
// arrow is expected in exactly the rows with two or more pages.
INSTANTIATE_TEST_SUITE_P(SamplePacks, TutorialPopupPacks,
                         testing::Values(TutorialPackCase{"OnePage", 8, 1, false},
                                         TutorialPackCase{"NoFirstPage", 1, 0, false},
                                         TutorialPackCase{"TwoPages", 10, 2, true},
                                         TutorialPackCase{"ThreePages", 3, 3, true},
                                         TutorialPackCase{"Enhancement", 6, 2, true},
                                         TutorialPackCase{"Awakening", 7, 2, true},
                                         TutorialPackCase{"Alchemy", 9, 2, true},
                                         TutorialPackCase{"NoPack", 99, 0, false}),
                         [](const testing::TestParamInfo<TutorialPackCase>& info) { return info.param.name; });

// Pack ids are filled with zeros to five digits and page numbers to two, so 8 gives 00008 while
// 12345 and 12 already fill their width.
TEST_F(TutorialPopupTest, PackAndPageNamesArePadded) {
    EXPECT_EQ(TutorialPopup::PackName(8), "Pack_tu00008");
    EXPECT_EQ(TutorialPopup::PackName(12345), "Pack_tu12345");
    EXPECT_EQ(TutorialPopup::PageName(1), "Page01");
    EXPECT_EQ(TutorialPopup::PageName(12), "Page12");
}

TEST_F(TutorialPopupTest, ThreePagesMoveTheDotsTheArrowsAndTheTitlesWithThePage) {
    TutorialPopup& popup = OpenShown(3);
    const TutorialNodeGroup& nodes = popup.NodeGroup();
    EXPECT_EQ(LitDots(popup), (std::vector<bool>{true, false, false}));

    // NextPage moves towards lower indexes and BackPage towards higher ones, so on page 0 this
    // call has nowhere to go.
    popup.NextPage();
    SettlePage();
    EXPECT_EQ(popup.Fitter()->CurrentStopPositionIndexX(), 0) << "nothing before the first page";

    Click(popup, TutorialPopup::ArrowRPath);
    // Stops at the first step where the new title is visible, to catch the fade partway.
    // SettlePage here would run past it and the checks on intermediate alpha below would fail.
    ASSERT_TRUE(StepUntil([&] { return TitleAlpha(popup, 1) > 0.0f; }, 15)) << "the title fades in after the scroll";
    EXPECT_EQ(popup.Fitter()->CurrentStopPositionIndexX(), 1);
    EXPECT_LT(TitleAlpha(popup, 1), 1.0f) << "over 0.2 s";
    EXPECT_GT(TitleAlpha(popup, 0), 0.0f) << "while the old title fades out";
    SettlePage();
    EXPECT_EQ(LitDots(popup), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Shown(nodes.SwitchArrowL));
    EXPECT_TRUE(Shown(nodes.SwitchArrowR));
    EXPECT_FLOAT_EQ(TitleAlpha(popup, 0), 0.0f);
    EXPECT_FLOAT_EQ(TitleAlpha(popup, 1), 1.0f);
    EXPECT_EQ(DrawnTitles(popup), (std::vector<bool>{false, true, false}));

    // Goes from index 1 to 2, the same direction as the right arrow.
    popup.BackPage();
    SettlePage();
    EXPECT_EQ(LitDots(popup), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Shown(nodes.SwitchArrowL));
    EXPECT_FALSE(Shown(nodes.SwitchArrowR)) << "the last page";
    EXPECT_FLOAT_EQ(TitleAlpha(popup, 1), 0.0f);
    EXPECT_FLOAT_EQ(TitleAlpha(popup, 2), 1.0f);
    EXPECT_EQ(DrawnTitles(popup), (std::vector<bool>{false, false, true}));
    // Index 2 is the last of three pages, so a further move the same way must leave it there.
    popup.BackPage();
    SettlePage();
    EXPECT_EQ(popup.Fitter()->CurrentStopPositionIndexX(), 2) << "nothing after the last page";

    Click(popup, TutorialPopup::ArrowLPath);
    // Settling between the clicks lets the move from 2 to 1 end before the one from 1 to 0 starts.
    SettlePage();
    Click(popup, TutorialPopup::ArrowLPath);
    SettlePage();
    EXPECT_EQ(LitDots(popup), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Shown(nodes.SwitchArrowL));
    EXPECT_TRUE(Shown(nodes.SwitchArrowR));
    EXPECT_FLOAT_EQ(TitleAlpha(popup, 0), 1.0f);
    EXPECT_FLOAT_EQ(TitleAlpha(popup, 1), 0.0f);
    EXPECT_FLOAT_EQ(TitleAlpha(popup, 2), 0.0f);
}

TEST_F(TutorialPopupTest, TheCloseButtonEndsTheDescriptionAfterThePopupHasGone) {
    TutorialDescriptionPopups popups;
    int ended = 0;
    popups.Open(DescriptionOfFunctionType::BattleEnd, [&] { ++ended; });
    TutorialPopup* popup = test.runtime.FindObjectOfType<TutorialPopup>();
    ASSERT_NE(popup, nullptr);
    // The BattleEnd description maps to id 10, the two-page pack in the table above.
    EXPECT_EQ(popup->TutorialId(), 10);
    // Turns false once the popup is destroyed; the raw pointer must not be used after that.
    const engine::Ref<TutorialPopup> held = popup;
    ASSERT_TRUE(StepUntil([popup] { return popup->GetInputListener() != nullptr; }, 60));
    Click(*popup, TutorialPopup::CloseButtonPath);
    // The click only starts the closing, so the callback must not have run yet.
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(StepUntil([&] { return !held; }, 60));
    // Exactly one call is expected, so a callback run by both the click and the removal would
    // fail.
    EXPECT_EQ(ended, 1);
}

TEST_F(TutorialPopupTest, TheBackKeyClosesOnlyTheTopmostPopup) {
    const engine::Ref<TutorialPopup> lower = &OpenShown(8);
    // Opened second, which puts it on top of the other popup.
    const engine::Ref<TutorialPopup> upper = &OpenShown(3);
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    test.Step();
    ASSERT_TRUE(StepUntil([&] { return !upper; }, 60));
    EXPECT_TRUE(lower);
    // Two more steps give the lower popup time to react to the same press if it had been left for
    // it.
    test.Step(2);
    EXPECT_TRUE(lower) << "the key press of the upper popup is not the lower one's";
    // With the upper popup gone, a fresh press now reaches the lower one.
    pointer.Source().KeyPress(engine::KeyCode::Escape);
    test.Step();
    EXPECT_TRUE(StepUntil([&] { return !lower; }, 60));
}

TEST_F(TutorialPopupTest, OnTheBattleSceneThePopupPausesTheBattleUntilItHasGone) {
    ASSERT_TRUE(SwitchTo(Scene::Battle));
    engine::Object* autoButton = test.runtime.Find("AutoButton");
    ASSERT_NE(autoButton, nullptr) << "the battle's automatic-play button";
    // The pause is observed on a button that does not belong to the popup, and one is added if the
    // scene object has none.
    engine::Button& speed = autoButton->GetOrAddComponent<engine::Button>();
    test.Step();
    TutorialPopup& popup = OpenShown(8);
    const engine::Ref<TutorialPopup> held = &popup;
    EXPECT_FALSE(speed.Enabled()) << "the battle's sweep";
    popup.Disappear();
    // The battle is checked only after the popup is destroyed, since the pause lasts through its
    // closing.
    ASSERT_TRUE(StepUntil([&] { return !held; }, 60));
    EXPECT_TRUE(speed.Enabled());
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
}

TEST_F(TutorialPopupTest, OnOtherScenesThePopupPausesNothing) {
    // Has the same name as the battle's button, so the scene and not the object's name must decide
    // whether it is paused.
    auto& button = test.Create("AutoButton").AddComponent<engine::Button>();
    test.Step();
    TutorialPopup& popup = OpenShown(8);
    EXPECT_TRUE(button.Enabled());
    EXPECT_FALSE(PauseManager::IsPausingAnyone());
    popup.Disappear();
    test.Step(10);
    EXPECT_TRUE(button.Enabled());
}

}  // namespace
