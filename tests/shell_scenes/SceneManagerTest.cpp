// The scene manager: the screen orientation of the display setting, the splash's exit without
// overlay, switches behind the overlay with their timing and back-key block, the main menu of each
// scene, queued switches and the resume request.
#include "shell/scenes/SceneManager.h"

#include "SceneTestSupport.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Screen.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/ResultScreens.h"
#include "platform/FakeNative.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/Memory.h"
#include "sdk/storage/SceneCache.h"
#include "sdk/storage/SceneHost.h"
#include "sdk/storage/SceneTransitionSupport.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TvActionScriptResource.h"
#include "shell/PopupBase.h"
#include "shell/StoryViewPresence.h"
#include "shell/scenes/SceneNeighbours.h"
#include "state/PlayerCaches.h"
#include "state/possession/BattleSceneQuery.h"

#include <optional>
#include <ostream>
#include <string>

namespace {

using SceneList::Scene;
using scenes_testing::SceneTest;

/// A scene view that never says it is ready, as a scene whose first request failed.
class SilentSceneView final : public ViewBase {};

// Adds two helpers to the shared scene fixture: one reads the overlay's opacity, the other swaps
// in views that leave a switch unfinished.
class SceneManagerTest : public SceneTest {
protected:
    // Returns -1 when there is no overlay or it has no image, so a missing overlay can't be
    // mistaken for a fully transparent one at 0.
    float OverlayAlpha() const {
        const engine::Image* image = manager->Loading() ? manager->Loading()->GetComponent<engine::Image>() : nullptr;
        return image ? image->GetColor().a : -1;
    }
    /// The stand-in scenes from now on never call FadeFinish.
    void SilenceSceneViews() {
        // Registers the silent view under the names the scenes look up, so it affects views made
        // after this call. "Title" isn't among the names, which is why the title can still finish
        // a switch in the tests that use this.
        test.runtime.Registry().Add<SilentSceneView>("MyPage");
        test.runtime.Registry().Add<SilentSceneView>("SceneStandInView");
    }
};

TEST_F(SceneManagerTest, TheScenesFillTheMainCanvasOfTheWideScreenLayout) {
    // Set before the scenes are built, so that they are laid out for this width from the start.
    // Scaled to a height of 640, the screen is about 1386 wide; a view of 1136 leaves about 125 on
    // each side, which the two bands fill.
    test.runtime.Service<engine::InputServices>().GetScreen().SetResolution(2436, 1125);
    ReachTitle();
    EXPECT_EQ(test.runtime.Find("MainAdjustmentCanvas/MainCanvas/SceneManager"), &manager->GetObject());
    const engine::Object* title = manager->SceneView(Scene::Title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::RectTransform>()->Size(), (engine::Vector2{1136, 640}));
    EXPECT_EQ(test.runtime.Find("MainAdjustmentCanvas/TilePosition")->ChildCount(), 2u) << "the side bands";
    EXPECT_NEAR(test.runtime.Find("SystemCanvas")->GetComponent<engine::RectTransform>()->Size().x, 1136, 0.01f);
}

TEST_F(SceneManagerTest, LeavesTheSplashForTheTitleWithoutAnOverlay) {
    BuildScenes();
    EXPECT_EQ(manager->ActiveScene(), Scene::Splash);
    ASSERT_NE(manager->SceneView(Scene::Splash), nullptr);
    // Latches over all the polled frames, so an overlay that showed up for a single frame would
    // still fail the test. The limit of 30 * 20 frames is 20 seconds.
    bool overlaySeen = false;
    ASSERT_TRUE(StepUntil([&] {
        overlaySeen = overlaySeen || manager->Loading();
        return manager->SceneView(Scene::Title) != nullptr;
    }, 30 * 20));
    EXPECT_FALSE(overlaySeen);
    EXPECT_EQ(manager->PrevScene(), Scene::Splash);
    EXPECT_EQ(manager->SceneView(Scene::Splash), nullptr) << "destroyed a frame before the title was made";
    // The title object exists at this point but the switch is still open; one more frame lets its
    // view start and report that it is ready.
    test.Step();
    EXPECT_FALSE(manager->Switching()) << "the title's FadeFinish ends the switch";
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndLoading);
}

