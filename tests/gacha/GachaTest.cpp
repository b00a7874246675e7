// The gacha scene after a login against the development server, frame by frame: its start-up requests
// in order, the treasure hunt's record, the tutorial's stripped screen and cursor, the page dots, the
// balances and the back key.
#include "gacha/Gacha.h"

#include "GachaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/Button.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaCenterDetailPagecontrol.h"
#include "gacha/GachaSideButton.h"
#include "home/MainMenu.h"
#include "shell/CommonPopup.h"
#include "shell/Information.h"
#include "shell/PopupBase.h"
#include "shell/ScrollPositionFitter.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryTreasureHunt.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

// Enters the gacha scene from the home screen against the development server and checks what the
// scene requests, shows and releases. ReachHome logs in and ReachGacha goes on to the scene;
// whatever shapes the entry, such as the active treasure id, a pending tutorial or a delayed
// answer, is set before the scene change. After that the tests step frames until a condition holds
// and read the object tree, the recorded requests and the shared state in TemporaryData, SaveData
// and AssetBundleCache. Gacha::Instance() stays null until the scene has handled its start-up
// answers, so it marks the point from which the view can be used.
class GachaTest : public gacha_test::GachaSceneFixture {
protected:
    // Null when the scroll view or its fitter is absent, so callers assert on the result before
    // using it.
    ScrollPositionFitter* Pages() const {
        engine::Object* pages = Find("GachaDetail/Scroll View");
        return pages ? pages->GetComponent<ScrollPositionFitter>() : nullptr;
    }
    static std::string TextOf(const engine::Object* holder) {
        const auto* text = holder ? holder->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
};

TEST_F(GachaTest, SendsTheListThenTheTreasureCheckBeforeItShowsGroupOne) {
    ActiveTreasure(0);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Stored after the login and before the scene change. The later check compares the shared
    // pointers, so even an equal copy would count as a replaced record.
    const auto earlier = std::make_shared<TemporaryTreasureHunt>(4, "2026-11-01 00:00:00", "2026-11-30 00:00:00");
    TemporaryData::SetTreasureHuntList(earlier);
    // Drops the login's and the home screen's requests, because the list below is compared whole
    // and in order.
    ClearRequests();
    manager->NextScene(Scene::Gacha);
    // The entry is watched in two stages: first the view's object exists with no Instance yet,
    // then the scene is active with its Instance set.
    ASSERT_TRUE(StepFrames([&] { return Find("Gacha") != nullptr; })) << Describe();
    EXPECT_EQ(Gacha::Instance(), nullptr) << "set only once the list has been handled";
    ASSERT_TRUE(StepFrames([&] { return InScene(Scene::Gacha) && Gacha::Instance(); })) << Describe();
    EXPECT_EQ(RequestPaths(), (std::vector<std::string>{"gacha/list", "treasure/getActiveTreasure"}));
    EXPECT_EQ(TemporaryData::TreasureHunt(), earlier) << "an id of 0 keeps the earlier record";
    EXPECT_EQ(Buttons().CurrentGroupId(), 1);
    EXPECT_EQ(Find("Gacha_Bg")->ChildCount(), 2u) << "the ambient effect under the background";
    EXPECT_TRUE(Find("CenterDetailPagecontrol")->ActiveSelf());
    EXPECT_TRUE(Find(Gacha::CenterItemName)->ActiveSelf());
    EXPECT_TRUE(Find("button_probability")->ActiveSelf());
    EXPECT_TRUE(Find("button_gacha_detailinfo")->ActiveSelf()) << "group 1 has a link";
    EXPECT_TRUE(Find("button_charalist")->ActiveSelf()) << "group 1 offers a character's scenes";
    EXPECT_TRUE(AssetBundleCache::IsLoaded(Gacha::GroupBundle(1)));
}

TEST_F(GachaTest, TheGroupsBannersAreDecodedAndLentWhileTheCampaignsAnswerIsOnItsWayAndGoWithTheView) {
    ActiveTreasure(0);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Holding back the campaign's answer for 1500 ms opens a gap between the handled list and the
    // finished start-up, in which the banners' loading can be seen.
    ASSERT_NO_FATAL_FAILURE(Control("fault", {{"path", "treasure/getActiveTreasure"}, {"delayMs", 1500}}));
    // The cache is asked by asset name, so each path is converted first.
    const auto cached = [](const std::string& path) {
        return AssetBundleCache::IsCached(AssetBundleCache::GetAssetNameByAssetPath(path));
    };
    const std::vector<std::string> banners{Gacha::GroupBundle(1) + "/small_banner.prefab",
                                           Gacha::GroupBundle(1) + "/big_banner.prefab",
                                           Gacha::GroupBundle(2) + "/small_banner.prefab", Gacha::EffectTemplate};
    manager->NextScene(Scene::Gacha);
    // Also stops when the Instance appears. Loading that finished too late then fails at the next
    // assertion with its own message, not as a timeout.
    ASSERT_TRUE(StepFrames([&] {
        return Gacha::Instance() || std::all_of(banners.begin(), banners.end(), cached);
    })) << Describe();
    ASSERT_EQ(Gacha::Instance(), nullptr) << "the campaign's answer is still on its way";
    // Elaborated: a test helper of the same name is in scope in the unity build.
    const class Gacha* view = Find("Gacha")->GetComponent<class Gacha>();
    for (const std::string& bundle : {Gacha::GroupBundle(1), Gacha::GroupBundle(2), std::string(Gacha::EffectBundle)}) {
        const auto& borrowers = AssetBundleCache::BorrowerList();
        // Path and borrower must match in the same record; a bundle lent to some other object
        // would not prove that this view holds it.
        EXPECT_TRUE(std::any_of(borrowers.begin(), borrowers.end(), [&](const AssetBundleBorrowerInfo& record) {
            return record.Path == bundle && record.Borrower == view;
        })) << bundle;
    }
    ASSERT_TRUE(StepFrames([&] { return InScene(Scene::Gacha) && Gacha::Instance(); })) << Describe();
    EXPECT_EQ(Buttons().CurrentGroupId(), 1);
    EXPECT_EQ(Find("Gacha_Bg")->ChildCount(), 2u) << "the ambient effect under the background";
    // Leaving for MyPage destroys the view, and with its loans gone both groups' bundles must be
    // unloaded.
    manager->NextScene(Scene::MyPage);
    ASSERT_TRUE(StepFrames([&] { return InScene(Scene::MyPage); })) << Describe();
    EXPECT_FALSE(AssetBundleCache::IsLoaded(Gacha::GroupBundle(1)));
    EXPECT_FALSE(AssetBundleCache::IsLoaded(Gacha::GroupBundle(2)));
}

TEST_F(GachaTest, ARunningCampaignIsStoredAndItsPromotionAskedWithoutWaiting) {
    ActiveTreasure(7);
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    ASSERT_NE(TemporaryData::TreasureHunt(), nullptr);
    EXPECT_EQ(TemporaryData::TreasureHunt()->id(), 7);
    // ReachGacha has already returned here, so the scene did not depend on this request. It may be
    // sent some frames later, and exactly one is expected.
    ASSERT_TRUE(StepFrames([&] { return Count("treasure/isPromotion") == 1; })) << Describe();
}

TEST_F(GachaTest, TheTutorialSkipsTheTreasureCheckStripsTheScreenAndPointsAtTheRightSlot) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    // Made pending after the home screen is reached, so the gacha scene is the one that meets it.
    tutorial.pending.insert(TutorialType::TutorialGacha);
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    EXPECT_EQ(Count("treasure/getActiveTreasure"), 0);
    EXPECT_NE(std::find(tutorial.steps.begin(), tutorial.steps.end(), "Message(2)"), tutorial.steps.end())
        << "the gacha's message opens without a cover";
    EXPECT_FALSE(Node("button_probability")->ActiveSelf());
    for (const char* name : {"MainMenu", "GlintLabel", "Glint", "freeJemLabel", "freeJem", "button_charalist"})
        EXPECT_EQ(Find(name), nullptr) << name;
    // Every frame: a label that comes back goes again.
    runtime.runtime.CreateObject("Glint");
    // The new object carries a name the tutorial strips. It must be gone after two frames, which a
    // single clean-up at the start would not manage.
    runtime.Step(2);
    EXPECT_EQ(Find("Glint"), nullptr);

