// The background action: first and replacing displays, cross-fades, cuts, hides, overlays, motion,
// alpha, the night overlay and the sepia look, missing pictures, names that try to leave the background
// folder, and the runner with the real handler.
#include "scenario/actions/BgAction.h"

#include "CharaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "scenario/ScriptAnalyze.h"
#include "script/TvStretchHeigh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using ScenarioScript::BgAction;

/// The sample view without a script: only the test runs commands.
class BgActionTest : public scenario_testing::CharaSceneTest {
protected:
    void SetUp() override {
        CharaSceneTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked about
        // here before the bundle is loaded.
        if (IsSkipped()) return;
        // A resident bundle, loaded at the client's start.
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
    }
    BgAction& Bg() const { return *Hub().BackgraoundAction; }
    // All pieces run in the same frame. Objects that a command destroys may still be there
    // afterwards, so tests step a frame before they count children.
    void RunBg(std::initializer_list<std::string> pieces) const {
        for (const std::string& piece : pieces) Bg().DoAction(piece);
    }
    // Null both when no background is shown and when its picture has already been destroyed.
    engine::Object* ShownPicture() const { return Bg().Shown() ? Bg().Shown()->img.Get() : nullptr; }
    std::string ShownName() const { return Bg().Shown() ? Bg().Shown()->fileName : std::string(); }
    engine::Object& BackArea() const { return Node(BgAction::BackAreaName); }
    // The picture must have a CanvasGroup. Backgrounds get one, but the overlay laid on a picture
    // does not.
    static float BgGroupAlpha(const engine::Object& picture) { return picture.GetComponent<engine::CanvasGroup>()->Alpha(); }
    static std::shared_ptr<engine::Material> BgMaterialOf(const engine::Object& picture) {
        return picture.GetComponent<engine::Image>()->GetMaterial();
    }
};

TEST_F(BgActionTest, AFadeInOverAShownBackgroundFadesBothAndDestroysTheOldOnlyAtTheEnd) {
    RunBg({"<bg=room01 type=cutin>"});
    // The reference empties when the object is destroyed, so the old picture can be asked about
    // after the fade without touching a dead object.
    const engine::Ref<engine::Object> old(ShownPicture());
    ASSERT_TRUE(old);
    RunBg({"<bg=street01 type=fadein time=2 alpha=50>"});
    ASSERT_NE(Bg().Incoming(), nullptr);
    const engine::Ref<engine::Object> incoming(Bg().Incoming()->img);
    EXPECT_EQ(BgGroupAlpha(*incoming), 0);
    // Two seconds are 60 frames. Halfway the old picture has gone from 1 to 0.5, and the new one
    // has reached half of its target of 0.5, which is 0.25.
    Step(30);
    EXPECT_NEAR(BgGroupAlpha(*old), 0.5f, 0.05f);
    EXPECT_NEAR(BgGroupAlpha(*incoming), 0.25f, 0.05f);
    Step(25);
    EXPECT_TRUE(old) << "still there before the two seconds are over";
    // Until the end the old picture counts as the shown one and the new one as the incoming; the
    // roles change when the fade is over, between frames 55 and 63.
    EXPECT_EQ(ShownPicture(), old.Get());
    Step(8);
    EXPECT_FALSE(old);
    EXPECT_EQ(ShownPicture(), incoming.Get());
    EXPECT_EQ(ShownName(), "street01");
    EXPECT_EQ(Bg().Incoming(), nullptr);
    EXPECT_FLOAT_EQ(BgGroupAlpha(*incoming), 0.5f);
}

struct BgPlacementCase {
    const char* what;
    std::vector<std::string> pieces;
    engine::Vector3 position;
};

class BgActionPlacement : public BgActionTest, public testing::WithParamInterface<BgPlacementCase> {};