TEST_F(SceneManagerTest, SwitchesBehindTheOverlayWithItsFadesAndTheBackKeyBlocked) {
    ReachTitle();
    manager->NextScene(Scene::MyPage);
    ASSERT_NE(manager->Loading(), nullptr);
    EXPECT_EQ(manager->Loading()->Parent(), manager->SystemCanvas());
    // The overlay has to cover the scenes and yet stay below error popups, so its sibling index is
    // one less than that of the error root.
    EXPECT_EQ(manager->Loading()->SiblingIndex() + 1, PopupBase::ErrorParentNode()->SiblingIndex())
        << "directly beneath the error root";
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
    // At 30 frames a second, 14 frames are about 0.47 s, just short of the 0.5 s fade. The two
    // more below make about 0.53 s, just past it, so the pair of checks pins the fade's length.
    test.Step(14);
    EXPECT_NE(manager->SceneView(Scene::Title), nullptr) << "nothing is destroyed during the 0.5 s fade-in";
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndLoading);
    test.Step(2);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1);
    // False means the back key is blocked. The block starts with the full overlay and not with the
    // request, as the check at frame 14 shows.
    EXPECT_FALSE(InputListener::m_AndroidBackButtonEndLoading);
    // The bundle is read on a worker thread, so the load takes a varying number of frames.
    ASSERT_TRUE(StepUntil([&] { return manager->SceneView(Scene::MyPage) != nullptr; }, LoadFrames));
    EXPECT_EQ(manager->SceneView(Scene::Title), nullptr);
    EXPECT_NE(manager->Loading(), nullptr) << "the overlay waits for the view's FadeFinish";
    int fadeOutFrames = 0;
    // The comma expression adds one for each poll that still finds the overlay and then yields
    // false to keep stepping. 0.25 s is 7.5 frames, hence the bounds of 7 and 10, which leave room
    // for rounding to whole frames.
    ASSERT_TRUE(StepUntil([&] { return manager->Loading() == nullptr || (++fadeOutFrames, false); }, 30));
    EXPECT_GE(fadeOutFrames, 7);
    EXPECT_LE(fadeOutFrames, 10) << "0.25 s at 30 frames a second";
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndLoading);
    EXPECT_FALSE(manager->Switching());
}

/// Neighbours whose home view needs three frames of preloading, registered while they live.
class PreloadingNeighbours final : public SceneNeighbours {
public:
    PreloadingNeighbours() { SetSceneNeighbours(this); }
    ~PreloadingNeighbours() override { SetSceneNeighbours(nullptr); }
    // An empty optional means that the scene has nothing to preload, so the manager can make its
    // view without waiting for a routine.
    std::optional<engine::Routine> ViewPreload(Scene scene) override {
        if (scene != Scene::MyPage) return std::nullopt;
        return Preload(&steps);
    }
    int steps = 0;

private:
    // The coroutine is static and writes through the pointer it was given, so the neighbours
    // object must stay alive until the routine has ended. Each pass counts first and then waits a
    // frame, so steps goes 1, 2, 3 over three frames.
    static engine::Routine Preload(int* steps) {
        for (int frame = 0; frame < 3; ++frame) {
            ++*steps;
            co_await engine::NextFrame{};
        }
    }
};

TEST_F(SceneManagerTest, TheViewsPreloadRunsToItsEndBehindTheOverlayBeforeTheViewIsMade) {
    PreloadingNeighbours neighbours;
    ReachTitle();
    // A scene without a preload goes first, to show that the count rises for the home view alone.
    manager->NextScene(Scene::QuestMap);
    ASSERT_TRUE(StepUntil([&] { return manager->SceneView(Scene::QuestMap) != nullptr; }, LoadFrames));
    EXPECT_EQ(neighbours.steps, 0) << "another scene's view needs none";
    manager->NextScene(Scene::MyPage);
    // -1 stands for "no view yet", because 0 is a possible result: it would mean that the view was
    // made before the preload began.
    int stepsWhenMade = -1;
    ASSERT_TRUE(StepUntil([&] {
        // Takes the count on the first poll that sees the view. Reading it after the loop would
        // also accept steps that ran later than the view's creation.
        if (manager->SceneView(Scene::MyPage)) stepsWhenMade = neighbours.steps;
        return stepsWhenMade >= 0;
    }, LoadFrames));
    EXPECT_EQ(stepsWhenMade, 3);
    EXPECT_NE(manager->Loading(), nullptr);
}