    engine::Object* slot = Find(Gacha::TutorialSlotName);
    ASSERT_NE(slot, nullptr);
    const engine::Object* cursor = slot->Find("TutorialCursor2(Clone)");
    ASSERT_NE(cursor, nullptr);
    // World positions are compared: the cursor stands beside the slot, moved by the offset in x
    // and level with it in y.
    EXPECT_NEAR(cursor->Position().x, slot->Position().x + Gacha::TutorialCursorOffsetX, 0.01);
    EXPECT_NEAR(cursor->Position().y, slot->Position().y, 0.01);
}

TEST_F(GachaTest, APressedDotJumpsToItsStopAndTheLitDotFollowsThePages) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    ScrollPositionFitter* pages = Pages();
    ASSERT_NE(pages, nullptr);
    GachaCenterDetailPagecontrol* dots = GachaCenterDetailPagecontrol::Instance();
    ASSERT_NE(dots, nullptr);
    ASSERT_EQ(dots->GetObject().ChildCount(), 3u);
    // Children count from 0 and the pages' stops from 1, so the third dot, Child(2), leads to stop
    // 3.
    engine::Object& dot = dots->GetObject().Child(2);
    dot.GetComponent<engine::Button>()->OnClick().Raise();
    runtime.Step();
    EXPECT_EQ(pages->CurrentStopPositionIndexX(), 3);
    // -1 stands for no press waiting. A press left in the dots would be taken again in a later
    // frame.
    EXPECT_EQ(dots->popPressedNo(), -1) << "the scene took the press";
    // The lit dot is set from the page's position, so it is checked one frame after the jump.
    runtime.Step();
    EXPECT_TRUE(dot.Find(GachaCenterDetailPagecontrol::OnName)->ActiveSelf());
    EXPECT_FALSE(dots->GetObject().Child(0).Find(GachaCenterDetailPagecontrol::OnName)->ActiveSelf());
    // The scene's own time mark must lie within 0.1 s of the runtime's clock, so the next turn is
    // counted from the press.
    EXPECT_NEAR(Gacha::Instance()->Time(), static_cast<float>(runtime.runtime.Time()), 0.1) << "the wait restarts";
}

