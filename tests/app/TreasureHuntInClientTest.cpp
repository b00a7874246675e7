// The treasure hunt at the end of the gacha against the development server, by frames and taps: the
// server holds step 7 with 3 of them new; the gacha's treasure button opens the road, which walks from
// step 4 to 7 stamping each while the gacha's pages stand still; the reward list stamps up to 7 with the
// walker there; the how-to popup presents the featured character; closing lets the pages turn again; a
// second visit after more steps is skipped: the wipe comes in, the road jumps to the step reached and
// stamps it.
#include "ClientLoginFixture.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "gacha/Gacha.h"
#include "gacha/TreasureDetail.h"
#include "gacha/TreasureDetailItem.h"
#include "gacha/TreasureDetailPage.h"
#include "gacha/TreasureHuntHowToPopUp.h"
#include "gacha/TreasureHuntPage.h"
#include "gacha/TreasureHuntPopUp.h"
#include "gacha/TreasureHunt_WipeAction.h"
#include "gacha/TreasuresPageItem.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "sdk/accounts/StoredPreferences.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/possession/SaveCharacter.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace {

using SceneList::Scene;

class TreasureHuntInClientTest : public app_test::ClientLoginFixture {
protected:
    static engine::Runtime& Runtime() { return *engine::Runtime::Current(); }
    template <typename T>
    static T* Live() {
        return Runtime().FindObjectOfType<T>();
    }
    void SetSteps(int point, std::optional<int> fresh) {
        const std::string searchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
        nlohmann::json body = {{"searchId", searchId}, {"point", point}};
        if (fresh) body["new"] = *fresh;
        Control("/control/treasure", body);
    }
    /// Taps the gacha's treasure button and steps until the road page is built.
    TreasureHuntPage* OpenRoad() {
        const engine::Object* button = Gacha::Instance()->GetObject().Find("Ref_TreasureHuntButton/Button");
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        TapOn(*button);
        TreasureHuntPage* page = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            page = Live<TreasureHuntPage>();
            return page != nullptr;
        }));
        return page;
    }
};