TEST_F(SceneManagerTest, RunsTheFadeFinishActionOnceTheOverlayIsGone) {
    ReachTitle();
    manager->NextScene(Scene::QuestMap);
    ASSERT_TRUE(StepUntil([&] { return manager->SceneView(Scene::QuestMap) != nullptr; }, LoadFrames));
    // Gives the new view the frame in which it starts and calls FadeFinish, so that the call below
    // is the second one for this switch.
    test.Step();
    ASSERT_NE(manager->Loading(), nullptr);
    // The stand-in view called FadeFinish as it started; a call with an action replaces it.
    bool ran = false;
    manager->FadeFinish([&] { ran = true; });
    // The action holds a reference to a local flag, so the test waits for it to run before it
    // leaves the scope.
    ASSERT_TRUE(StepUntil([&] { return ran; }, 30));
    EXPECT_EQ(manager->Loading(), nullptr);
}

TEST_F(SceneManagerTest, IgnoresASwitchToTheActiveSceneUnlessForced) {
    ReachTitle();
    SwitchTo(Scene::MyPage);
    const engine::Ref<engine::Object> home = manager->SceneView(Scene::MyPage);
    manager->NextScene(Scene::MyPage);
    // A refused request leaves no trace, so this can be checked without stepping: neither an
    // overlay nor a running switch.
    EXPECT_EQ(manager->Loading(), nullptr);
    EXPECT_FALSE(manager->Switching());
    EXPECT_FALSE(home.Destroyed());
    SwitchTo(Scene::MyPage, true);
    ASSERT_NE(manager->SceneView(Scene::MyPage), nullptr);
    // A destroyed view's address may come back for the new one: its handle tells them apart.
    EXPECT_TRUE(home.Destroyed()) << "the forced switch rebuilt the view";
}

// What a switch from home to the scene must leave: whether a main menu exists, and whether it is
// also opened at once. Each case below has opened as false, so a recorded OpenImmediately fails
// the test.
struct MenuCase {
    Scene scene;
    bool menu;
    bool opened;
};

