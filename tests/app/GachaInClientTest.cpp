// The gacha scene against the development server: home's gacha button opens it after "gacha/list" and
// the treasure hunt's check, on group 1 with its side banners, buy buttons and turning pages, and its
// character button previews the sample character's episode; the home carousel's gacha banner opens it on
// the banner's group.
#include "ClientLoginFixture.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "events/banner/Banner.h"
#include "gacha/Gacha.h"
#include "gacha/GachaBuyBottun.h"
#include "gacha/GachaBuyBottunGroup.h"
#include "gacha/GachaCenterDetailPagecontrol.h"
#include "gacha/GachaPopupCharaScene.h"
#include "gacha/GachaRecommended.h"
#include "gacha/GachaSideButton.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "scenario/view/Avg.h"
#include "shell/PopupBase.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneManager.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryGacha.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using SceneList::Scene;

// Enters the gacha scene by taps, once from the home menu and once from the carousel, and reads
// the result off the live objects and the requests the server recorded. Both tests first go
// through the login to home and then wait in ReachGacha, since the scene's singletons are used
// without further waiting after it. The static helpers look their objects up afresh at each call,
// so nothing is kept across a scene change. Waiting is done by stepping frames under a limit, so a
// state that never comes fails the test instead of hanging it.
class GachaInClientTest : public app_test::ClientLoginFixture {
protected:
    // Null while the scene manager or its main menu is absent, so the caller asserts on the
    // result.
    static MainMenu* HomeMenu() {
        const auto* manager = Talvane::SceneManager::Instance();
        return manager && manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
    }
    // Keeps the order in which the buttons are found, so comparing with {1, 2} checks the order
    // too. Call it only after ReachGacha, as the scene's instance is dereferenced at once.
    static std::vector<int32_t> SideGroups() {
        std::vector<int32_t> groups;
        for (const GachaSideButton* side : Gacha::Instance()->GetObject().GetComponentsInChildren<GachaSideButton>())
            groups.push_back(side->GachaGroupNo);
        return groups;
    }
    static ScrollPositionFitter* Pages() {
        engine::Object* pages = engine::Runtime::Current()->Find("GachaDetail/Scroll View");
        return pages ? pages->GetComponent<ScrollPositionFitter>() : nullptr;
    }
    // Looks at direct children only and counts a board only while it is switched on itself, so a
    // board that is kept but inactive adds nothing.
    static int BlackBoards(const GachaPopupCharaScene& popup) {
        int count = 0;
        for (const engine::Object* child : popup.GetObject().Children())
            if (child->Name() == GachaPopupCharaScene::BlackBoardName && child->ActiveSelf()) ++count;
        return count;
    }
    /// Steps until the scene's view has handled its list and the overlay is gone.
    bool ReachGacha() {
        // The scene is awaited first, then its view: the singleton may be set later than the scene
        // change.
        return ReachScene(Scene::Gacha) && StepUntil([] { return Gacha::Instance() != nullptr; });
    }
};