TEST_F(TreasureHuntInClientTest, TheRoadWalksToTheStepReachedShowsTheFeaturedCharacterAndSkipsTheNextWalk) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    SetSteps(7, 3);
    const auto* manager = Talvane::SceneManager::Instance();
    MainMenu* home = manager && manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
    ASSERT_NE(home, nullptr);
    app->Step(15);
    TapOn(home->RightArea()->NodeGroup().GuildButton->GetObject());
    ASSERT_TRUE(ReachScene(Scene::Gacha) && StepUntil([] { return Gacha::Instance() && Gacha::Instance()->GetInputListener(); }));

    // The walk from 4 to 7: each step reached is stamped, the pages stand still meanwhile.
    engine::Ref<TreasureHuntPage> page(OpenRoad());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->startStep, 4);
    EXPECT_EQ(page->endStep, 7);
    std::set<int> stamped;
    bool stoodStill = true;
    ASSERT_TRUE(StepFramesUntil([&] {
        stoodStill = stoodStill && !Gacha::Instance()->IsDetailAnim;
        for (std::size_t i = 0; i < page->ViewCount(); ++i) {
            const TreasuresPageItem* view = page->View(i);
            if (view->NodeGroup().Stamp->ActiveSelf()) stamped.insert(view->StepNumber());
        }
        return page->WalkEnded();
    }, 30 * 20));
    EXPECT_EQ(stamped, (std::set<int>{5, 6, 7}));
    EXPECT_TRUE(stoodStill) << "no page turns while the road is open";
    EXPECT_EQ(page->moveCount, 3);
    app->Step(5);
    SaveScreenshot(std::filesystem::path(testing::TempDir()) / "treasure_road_step7.png");

    // The reward list: stamps up to step 7 and the walker on it.
    ASSERT_TRUE(page->NodeGroup().TreasureDetailButton->GetComponent<engine::Button>()->Interactable());
    TapOn(*page->NodeGroup().TreasureDetailButton);
    TreasureDetail* list = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        list = Live<TreasureDetail>();
        return list && list->Page() && list->GetInputListener();
    }));
    EXPECT_EQ(list->MoveNum(), 7);
    int walkers = 0, shown = 0;
    for (const auto& item : list->Page()->ListItemInstances()) {
        if (!item || !item->GetObject().ActiveInHierarchy()) continue;
        ++shown;
        const int step = item->GetStepNumber();
        EXPECT_EQ(item->NodeGroup().Stamp->ActiveSelf(), step <= 7) << step;
        if (item->Walker()) {
            ++walkers;
            EXPECT_EQ(step, 7);
        }
    }
    EXPECT_GT(shown, 7);
    EXPECT_EQ(walkers, 1);
    const engine::Ref<TreasureDetail> listShown(list);
    TapOn(*list->NodeGroup().CloseButton);
    ASSERT_TRUE(StepUntil([&] { return !listShown; }));

    // The how-to popup presents the campaign's character.
    ASSERT_TRUE(page->NodeGroup().TreasureHawToButton->GetComponent<engine::Button>()->Interactable());
    TapOn(*page->NodeGroup().TreasureHawToButton);
    TreasureHuntHowToPopUp* howTo = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        howTo = Live<TreasureHuntHowToPopUp>();
        return howTo && howTo->Page() && howTo->GetInputListener();
    }));
    ASSERT_TRUE(howTo->Page()->RewardCharacter());
    EXPECT_EQ(howTo->Page()->RewardCharacter()->chara_id, 10009);
    const engine::Ref<TreasureHuntHowToPopUp> howToShown(howTo);
    TapOn(*howTo->NodeGroup().CloseButton);
    ASSERT_TRUE(StepUntil([&] { return !howToShown; }));

    // Closing the road lets the pages turn again.
    const engine::Ref<TreasureHuntPopUp> popup(Live<TreasureHuntPopUp>());
    ASSERT_TRUE(popup && popup->GetInputListener());
    TapOn(*popup->NodeGroup().CloseButton);
    ASSERT_TRUE(StepUntil([&] { return !popup; }));
    EXPECT_TRUE(Gacha::Instance()->IsDetailAnim);

    // Five steps more: the second walk is skipped.
    SetSteps(12, std::nullopt);
    page = engine::Ref<TreasureHuntPage>(OpenRoad());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->startStep, 7);
    ASSERT_TRUE(StepFramesUntil([&] { return page->NodeGroup().TreasureSkipButton->ActiveSelf(); }, 30 * 5));
    TapOn(*page->NodeGroup().TreasureSkipButton);
    const auto* wipe = page->NodeGroup().BgImageFrontArea->GetComponent<TreasureHunt_WipeAction>();
    ASSERT_NE(wipe, nullptr);
    bool wipedIn = false;
    ASSERT_TRUE(StepFramesUntil([&] {
        wipedIn = wipedIn || wipe->IsWipeMode() == TreasureHunt_WipeAction::WipeMode::WipeIn;
        return page->WalkEnded();
    }, 30 * 10));
    EXPECT_TRUE(page->skip);
    EXPECT_TRUE(wipedIn);
    EXPECT_EQ(wipe->WipeWindow(), nullptr) << "the panel went after wiping out";
    EXPECT_LT(page->moveCount, 5) << "the walk stopped";
    EXPECT_FLOAT_EQ(page->NodeGroup().ScrollContent->LocalPosition().x, 0) << "the road jumped";
    EXPECT_EQ(page->View(0)->StepNumber(), 12);
    EXPECT_TRUE(page->View(0)->GetObject().GetComponent<engine::Animator>()->IsName("StepEnd"));
    EXPECT_TRUE(page->View(0)->NodeGroup().Stamp->ActiveSelf());
    EXPECT_FALSE(page->View(1)->NodeGroup().Stamp->ActiveSelf());
}

}  // namespace