class SceneManagerMainMenu : public SceneManagerTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(SceneManagerMainMenu, ExistsOnlyOutsideTitleBattleStoryAndSplash) {
    scenes_testing::RecordingMainMenu menus;
    ReachTitle();
    // Home has a menu, so every case starts with one that the switch has to destroy, even where a
    // new one follows.
    SwitchTo(Scene::MyPage);
    const engine::Ref<engine::Object> before = manager->MainMenu();
    ASSERT_TRUE(before);
    // Forgets the steps of the home scene's menu, so that the list holds just what the tested
    // switch caused.
    menus.steps.clear();
    SwitchTo(GetParam().scene);
    test.Step();
    EXPECT_EQ(manager->MainMenu() != nullptr, GetParam().menu);
    EXPECT_EQ(GetBattleSceneQuery().IsBattleSceneActive(), GetParam().scene == Scene::Battle);
    EXPECT_TRUE(before.Destroyed()) << "the old menu went";
    std::vector<std::string> expected;
    if (GetParam().menu) expected.push_back("Appear");
    if (GetParam().opened) expected.push_back("OpenImmediately");
    EXPECT_EQ(menus.steps, expected);
    // Counts by name among the manager's children, which would also find a menu that was left in
    // the tree after MainMenu() stopped returning it.
    int menusUnderManager = 0;
    for (engine::Object* child : manager->GetObject().Children())
        menusUnderManager += child->Name() == MainMenuOverlay::ObjectName;
    EXPECT_EQ(menusUnderManager, GetParam().menu ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneManagerMainMenu,
                         testing::Values(MenuCase{Scene::QuestMap, true, false}, MenuCase{Scene::Tutorial, true, false},
                                         MenuCase{Scene::Battle, false, false}, MenuCase{Scene::Title, false, false}),
                         [](const testing::TestParamInfo<MenuCase>& info) { return SceneList::Name(info.param.scene); });

// An empty setting means that nothing is stored, which is a different case from a stored 0: the
// first gives auto rotation, the second landscape left.
struct OrientationCase {
    const char* name;
    std::optional<int32_t> setting;
    engine::ScreenOrientation orientation;
};

void PrintTo(const OrientationCase& c, std::ostream* out) { *out << c.name; }

class SceneManagerOrientation : public SceneManagerTest, public testing::WithParamInterface<OrientationCase> {
protected:
    void SetUp() override {
        SceneManagerTest::SetUp();
        // The caches are cleared on both sides of the test, so a stored display setting neither
        // reaches the "Unset" case nor leaks into later tests.
        PlayerCaches::Reset();
    }
    void TearDown() override {
        PlayerCaches::Reset();
        SceneManagerTest::TearDown();
    }
};

TEST_P(SceneManagerOrientation, FollowsTheDisplaySettingWhenTheManagerStarts) {
    // Stored before BuildScenes, because the manager reads the setting when it starts.
    if (GetParam().setting) PlayerCaches::SetInt("DisplaySetting", *GetParam().setting);
    engine::Screen& screen = test.runtime.Service<engine::InputServices>().GetScreen();
    // Anything but the setting's orientation, so that the test sees the manager set it.
    screen.SetOrientation(GetParam().orientation == engine::ScreenOrientation::LandscapeRight
                              ? engine::ScreenOrientation::LandscapeLeft
                              : engine::ScreenOrientation::LandscapeRight);
    BuildScenes();
    test.Step();
    EXPECT_EQ(screen.Orientation(), GetParam().orientation);
}

// Unset and 1 give auto rotation and 2 gives landscape right. 3 gives landscape left, and so do
// the values outside the range of 1 to 3, for which 0 and 7 stand here.
INSTANTIATE_TEST_SUITE_P(
    Settings, SceneManagerOrientation,
    testing::Values(OrientationCase{"Unset", std::nullopt, engine::ScreenOrientation::AutoRotation},
                    OrientationCase{"One", 1, engine::ScreenOrientation::AutoRotation},
                    OrientationCase{"Two", 2, engine::ScreenOrientation::LandscapeRight},
                    OrientationCase{"Three", 3, engine::ScreenOrientation::LandscapeLeft},
                    OrientationCase{"Zero", 0, engine::ScreenOrientation::LandscapeLeft},
                    OrientationCase{"Seven", 7, engine::ScreenOrientation::LandscapeLeft}),
    [](const testing::TestParamInfo<OrientationCase>& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, DestroysEveryOtherChildOnASwitch) {
    ReachTitle();
    // A plain object that the manager didn't create, placed straight under it. The switch clears
    // it by its place in the tree and not because it is a known view.
    engine::Object& leftover = test.runtime.CreateObject("FeatureScreen", &manager->GetObject());
    engine::Ref<engine::Object> watch(leftover);
    SwitchTo(Scene::MyPage);
    EXPECT_FALSE(watch);
}

TEST_F(SceneManagerTest, StartsTheTimedEventsAfreshOnEverySwitch) {
    ReachTitle();
    TimeEventController* events = TimeEventController::getInstance();
    ASSERT_NE(events, nullptr);
    bool ran = false;
    // The event is due at 10 on the scheduler's clock. It must not run even once, since the switch
    // is expected to discard the request along with the old clock.
    auto event = std::make_shared<TimeEvent>();
    event->SetDelay(10);
    event->SetEvent([&] { ran = true; });
    events->Request(event);
    // The title's scheduler left paused (a movie that never ended) with its clock far on.
    events->SetAnimationTime(1000);
    // The pause also keeps the event from firing at the clock value of 1000 before the switch
    // takes place.
    events->SetPause(true);
    SwitchTo(Scene::MyPage);
    EXPECT_FALSE(events->Pause());
    EXPECT_LT(events->AnimationTime(), 100) << "the clock restarted at 0 with the scene";
    // Moves the restarted clock well past the event's delay of 10. Had the request survived the
    // switch, it would fire in the next two frames.
    events->SetAnimationTime(100);
    test.Step(2);
    EXPECT_FALSE(ran);
}

TEST_F(SceneManagerTest, QueuesASwitchRequestedWhileOneRuns) {
    ReachTitle();
    manager->NextScene(Scene::MyPage);
    // Five frames are about 0.17 s, so the first switch is still in its 0.5 s fade-in when the
    // second request arrives.
    test.Step(5);
    manager->NextScene(Scene::QuestMap);
    EXPECT_EQ(manager->ActiveScene(), Scene::MyPage) << "the running switch keeps its scene";
    // The running switch still makes its own view before the queued one takes over, which is why
    // home becomes the previous scene below.
    ASSERT_TRUE(StepUntil([&] { return manager->SceneView(Scene::MyPage) != nullptr; }, LoadFrames));
    ASSERT_TRUE(StepUntil([&] { return manager->ActiveScene() == Scene::QuestMap; }, 30));
    EXPECT_EQ(manager->PrevScene(), Scene::MyPage);
    ASSERT_TRUE(StepUntil([&] { return !manager->Switching(); }, LoadFrames));
    EXPECT_NE(manager->SceneView(Scene::QuestMap), nullptr);
    EXPECT_EQ(manager->SceneView(Scene::MyPage), nullptr);
    EXPECT_EQ(manager->Loading(), nullptr);
}

// Each case holds the scene to resume on, whether an error popup is open, whether a request is
// already under way, and how many requests the resume must send.
struct ResumeCase {
    const char* name;
    Scene scene;
    bool errorPopup;
    bool indicator;
    int requests;
};

class SceneManagerResume : public SceneManagerTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(SceneManagerResume, SendsApplicationResumeOutsideTheExceptions) {
    ReachTitle();
    if (GetParam().scene != Scene::Title) SwitchTo(GetParam().scene);
    // The popup counts as an error because of where it hangs, so it is moved under the error root
    // after it has been made.
    if (GetParam().errorPopup) test.runtime.CreateObject("Error").AddComponent<PopupBase>().MoveToErrorParentNode();
    // Installed after the switches, so indicators that the scenes create while loading aren't
    // recorded.
    scenes_testing::HeldIndicators indicators;
    // A call under way, whatever its view is named.
    if (GetParam().indicator) NetworkIndicator::Create("user/data")->Appear();
    // The indicator of the call under way may be counted already. Taking the difference leaves
    // just those that the resume itself creates, one for each request.
    const int before = indicators.created;
    test.runtime.NotifyApplicationPause(true);
    test.runtime.NotifyApplicationPause(false);
    EXPECT_EQ(indicators.created - before, GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneManagerResume,
    testing::Values(ResumeCase{"Home", Scene::MyPage, false, false, 1}, ResumeCase{"Map", Scene::QuestMap, false, false, 1},
                    ResumeCase{"Title", Scene::Title, false, false, 0}, ResumeCase{"Battle", Scene::Battle, false, false, 0},
                    ResumeCase{"ErrorPopup", Scene::MyPage, true, false, 0},
                    ResumeCase{"Indicator", Scene::MyPage, false, true, 0}),
    [](const testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

TEST_F(SceneManagerTest, IgnoresPauseAndResumeOnTheSplash) {
    BuildScenes();
    // One frame lets the manager start while the splash is still the active scene.
    test.Step();
    scenes_testing::HeldIndicators indicators;
    test.runtime.NotifyApplicationPause(true);
    test.runtime.NotifyApplicationPause(false);
    EXPECT_EQ(indicators.created, 0);
}

TEST_F(SceneManagerTest, ASecondManagerDestroysItself) {
    BuildScenes();
    engine::Object& second = test.runtime.CreateObject("SecondManager");
    engine::Ref<engine::Object> watch(second);
    second.AddComponent<Talvane::SceneManager>();
    // The component is added to an object of its own, and a frame is stepped before the check so
    // that the duplicate can remove that whole object.
    test.Step();
    EXPECT_FALSE(watch);
    EXPECT_EQ(Talvane::SceneManager::Instance(), manager);
}

TEST_F(SceneManagerTest, AForcedSwitchReplacesOneWaitingForFadeFinish) {
    ReachTitle();
    SilenceSceneViews();
    manager->NextScene(Scene::MyPage);
    ASSERT_TRUE(StepUntil([&] { return manager->SceneView(Scene::MyPage) != nullptr; }, LoadFrames));
    // 30 frames are a full second, far longer than the 0.25 s fade-out, so a switch still open
    // after them is really waiting for the view and not for a fade.
    test.Step(30);
    ASSERT_TRUE(manager->Switching()) << "the home view never says it is ready";
    // This request is queued behind the stuck switch. It is there to show later that the forced
    // switch drops it: otherwise the run would end on the quest map.
    manager->NextScene(Scene::QuestMap);
    EXPECT_EQ(manager->ActiveScene(), Scene::MyPage) << "an ordinary request still waits";

    // The home view has already been made and only its FadeFinish is missing, so the forced switch
    // can take over within the call. During a fade-in it has to wait, as the next test shows.
    manager->NextScene(Scene::Title, true);
    EXPECT_EQ(manager->ActiveScene(), Scene::Title) << "accepted at once";
    EXPECT_EQ(manager->PrevScene(), Scene::MyPage);
    ASSERT_TRUE(StepUntil([&] { return !manager->Switching(); }, LoadFrames)) << "the title's FadeFinish ends it";
    EXPECT_EQ(manager->ActiveScene(), Scene::Title) << "the waiting request went with the replaced switch";
    EXPECT_NE(manager->SceneView(Scene::Title), nullptr);
    EXPECT_EQ(manager->SceneView(Scene::MyPage), nullptr);
    EXPECT_EQ(manager->Loading(), nullptr);
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndLoading);
}

TEST_F(SceneManagerTest, AForcedSwitchAskedForDuringTheFadeInReplacesTheSwitchOnceItsViewIsMade) {
    ReachTitle();
    SilenceSceneViews();
    manager->NextScene(Scene::MyPage);
    test.Step(5);
    manager->NextScene(Scene::Title, true);
    // After five frames the old switch is still fading in, so the forced request is held back and
    // the active scene doesn't change yet.
    EXPECT_EQ(manager->ActiveScene(), Scene::MyPage);
    // The view a forced switch leaves behind may still say it is ready; that ends nothing.
    manager->FadeFinish();
    // The title becomes active without home calling FadeFinish, because its view is a silent one.
    // The forced request alone ends that switch.
    ASSERT_TRUE(StepUntil([&] { return manager->ActiveScene() == Scene::Title; }, LoadFrames));
    ASSERT_TRUE(StepUntil([&] { return !manager->Switching(); }, LoadFrames));
    EXPECT_NE(manager->SceneView(Scene::Title), nullptr);
    EXPECT_EQ(manager->Loading(), nullptr);
}

TEST_F(SceneManagerTest, ASceneWhoseViewCannotBeMadeLeadsBackToTheSceneBefore) {
    std::optional<Scene> missing;
    // Looks from the highest scene value down for one whose bundle can't be loaded, so the test
    // isn't tied to a fixed scene. If all of them load, there is no failure to provoke and the
    // test is skipped.
    for (int32_t value = SceneList::SceneCount - 1; value > 0 && !missing; --value) {
        const auto scene = static_cast<Scene>(value);
        if (!AssetBundleCache::LoadAssetBundle(std::string(Talvane::SceneManager::ScenePackPrefix) + SceneList::Name(scene)))
            missing = scene;
    }
    if (!missing) GTEST_SKIP() << "every scene has its bundle";
    ReachTitle();
    SwitchTo(Scene::MyPage);
    manager->NextScene(*missing);
    // Both conditions are needed: home is also the active scene before the failed switch, and the
    // manager is still switching while it finds its way back.
    ASSERT_TRUE(StepUntil([&] { return manager->ActiveScene() == Scene::MyPage && !manager->Switching(); }, LoadFrames))
        << "back from " << SceneList::Name(*missing);
    EXPECT_NE(manager->SceneView(Scene::MyPage), nullptr);
    // The failed scene counts as visited, so it is the previous scene even though it had no view.
    EXPECT_EQ(manager->PrevScene(), *missing);
    EXPECT_EQ(manager->Loading(), nullptr) << "the overlay is gone";
    EXPECT_TRUE(InputListener::m_AndroidBackButtonEndLoading);
}

TEST_F(SceneManagerTest, ASwitchDropsTheSceneCacheAndKeepsTheApplicationCache) {
    ReachTitle();
    Tessera::SceneCache::Instance()->Set<int32_t>("kept", 1);
    Tessera::ApplicationCache::Instance()->Set<int32_t>("kept", 2);
    SwitchTo(Scene::MyPage);
    // IsAlive comes before Instance(), because the next line asks for an instance again and would
    // hide that the old one was gone.
    EXPECT_FALSE(Tessera::SceneCache::IsAlive());
    EXPECT_FALSE(Tessera::SceneCache::Instance()->Contains("kept"));
    EXPECT_EQ(Tessera::ApplicationCache::Instance()->Get<int32_t>("kept", 0), 2);
    // The application cache outlives scenes, so the entry is taken out by hand to keep it from
    // later tests.
    Tessera::ApplicationCache::Instance()->Remove("kept");
}

TEST_F(SceneManagerTest, TheActionScriptCacheOutlivesASwitch) {
    ReachTitle();
    TvActionScriptResource* cache = TvActionScriptResource::Instance();
    ASSERT_NE(cache, nullptr);
    // Kept as a pointer and compared after the switch: the same pointer means that the script's
    // sections weren't built a second time.
    const auto sections = cache->GetScriptAction("BossUIAction");
    SwitchTo(Scene::MyPage);
    EXPECT_EQ(TvActionScriptResource::Instance(), cache);
    EXPECT_EQ(cache->GetScriptAction("BossUIAction"), sections);
    EXPECT_TRUE(sections->contains("[ENCOUNT]"));
}

TEST_F(SceneManagerTest, TheSceneTransitionsOfTheSdkSeeAndSwitchTheManagersScenes) {
    ReachTitle();
    EXPECT_EQ(Tessera::SceneTransitionSupport::GetPrevSceneName(nullptr), "Title") << "nothing stored: the scene itself";
    auto parameter = std::make_shared<Tessera::Memory>();
    parameter->Set<int32_t>("episode", 7);
    Tessera::SceneTransitionSupport::ChangeScene(nullptr, "QuestMap", parameter);
    // ChangeScene has no result to wait for, but the manager takes the new scene within the call.
    // Only the view follows later.
    EXPECT_EQ(manager->ActiveScene(), Scene::QuestMap);
    ASSERT_TRUE(StepUntil([&] { return !manager->Switching(); }, LoadFrames));
    EXPECT_EQ(Tessera::SceneTransitionSupport::GetPrevSceneName(nullptr), "Title");
    EXPECT_EQ(Tessera::SceneTransitionSupport::GetPrevScene(nullptr), static_cast<int32_t>(Scene::Title));
    EXPECT_EQ(Tessera::SceneTransitionSupport::GetSceneParameter(nullptr, "")->Get<int32_t>("episode", 0), 7);

    const auto handle = Tessera::SceneTransitionSupport::ChangeSceneAsync(nullptr, "MyPage", nullptr);
    ASSERT_NE(handle, nullptr);
    // The handle follows the whole switch. It is open right after the call and is done only some
    // frames later, with home as the active scene.
    EXPECT_FALSE(handle->IsDone());
    ASSERT_TRUE(StepUntil([&] { return handle->IsDone(); }, LoadFrames));
    EXPECT_EQ(manager->ActiveScene(), Scene::MyPage);
    // Parameters are stored per scene name and outside the manager, so both are deleted to leave
    // nothing for later tests.
    Tessera::SceneTransitionSupport::DeleteSceneParameter(nullptr, "QuestMap");
    Tessera::SceneTransitionSupport::DeleteSceneParameter(nullptr, "MyPage");
}

TEST_F(SceneManagerTest, TheStorePageOpensThroughTheNativeUrlOpener) {
    platform::FakeNative native{test.runtime.Messages()};
    Tessera::NativeBridge::Install(&native);
    ReachTitle();
    GetResultScreens().OpenMarketPage();
    EXPECT_EQ(native.LastArguments("OpenUrl"), std::vector<std::string>{"market://details?id=com.orvik.quillhaven"});
    // The bridge holds a plain pointer to a local object, so it is cleared before that object goes
    // out of scope.
    Tessera::NativeBridge::Install(nullptr);
}

TEST_F(SceneManagerTest, TheSoundPlaysTheStorySheetsWhileAStoryViewIsPresentOnAnyScene) {
    struct Present final : StoryViewPresence {
        bool StoryViewPresent() const override { return present; }
        bool present = false;
    } presence;
    SetStoryViewPresence(&presence);
    ReachTitle();
    EXPECT_EQ(GetSoundSurroundings().SceneKind(), SoundSceneKind::Menu);
    // No frame is stepped and no scene is switched after this, so the sound must ask for the
    // presence on each query and can't rely on a value taken at the last switch.
    presence.present = true;
    EXPECT_EQ(GetSoundSurroundings().SceneKind(), SoundSceneKind::Adv);
    // The flag is still true here, so the return to the menu sound comes from the missing presence
    // alone. Clearing it also keeps the pointer from outliving the local object.
    SetStoryViewPresence(nullptr);
    EXPECT_EQ(GetSoundSurroundings().SceneKind(), SoundSceneKind::Menu);
}

}  // namespace