TEST_F(GachaTest, ThePagesTurnOnTheirOwnOnlyWhileNoPopupHoldsThem) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    ScrollPositionFitter* pages = Pages();
    ASSERT_NE(pages, nullptr);
    const int first = pages->CurrentStopPositionIndexX();
    Gacha::Instance()->IsDetailAnim = false;
    // At 30 frames a second this is 8 s, longer than the pages' wait, so the unchanged index comes
    // from the flag and not from too short a test.
    runtime.Step(8 * 30);
    EXPECT_EQ(pages->CurrentStopPositionIndexX(), first) << "held by a popup";
    Gacha::Instance()->IsDetailAnim = true;
    // Half a second is enough for the overdue turn but too short for another full wait, hence
    // exactly one page further.
    runtime.Step(15);
    EXPECT_EQ(pages->CurrentStopPositionIndexX(), first + 1) << "the time held counts: the next frame turns";
}

TEST_F(GachaTest, TheBalancesFollowTheMirror) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    runtime.Step();
    EXPECT_EQ(TextOf(Find("freeJem/Text")), std::to_string(SaveData::GetAllGemValue()));
    auto glint = std::make_shared<SaveItem>();
    glint->ItemId = 3;
    glint->Number = 1234;
    // Any entry with id 3 is removed before the new one is added. With two entries of that id, the
    // label could show the old number.
    SaveData::ItemList().erase(std::remove_if(SaveData::ItemList().begin(), SaveData::ItemList().end(),
                                              [](const auto& item) { return item->ItemId == 3; }),
                               SaveData::ItemList().end());
    SaveData::ItemList().push_back(glint);
    // The labels are refreshed by the frame update, so the new number shows after a step.
    runtime.Step();
    EXPECT_EQ(TextOf(Find("Glint/Text")), "1234");
}

TEST_F(GachaTest, TheInformationButtonOpensTheGroupsNoticeThroughItsLink) {
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    engine::Button* button = Find("button_gacha_detailinfo")->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->OnClick().Raise();
    // The notice is looked for under the popups' parent node over several frames, since it does
    // not have to be there as soon as the click returns.
    EXPECT_TRUE(StepFrames([] { return PopupBase::ParentNode()->GetComponentInChildren<Information>() != nullptr; }))
        << Describe();
}

// One row of the table: what is open when the back key is pressed, and whether the scene is then
// left for MyPage.
struct BackKeyCase {
    const char* what;
    bool popup;
    bool menuOpen;
    bool results;
    bool leaves;
};

class GachaBackKey : public GachaTest, public testing::WithParamInterface<BackKeyCase> {};

TEST_P(GachaBackKey, GoesHomeOnlyWithNoMenuPopupOrResults) {
    const BackKeyCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    ASSERT_NO_FATAL_FAILURE(ReachGacha());
    if (row.popup) CommonPopup::Open(CommonPopupMiddleNode::Favorite, {}, {});
    if (row.menuOpen) manager->MainMenu()->GetComponent<MainMenu>()->OpenImmediately();
    // An empty object with this name is enough to stand for the draw's results, so the back key's
    // check goes by the name.
    if (row.results) runtime.runtime.CreateObject("System_GachaResult");
    runtime.Step(2);
    ASSERT_NO_FATAL_FAILURE(PressBackKey());
    runtime.Step(2);
    // Comparing the two flags covers both directions: the row with nothing open must reach MyPage,
    // and the others must not.
    EXPECT_EQ(manager->ActiveScene() == Scene::MyPage, row.leaves) << Describe();
}

// Each of the three blocking rows sets a single flag, which shows that every one of them is enough
// by itself. The row names become part of the test names, so they keep to letters.
INSTANTIATE_TEST_SUITE_P(Table, GachaBackKey,
                         testing::Values(BackKeyCase{"NothingShownGoesHome", false, false, false, true},
                                         BackKeyCase{"APopupKeepsTheScene", true, false, false, false},
                                         BackKeyCase{"TheOpenMainMenuKeepsTheScene", false, true, false, false},
                                         BackKeyCase{"TheDrawResultsKeepTheScene", false, false, true, false}),
                         [](const testing::TestParamInfo<BackKeyCase>& info) { return info.param.what; });

}  // namespace