TEST_F(GachaInClientTest, HomesGachaButtonOpensGroupOneWithItsBannersButtonsAndTurningPages) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    MainMenu* home = HomeMenu();
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->RightArea(), nullptr);
    app->Step(15);
    // Drops what the login and home sent, so that the order and the counts below concern the
    // opening of the scene alone.
    ClearRequests();
    TapOn(home->RightArea()->NodeGroup().GuildButton->GetObject());
    ASSERT_TRUE(ReachGacha()) << "the gacha scene has its view";
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), Gacha::Bgm);
    const auto paths = Paths(Requests());
    const auto list = std::find(paths.begin(), paths.end(), "gacha/list");
    ASSERT_NE(list, paths.end());
    // The search starts at the list's position and not at the beginning, which is what proves the
    // order of the two requests.
    EXPECT_NE(std::find(list, paths.end(), "treasure/getActiveTreasure"), paths.end()) << "after the list";
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "treasure/isPromotion"), 1) << "campaign 1 runs";

    // Group 1 is chosen: the tutorial's group is not offered after the tutorial; the starter's ticket
    // opens the ticket group's banner.
    EXPECT_EQ(SideGroups(), (std::vector<int32_t>{1, 2}));
    const GachaBuyBottunGroup* buttons = GachaBuyBottunGroup::Instance();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->CurrentGroupId(), 1);
    EXPECT_FALSE(buttons->CurrentIsItem());
    const engine::Object& group = buttons->GetObject();
    // Group 1 uses two of the three slots: the first is off, and the second and third carry its
    // buttons.
    EXPECT_FALSE(group.Find("Ref_gacha_button_run_base1")->ActiveSelf());
    ASSERT_NE(group.Find("Ref_gacha_button_run_base2")->GetComponent<GachaBuyBottun>(), nullptr);
    EXPECT_FLOAT_EQ(group.Find("Ref_gacha_button_run_base2")->LocalPosition().x, -135);
    EXPECT_EQ(group.Find("Ref_gacha_button_run_base3")->GetComponent<GachaBuyBottun>()->GachaData()->id(), 2);

    // Two recommended rewards around the banner: five pages and three dots, from the first banner on.
    ScrollPositionFitter* pages = Pages();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->GetNormalizedStopPositionXs().size(), 5u);
    EXPECT_TRUE(pages->IsLoop());
    ASSERT_NE(GachaCenterDetailPagecontrol::Instance(), nullptr);
    EXPECT_EQ(GachaCenterDetailPagecontrol::Instance()->GetObject().ChildCount(), 3u);
    // The loop has two stops more than there are dots, 5 against 3, and it starts at index 1
    // instead of 0.
    const int first = pages->CurrentStopPositionIndexX();
    EXPECT_EQ(first, 1);
    // 8 * 30 is 240 frames, or eight seconds at 30 frames a second, which leaves a margin over the
    // six the turn takes.
    EXPECT_TRUE(StepFramesUntil([&] { return pages->CurrentStopPositionIndexX() == first + 1; }, 8 * 30))
        << "the pages turn after six seconds";
    // The page in view: group 1's first reward with its sparkle and its small character.
    engine::Object& shown = pages->GetObject().Find("Viewport/Content")->Child(2);
    const auto* reward = shown.GetComponent<GachaRecommended>();
    ASSERT_NE(reward, nullptr);
    // Sparkle and character may come some frames after their page, so they are waited for
    // together.
    EXPECT_TRUE(StepUntil([&] { return reward->EffectObj() && reward->MiniChara(); }, 10));
    EXPECT_TRUE(engine::Runtime::Current()->Find("freeJem/Text") != nullptr);

    // The character button opens the main gacha's story characters: its R one gets no row.
    const engine::Object* charaList = Gacha::Instance()->GetObject().FindDescendant("button_charalist");
    ASSERT_NE(charaList, nullptr);
    TapOn(*charaList);
    GachaPopupCharaScene* scenes = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        scenes = engine::Runtime::Current()->FindObjectOfType<GachaPopupCharaScene>();
        return scenes != nullptr;
    }));
    // The popup must have been handed the very gacha that the buy buttons hold as their main one.
    EXPECT_EQ(scenes->GachaData(), buttons->MainGacha());
    ASSERT_EQ(scenes->Rows().size(), 1u);
    const GachaPopupCharaScene::Row& witch = scenes->Rows().front();
    EXPECT_EQ(witch.charaId, 10009);
    ASSERT_EQ(witch.episodePath, "Pack_c10009_ch01_ep01_sym003") << "the sample master gives it an episode";
    EXPECT_EQ(witch.view->Find("layer_content/text_episode_title")->GetComponent<engine::Text>()->GetText(),
              "紅蓮の記憶");

    // Its button plays the episode's two scenes over the popup, tapped through: the cover lies between
    // them, the gacha music is stopped meanwhile and comes back after.
    const std::string bundle = std::string(GachaPopupCharaScene::EpisodeBundlePrefix) + witch.episodePath;
    // Read ahead of playing, so that the texts the story views hold can be compared with the
    // bundle's own scripts, in order.
    const auto before = AssetBundleCache::GetScenarioText(bundle, GachaPopupCharaScene::BeforeBattleScript);
    const auto after = AssetBundleCache::GetScenarioText(bundle, GachaPopupCharaScene::AfterBattleScript);
    ASSERT_TRUE(before && after);
    const engine::Ref<GachaPopupCharaScene> popup(scenes);
    // The tap waits for the end of the popup's appearing, because the assert after it expects the
    // playing to have begun already.
    ASSERT_TRUE(StepUntil([&] { return !popup->IsRunningAppearEnumeartor(); }));
    TapOn(*witch.view->Find("button_episode"));
    ASSERT_TRUE(popup->IsPlaying());
    std::vector<std::string> played;
    std::vector<int> coversAtTheEnd;  // of each scene's last frame
    bool musicStopped = false;
    engine::Ref<Avg> scene;
    // The limit of 3000 frames ends a story that hangs. The loop also ends if the popup is
    // destroyed, and the two checks after it tell these cases apart.
    for (int frame = 0; frame < 3000 && popup && popup->IsPlaying(); ++frame) {
        Avg* story = PopupBase::ParentNode()->GetComponentInChildren<Avg>();
        // A new scene is recognised by its view being another object than the one last seen. Both
        // vectors grow together here, so back() is the entry of the scene now playing.
        if (story && scene != story) {
            scene = story;
            played.push_back(story->ScenarioScriptText().value_or(""));
            coversAtTheEnd.push_back(0);
        }
        // Overwritten on each frame while the view lives. Once it is destroyed the reference is
        // false and the entry keeps the last value: the first scene's goes from 0 to 1 when the
        // cover comes up before its view goes.
        if (scene) coversAtTheEnd.back() = BlackBoards(*popup);
        // Remembers a single silent frame, since the music is back by the time the loop has ended.
        musicStopped = musicStopped || !SoundManager::Instance()->IsPlayingBgm();
        const engine::Object* tapArea = story ? story->GetObject().Find("TapArea") : nullptr;
        // Empty while there is no story or its tap area is hidden, as between the two scenes; the
        // frame is then merely stepped.
        const auto middle = tapArea && tapArea->ActiveInHierarchy() ? ScreenMiddle(*tapArea) : std::nullopt;
        // Taps fall on frames 0, 15, 30 and so on. If the area is hidden on frame 15, the next
        // chance is frame 30.
        if (frame % 15 == 0 && middle) app->Tap(*middle);
        else app->Step();
    }
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsPlaying()) << "the scenes end on taps";
    EXPECT_EQ(played, (std::vector<std::string>{*before, *after}));
    // One cover was up at the end of the first scene and none at the end of the second, so the
    // cover bridges the gap and is not left behind.
    EXPECT_EQ(coversAtTheEnd, (std::vector<int>{1, 0}));
    EXPECT_EQ(BlackBoards(*popup), 0);
    EXPECT_FALSE(popup->IsRunningDisappearEnumeartor()) << "the popup stays open";
    EXPECT_TRUE(musicStopped);
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingBgm());
    EXPECT_EQ(SoundManager::Instance()->GetCurrentBgmName(), "bgm004");
}