TEST_P(BgActionPlacement, StandsWhereTheCommandsPutIt) {
    for (const std::string& piece : GetParam().pieces) Bg().DoAction(piece);
    // A replaced picture leaves the tree with the frame, so the child count of 1 below holds after
    // this step.
    Step(1);
    ASSERT_NE(ShownPicture(), nullptr);
    EXPECT_EQ(ShownPicture()->LocalPosition(), GetParam().position);
    EXPECT_EQ(ShownPicture()->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(BackArea().ChildCount(), 1u);
}

// The x and y of a command count for a first background only. A replacing one stands at the centre
// whatever it asks for, and with time=0 its fade is over within the one step that the test makes.
INSTANTIATE_TEST_SUITE_P(
    Displays, BgActionPlacement,
    testing::Values(BgPlacementCase{"AFirstOneAtItsXAndY", {"<bg=room01 type=cutin x=100 y=-20>"}, {100, -20, 0}},
                    BgPlacementCase{"AFirstOneWithoutThem", {"<bg=room01 type=fadein>"}, {0, 0, 0}},
                    BgPlacementCase{"AReplacingCutAtTheCentre",
                                    {"<bg=room01 type=cutin x=30>", "<bg=street01 type=cutin x=100 y=50>"},
                                    {0, 0, 0}},
                    BgPlacementCase{"AReplacingFadeAtTheCentre",
                                    {"<bg=room01 type=cutin>", "<bg=street01 type=fadein time=0 x=100>"},
                                    {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BgActionTest, NightWhileSepiaIsOnShowsTheOverlayAndEndsSepia) {
    RunBg({"<bg=room01 type=cutin>", "<bg=room01 type=bgTime time=sepia>"});
    EXPECT_TRUE(Bg().IsSepia());
    const auto sepia = AssetBundleCache::GetMaterial(BgAction::SepiaMaterial);
    ASSERT_TRUE(sepia);
    // The cache hands out shared materials, so equal pointers prove that the picture uses the
    // sepia material itself and not a copy.
    EXPECT_EQ(BgMaterialOf(*ShownPicture()), sepia);
    engine::Object* overlay = Node(BgAction::MiddleAreaName).Find(BgAction::SepiaName);
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->Find("black"), nullptr);
    EXPECT_NE(overlay->Find("black")->GetComponent<TvStretchHeigh>(), nullptr);
    const engine::Ref<engine::Object> overlayRef(overlay);

    RunBg({"<bg=room01 type=bgTime time=night>"});
    // The overlay's object goes with the frame, so its reference is checked after a step.
    Step(1);
    EXPECT_FALSE(Bg().IsSepia());
    EXPECT_FALSE(overlayRef) << "the reminiscence overlay goes";
    EXPECT_EQ(BgMaterialOf(*ShownPicture()), AssetBundleCache::GetMaterial(BgAction::DefaultMaterial));
    EXPECT_NE(BackArea().Find(BgAction::NightName), nullptr);

    RunBg({"<bg=room01 type=bgTime time=night>"});
    Step(1);
    const auto children = BackArea().Children();
    // The children are counted by name because the back area also holds the picture.
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](const engine::Object* child) { return child->Name() == BgAction::NightName; }),
              1)
        << "a second night replaces the first";
    EXPECT_TRUE(AssetBundleCache::IsLoaded(BgAction::NightBundle));
}

TEST_F(BgActionTest, ACharacterDisplayedUnderSepiaGetsTheSepiaMaterialAtOnce) {
    RunBg({"<bg=room01 type=cutin>", "<bg=room01 type=bgTime time=sepia>"});
    // The character comes after sepia was switched on, so the look must be applied as it is
    // displayed and not just to those present at the switch. The change to day then has to reach a
    // character already on screen.
    Run({"<chara=c10001 subname=A pos=left type=cutin>"});
    EXPECT_EQ(MaterialOf("A").GetInt("_Sepia"), 1);
    RunBg({"<bg=room01 type=bgTime time=day>"});
    EXPECT_FALSE(Bg().IsSepia()) << "any other word ends the look";
    EXPECT_EQ(MaterialOf("A").GetInt("_Sepia"), 0);
    EXPECT_EQ(Node(BgAction::BackAreaName).Find(BgAction::NightName), nullptr) << "only night lays the overlay";
}

struct BgFadeOutCase {
    const char* what;
    const char* display;
};

class BgActionFadeOut : public BgActionTest, public testing::WithParamInterface<BgFadeOutCase> {};

// The fade-out lasts 30 frames and a new background arrives after 5. Its end must remove the
// picture it began with, not whichever is shown by then, or the new background would vanish.
TEST_P(BgActionFadeOut, TheEndOfTheFadeTakesOffTheFadedPictureOnly) {
    RunBg({"<bg=room01 type=cutin>", "<bg=room01 type=fadeout time=1>"});
    // Taken before the new display, because afterwards ShownPicture may return the new one.
    const engine::Ref<engine::Object> faded(ShownPicture());
    Step(5);
    RunBg({GetParam().display});
    // By now 50 frames have passed since the fade-out began. That covers the 36 frames of the long
    // fade, which ends after the fade-out, as well as the 6 of the short one, which ends before
    // it.
    Step(45);
    EXPECT_FALSE(faded);
    ASSERT_NE(ShownPicture(), nullptr);
    EXPECT_EQ(ShownName(), "street01");
    EXPECT_EQ(BackArea().ChildCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Displays, BgActionFadeOut,
                         testing::Values(BgFadeOutCase{"Cut", "<bg=street01 type=cutin>"},
                                         BgFadeOutCase{"ShortFade", "<bg=street01 type=fadein time=0.2>"},
                                         BgFadeOutCase{"LongFade", "<bg=street01 type=fadein time=1.2>"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BgActionTest, AFadeOutAloneLeavesNoBackground) {
    RunBg({"<bg=room01 type=cutin>", "<bg=room01 type=fadeout time=0.5>"});
    // Half a second is 15 frames: after 10 the picture is still shown, after 25 it is gone.
    Step(10);
    EXPECT_NE(ShownPicture(), nullptr) << "shown while it fades";
    Step(15);
    EXPECT_EQ(Bg().Shown(), nullptr);
    EXPECT_EQ(BackArea().ChildCount(), 0u);
}

TEST_F(BgActionTest, AMissingPictureIsLoggedAndTheShownOneStays) {
    RunBg({"<bg=room01 type=cutin>"});
    const engine::Ref<engine::Object> shown(ShownPicture());
    // In the second command the picture exists and just the overlay is missing. The whole command
    // must still be dropped, with no half-built background left behind.
    for (const char* piece : {"<bg=nowhere type=fadein>", "<bg=street01 type=cutin puton=nowhere>"}) {
        // Cleared in each round so that the entry of the command before cannot satisfy the check.
        logged.clear();
        RunBg({piece});
        Step(1);
        EXPECT_NE(logged.find(BgAction::NotFoundLog), std::string::npos) << piece;
        EXPECT_EQ(ShownPicture(), shown.Get()) << piece;
        EXPECT_EQ(Bg().Incoming(), nullptr) << piece;
        EXPECT_EQ(BackArea().ChildCount(), 1u) << piece;
    }
}

TEST_F(BgActionTest, NamesThatLeaveTheBackgroundFolderReadNothingAndChangeNothing) {
    // Before any display the night overlay's bundle is named by the command itself.
    RunBg({"<bg=../BgPicture/Pack_room01 type=bgTime time=night>"});
    Step(1);
    EXPECT_EQ(BackArea().Find(BgAction::NightName), nullptr);
    RunBg({"<bg=room01 type=cutin>"});
    const engine::Ref<engine::Object> shown(ShownPicture());
    // The names go up at their start, go up further in, or are absolute paths.
    for (const std::string name : {"../BgPicture/Pack_street01", "street01/../../UiScene/Pack_Avg", "../../../../etc",
                                   "/etc/passwd", "x/../../../Other/Pack_Material"}) {
        // Each name is tried as the picture and as the overlay, since both are turned into bundle
        // names.
        for (const std::string& piece : {"<bg=" + name + " type=cutin>", "<bg=room01 type=cutin puton=" + name + ">"}) {
            logged.clear();
            RunBg({piece});
            Step(1);
            EXPECT_NE(logged.find(BgAction::NotFoundLog), std::string::npos) << piece;
            EXPECT_EQ(ShownPicture(), shown.Get()) << piece;
            EXPECT_EQ(BackArea().ChildCount(), 1u) << piece;
        }
        // The bundle name is put together from the raw name, and it must appear neither as loaded
        // nor among the borrowers, so the refusal has to come before any attempt to load.
        const std::string bundle = std::string(ScenarioUtility::BgPath) + "/Pack_" + name;
        EXPECT_FALSE(AssetBundleCache::IsLoaded(bundle)) << bundle;
        for (const auto& record : AssetBundleCache::BorrowerList()) EXPECT_NE(record.Path, bundle);
    }
}

TEST_F(BgActionTest, AnOverlayFollowsItsPictureAndACutOutTakesBoth) {
    RunBg({"<bg=room01 type=cutin puton=street01 over=1>"});
    ASSERT_NE(Bg().Shown(), nullptr);
    const engine::Ref<engine::Object> picture(Bg().Shown()->img), overlay(Bg().Shown()->overImg);
    ASSERT_TRUE(picture && overlay);
    EXPECT_EQ(picture->Parent(), &Node(BgAction::MiddleAreaName)) << "over puts it on the front parent";
    // The overlay is a child of the picture, so it moves with the picture and is destroyed with it
    // by the cut-out below.
    EXPECT_EQ(overlay->Parent(), picture.Get());
    EXPECT_EQ(overlay->GetComponent<engine::CanvasGroup>(), nullptr);
    RunBg({"<bg=room01 type=cutout>"});
    Step(1);
    EXPECT_FALSE(picture);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(Bg().Shown(), nullptr);
}

TEST_F(BgActionTest, TheAlphaCommandSetsTheGroupAtOnceOrTweensThePicture) {
    RunBg({"<bg=room01 type=cutin>", "<bg=room01 alpha=40>"});
    EXPECT_FLOAT_EQ(Bg().Shown()->alpha, 0.4f);
    // Without a time the value goes to the CanvasGroup at once: 40 becomes 0.4. With a time the
    // image's own alpha is tweened instead, here over 15 frames, while the stored alpha takes the
    // new target in both cases.
    EXPECT_FLOAT_EQ(BgGroupAlpha(*ShownPicture()), 0.4f);
    RunBg({"<bg=room01 alpha=60 time=0.5>"});
    Step(30);
    EXPECT_FLOAT_EQ(Bg().Shown()->alpha, 0.6f);
    EXPECT_NEAR(ShownPicture()->GetComponent<engine::Image>()->Alpha(), 0.6f, 0.01f);
    logged.clear();
    // A value that is no number is logged, and the 0.6 set before stays.
    RunBg({"<bg=room01 alpha=many>"});
    EXPECT_NE(logged.find("\"alpha\" is not a number"), std::string::npos);
    EXPECT_FLOAT_EQ(Bg().Shown()->alpha, 0.6f);
}

// Some commands need a background that is not there, others are malformed. A bad time spoils even
// a cut, and an unknown type shows nothing.
TEST_F(BgActionTest, CommandsOnNoBackgroundAndMalformedOnesChangeNothing) {
    for (const char* piece : {"<bg=room01 type=fadeout>", "<bg=room01 type=cutout>", "<bg=room01 type=move w=5>",
                              "<bg=room01 type=shake>", "<bg=room01 type=scale size=2>", "<bg=room01 alpha=10>",
                              "<bg=room01 type=bgTime>", "<bg=room01 type=cutin time=soon>", "<bg=room01 type=wipe>"}) {
        RunBg({piece});
        Step(1);
        EXPECT_EQ(Bg().Shown(), nullptr) << piece;
        // A refused command must not leave the runner waiting for an end that never comes.
        EXPECT_FALSE(Hub().IsWaitOn) << piece;
        EXPECT_EQ(BackArea().ChildCount(), 0u) << piece;
    }
}

TEST_F(BgActionTest, AFadeAwayOfEveryBackgroundForgetsEachWhenItsFadeEnds) {
    RunBg({"<bg=room01 type=cutin>", "<bg=street01 type=fadein time=3>"});
    // Called while the cross-fade is still running, so there are a shown and an incoming
    // background. The 15 frames of this fade decide when both are forgotten, not the 90 of the
    // fade-in.
    Bg().BgFadeDestroy(0.5f);
    Step(10);
    EXPECT_NE(Bg().Shown(), nullptr);
    Step(10);
    EXPECT_EQ(Bg().Shown(), nullptr);
    EXPECT_EQ(Bg().Incoming(), nullptr);
    // The records are forgotten first, and the objects leave the tree a frame later.
    Step(1);
    EXPECT_EQ(BackArea().ChildCount(), 0u);
}

/// Scripts played by the runner of a view of their own.
class BgActionRunnerTest : public scenario_testing::AvgSceneTest {
protected:
    BgAction& Bg() const { return *Hub().BackgraoundAction; }
    // Rises as the runner takes pieces of the script, so the tests use it to tell which piece has
    // been run.
    int LoadLine() const { return Hub().ScAnalyze->m_NowLoadLine; }
    std::string ShownName() const { return Bg().Shown() ? Bg().Shown()->fileName : std::string(); }
};

struct BgHoldCase {
    const char* what;
    const char* motion;
    // The limits are inclusive and in frames, 30 to the second: a move of 3 s holds for 90, with
    // up to 3 more for starting and ending.
    int fewest;
    int most;
};

class BgActionHold : public BgActionRunnerTest, public testing::WithParamInterface<BgHoldCase> {};

TEST_P(BgActionHold, HoldsTheRunnerForItsMotion) {
    Play("<bg=room01 type=cutin>," + std::string(GetParam().motion) + ",<bg=street01 type=cutin>,<key=1>,<end=1>");
    // At 2 the first background and the motion have been taken, so the frames counted next are
    // those that the motion keeps street01 waiting. FramesUntil gives -1 if it never comes, which
    // fails the lower limit.
    ASSERT_TRUE(StepUntil([&] { return LoadLine() >= 2; }, 60));
    const int frames = FramesUntil([&] { return ShownName() == "street01"; }, 200);
    EXPECT_GE(frames, GetParam().fewest);
    EXPECT_LE(frames, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(Motions, BgActionHold,
                         testing::Values(BgHoldCase{"MoveForItsTime", "<bg=room01 type=move w=80 time=3>", 90, 93},
                                         BgHoldCase{"ShakeUntilItEnds", "<bg=room01 type=shake time=1 w=6 h=4>", 30, 33},
                                         BgHoldCase{"ScaleNotAtAll", "<bg=room01 type=scale size=2 time=3>", 1, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

struct BgChainCase {
    const char* what;
    const char* second;
    int frames;
};

// A second background command waits for the next frame, but a change of the time of day directly
// after a display runs in the same frame.
class BgActionChain : public BgActionRunnerTest, public testing::WithParamInterface<BgChainCase> {};

TEST_P(BgActionChain, TheSecondPieceRunsInItsFrame) {
    Play("<name=リナ>,<bg=room01 type=cutin>," + std::string(GetParam().second) + ",<key=1>,<end=1>");
    // At 2 the name and the first background have been taken. A result of 0 below means that the
    // count had already reached 3 without another step.
    ASSERT_TRUE(StepUntil([&] { return LoadLine() >= 2; }, 60));
    const int frames = FramesUntil([&] { return LoadLine() >= 3; }, 5);
    EXPECT_EQ(frames, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Seconds, BgActionChain,
                         testing::Values(BgChainCase{"APlainOneInTheNext", "<bg=street01 type=cutin>", 1},
                                         BgChainCase{"ATimeOfDayInTheSame", "<bg=room01 type=bgTime time=sepia>", 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BgActionRunnerTest, SkipDuringAMoveEndsTheSceneAndTheNextSceneRunsItsCommands) {
    int ended = 0;
    Data().SetCallbackFunc([&] { ++ended; });
    const std::string moving = "<bg=room01 type=cutin>,<bg=room01 type=move w=80 time=5>,<end=1>";
    Play(moving);
    // A raised lock shows that the move is running, which is the state that the skip has to cope
    // with.
    ASSERT_TRUE(StepUntil([&] { return Hub().IsCommandWaitLock > 0; }, 60));
    const engine::Ref<engine::Object> picture(Bg().Shown()->img);
    Control().OnSkipButton();
    test.Step();
    EXPECT_EQ(ended, 1) << "the scene ends on the next frame";
    EXPECT_FALSE(Runner().IsActive());
    test.Step(2);
    EXPECT_FALSE(picture) << "its backgrounds go with it";
    EXPECT_EQ(Hub().IsCommandWaitLock, 0) << "the move ends with its picture";
    ASSERT_TRUE(StepUntil([&] { return !view; }, 60));

    // A view taken away from outside during a move abandons it with the lock raised.
    Play(moving);
    ASSERT_TRUE(StepUntil([&] { return Hub().IsCommandWaitLock > 0; }, 60));
    // This removes the action together with the picture, so nobody is left to lower the lock,
    // whereas after the skip the move ended with its picture and gave the lock back.
    test.runtime.Destroy(view->GetObject());
    test.Step(2);
    ASSERT_FALSE(view);
    EXPECT_EQ(Hub().IsCommandWaitLock, 1);

    // The key wait can be reached only if the start of the scene clears the count of 1 left above;
    // otherwise the runner would stand still at its first commands.
    Play("<bg=street01 type=cutin>,<key=1>,<end=1>");
    ASSERT_TRUE(StepUntil([&] { return Hub().IsKeyWaitOn; }, 60)) << "the new scene starts with the lock at 0";
    EXPECT_EQ(ShownName(), "street01");
}

}  // namespace