TEST_F(GachaInClientTest, TheHomeCarouselsGachaBannerOpensTheGachaOnTheBannersGroup) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    Banner* banner = engine::Runtime::Current()->FindObjectOfType<Banner>();
    ASSERT_NE(banner, nullptr);
    const std::vector<int32_t> ids = banner->BannerIds();
    ASSERT_NE(std::find(ids.begin(), ids.end(), 5), ids.end()) << "the sample's gacha banner is up";
    // Stops are numbered one ahead of the positions in the id list: with 5 at position 2, its stop
    // would be 3.
    const auto stop = static_cast<int>(std::find(ids.begin(), ids.end(), 5) - ids.begin()) + 1;
    const auto current = [&] {
        return banner->NodeGroup().ScrollView->GetComponent<ScrollPositionFitter>()->CurrentStopPositionIndexX();
    };
    // The carousel moves by itself, so the test waits for the banner to come round. ScrollTime
    // must have passed 0.5 as well before the tap goes out.
    ASSERT_TRUE(StepUntil([&] { return current() == stop && banner->ScrollTime() > 0.5f; }, 60));
    TapOn(*banner->BannerObject().at(5).Banner.Get());
    ASSERT_TRUE(ReachGacha());
    EXPECT_EQ(TemporaryData::GachaBannerLinkNumber(), 1);
    ASSERT_NE(GachaBuyBottunGroup::Instance(), nullptr);
    EXPECT_EQ(GachaBuyBottunGroup::Instance()->CurrentGroupId(), 1);
    const auto sides = Gacha::Instance()->GetObject().GetComponentsInChildren<GachaSideButton>();
    ASSERT_FALSE(sides.empty());
    EXPECT_EQ(sides[0]->GachaGroupNo, 1);
    // Compares the objects themselves: the cursor in use must be the one under the first side
    // button, not merely one of the same name.
    EXPECT_EQ(GachaSideButton::CursorImage(), sides[0]->GetObject().Find(GachaSideButton::CursorName));
}

}  // namespace
