// The effect action: layers and their close, the wait on an effect that ends by itself, the fade-in of
// the scene's opening effects, places, scales, sorting orders, bad names and numbers, and the runner.
#include "scenario/actions/EffectAction.h"

#include "CharaSceneFixture.h"
#include "content/AssetBundleCache.h"
#include "engine/Canvas.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "scenario/MsgWinAction.h"
#include "scenario/ScriptAnalyze.h"
#include "scenario/actions/BgAction.h"
#include "scenario/view/EnvEffect.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using ScenarioScript::EffectAction;

// Runs effect commands directly on the hub's action, without the script runner, so several can
// start with no frame between them.
class EffectActionTest : public scenario_testing::CharaSceneTest {
protected:
    void SetUp() override {
        CharaSceneTest::SetUp();
        if (IsSkipped()) return;
        RegisterUiViews(test.runtime.Registry());
        // Stops here if the action is absent, because Effects dereferences it without a check.
        ASSERT_TRUE(Hub().EffAction) << "the view's effect action is the hub's";
    }
    EffectAction& Effects() const { return *Hub().EffAction; }
    void RunEffects(std::initializer_list<std::string> pieces) const {
        for (const std::string& piece : pieces) Effects().DoAction(piece);
    }
    /// The objects of the pool in its order.
    std::vector<engine::Ref<engine::Object>> Shown() const {
        // The result holds references of its own, so a test can still ask about an effect after it
        // has left the pool. Such a reference turns false once the object is destroyed.
        std::vector<engine::Ref<engine::Object>> shown;
        for (const auto& entry : Effects().EffectPool()) shown.push_back(entry.EffectObj);
        return shown;
    }
    engine::Object& Front() const { return Node("EffectFrontArea"); }
    engine::Object& Back() const { return Node("EffectBackArea"); }
    // An effect fades through its CanvasGroup, which covers everything beneath it, and not through
    // single images.
    static float EffectAlpha(const engine::Object& effect) { return effect.GetComponent<engine::CanvasGroup>()->Alpha(); }
    /// Marks the message window's first fade-in as done.
    static void EndOpening() { Hub().MWinAction->WinallFadeInEnd(); }
};

// Without arguments an effect goes in front and on layer 1. EffectParent is true for the front
// parent and false for the back one, as the second effect shows.
TEST_F(EffectActionTest, AnEffectStandsFullScreenUnderTheFrontParentWhichItActivates) {
    ASSERT_FALSE(Front().ActiveSelf()) << "inactive until the first effect in front";
    RunEffects({"<effect=sparkle>"});
    ASSERT_EQ(Shown().size(), 1u);
    engine::Object& effect = *Shown()[0];
    EXPECT_TRUE(Front().ActiveSelf());
    EXPECT_EQ(effect.Parent(), &Front());
    EXPECT_EQ(effect.Name(), EffectAction::EffectName);
    EXPECT_NE(effect.GetComponent<EnvEffect>(), nullptr);
    EXPECT_TRUE(effect.GetComponent<engine::Canvas>()->OverrideSorting());
    const auto* screen = test.runtime.Find("SystemCanvas")->GetComponent<engine::RectTransform>();
    // The size is compared with the system canvas instead of fixed numbers, so the check holds for
    // any screen size.
    EXPECT_EQ(effect.GetComponent<engine::RectTransform>()->Size(), screen->Size());
    EXPECT_TRUE(Effects().EffectPool()[0].EffectParent);
    EXPECT_EQ(Effects().EffectPool()[0].LayerNo, 1);
    EXPECT_TRUE(Borrows("Download/UiParts/Pack_EnvEffect_sparkle", *Effects().EffectPool()[0].EffEnvs));

    RunEffects({"<effect=sparkle pos=back layer=3>"});
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1]->Parent(), &Back());
    EXPECT_FALSE(Effects().EffectPool()[1].EffectParent);
    EXPECT_EQ(Effects().EffectPool()[1].LayerNo, 3);
}

struct EffectCloseCase {
    const char* what;
    const char* close;
    std::vector<bool> staying;  ///< of the effects on layers 1, 2 and 1
};

class EffectActionClose : public EffectActionTest, public testing::WithParamInterface<EffectCloseCase> {};

// Closing has two stages. The effects leave the pool at once, so later commands no longer find
// them there, but the objects live on until their fade is over.
TEST_P(EffectActionClose, FadesTheLayersEffectsAndDestroysThemAfterTheFade) {
    RunEffects({"<effect=sparkle>", "<effect=sparkle layer=2>", "<effect=sparkle layer=1>"});
    const auto effects = Shown();
    ASSERT_EQ(effects.size(), 3u);
    // The opening fade lasts 30 frames, so after 40 all three effects are fully visible before the
    // close.
    Step(40);
    RunEffects({GetParam().close});
    std::size_t staying = 0;
    // Each true adds 1, which gives the number of effects that should stay.
    for (std::size_t i = 0; i < effects.size(); ++i) staying += GetParam().staying[i];
    EXPECT_EQ(Shown().size(), staying) << "the closed effects leave the pool at once";
    // The fade takes 0.4 s, or 12 frames. After 11 frames all the objects must still exist, and
    // after 14 the closed ones must be gone.
    Step(11);
    for (const auto& effect : effects) EXPECT_TRUE(effect) << "destroyed only after the 0.4 s fade";
    Step(3);
    for (std::size_t i = 0; i < effects.size(); ++i) EXPECT_EQ(static_cast<bool>(effects[i]), GetParam().staying[i]) << i;
}

// The effects stand on layers 1, 2 and 1, so closing layer 1 takes the first and the third. No
// layer and layer 0 both mean every layer, a layer without effects closes nothing, and Close may
// be written with a capital.
INSTANTIATE_TEST_SUITE_P(Layers, EffectActionClose,
                         testing::Values(EffectCloseCase{"LayerOne", "<effect=close layer=1>", {false, true, false}},
                                         EffectCloseCase{"LayerTwo", "<effect=Close layer=2>", {true, false, true}},
                                         EffectCloseCase{"NoLayer", "<effect=close>", {false, false, false}},
                                         EffectCloseCase{"LayerZero", "<effect=close layer=0>", {false, false, false}},
                                         EffectCloseCase{"EmptyLayer", "<effect=close layer=5>", {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.what); });

// An opening effect fades in over 1 s. The second one arrives after 10 frames and sends the first
// back to 0 as well, so both are at half after 15 more frames and at 1 after 31.
TEST_F(EffectActionTest, TwoOpeningEffectsFadeInTogetherAndALaterOneShowsAtOnce) {
    RunEffects({"<effect=sparkle>"});
    Step(10);
    RunEffects({"<effect=sparkle layer=2>"});
    const auto opening = Shown();
    for (const auto& effect : opening) EXPECT_FLOAT_EQ(EffectAlpha(*effect), 0) << "both start again from 0";
    Step(15);
    for (const auto& effect : opening) EXPECT_NEAR(EffectAlpha(*effect), 0.5f, 0.05f);
    Step(16);
    for (const auto& effect : opening) EXPECT_FLOAT_EQ(EffectAlpha(*effect), 1);

    EndOpening();
    RunEffects({"<effect=sparkle layer=3>"});
    EXPECT_FLOAT_EQ(EffectAlpha(*Shown().back()), 1);
    // A fade that started late would show as a drop in alpha on the next frame, so the value is
    // read again.
    Step(1);
    EXPECT_FLOAT_EQ(EffectAlpha(*Shown().back()), 1);
}

// Position and scale are local to the effect's parent and compared exactly.
struct EffectPlaceCase {
    const char* what;
    const char* piece;
    engine::Vector3 position;
    engine::Vector3 scale;
};

class EffectActionPlace : public EffectActionTest, public testing::WithParamInterface<EffectPlaceCase> {};

TEST_P(EffectActionPlace, StandsWhereTheCommandPutsIt) {
    RunEffects({GetParam().piece});
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->LocalPosition(), GetParam().position);
    EXPECT_EQ(Shown()[0]->LocalScale(), GetParam().scale);
}

// left2 and right2 stand at half the distance of left and right. An unknown place such as top
// falls back to the centre. scale changes x and y and leaves z at 1.
INSTANTIATE_TEST_SUITE_P(
    Places, EffectActionPlace,
    testing::Values(EffectPlaceCase{"Left", "<effect=sparkle setpos=left>", {-384, 0, 0}, {1, 1, 1}},
                    EffectPlaceCase{"Right", "<effect=sparkle setpos=right>", {384, 0, 0}, {1, 1, 1}},
                    EffectPlaceCase{"Center", "<effect=sparkle setpos=center>", {0, 0, 0}, {1, 1, 1}},
                    EffectPlaceCase{"Left2", "<effect=sparkle setpos=left2>", {-192, 0, 0}, {1, 1, 1}},
                    EffectPlaceCase{"Right2", "<effect=sparkle setpos=right2>", {192, 0, 0}, {1, 1, 1}},
                    EffectPlaceCase{"Other", "<effect=sparkle setpos=top>", {0, 0, 0}, {1, 1, 1}},
                    EffectPlaceCase{"Scale", "<effect=sparkle scale=1.5>", {0, 0, 0}, {1.5f, 1.5f, 1}}),
    [](const auto& info) { return std::string(info.param.what); });

// The new effect is already among the parent's children when they are counted. The first one gets
// the parent's order + 1 + 1 and the second + 2 + 1, which is i + 2 in the loop, so a later effect
// draws over an earlier one.
TEST_F(EffectActionTest, EveryRendererOfAnEffectSortsAtTheParentsOrderPlusItsChildCountPlusOne) {
    const std::int32_t parentOrder = Front().GetComponent<engine::Canvas>()->SortingOrder();
    RunEffects({"<effect=sparkle>", "<effect=sparkle>"});
    const auto effects = Shown();
    ASSERT_EQ(effects.size(), 2u);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const std::int32_t expected = parentOrder + static_cast<std::int32_t>(i) + 2;
        // The argument true includes inactive objects, so a renderer that is switched off for now
        // must have the right order too.
        const auto canvases = effects[i]->GetComponentsInChildren<engine::Canvas>(true);
        const auto meshes = effects[i]->GetComponentsInChildren<engine::MeshRenderer>(true);
        EXPECT_EQ(canvases.size(), 2u) << "its own and the stars'";
        EXPECT_EQ(meshes.size(), 1u);
        for (const auto* canvas : canvases) EXPECT_EQ(canvas->SortingOrder(), expected) << i;
        for (const auto* mesh : meshes) EXPECT_EQ(mesh->SortingOrder(), expected) << i;
    }
}

// wait=on sets the hub's wait flag, and the end of the effect itself clears it; no close is sent.
// The pool drops its entry by the following frame, hence the extra step before the last check.
TEST_F(EffectActionTest, TheWaitHoldsUntilTheEffectDestroysItself) {
    RunEffects({"<effect=cut wait=on>"});
    ASSERT_EQ(Shown().size(), 1u);
    const engine::Ref<engine::Object> cut = Shown()[0];
    EXPECT_TRUE(Hub().IsWaitOn);
    const int frames = FramesUntil([&] { return !cut; }, 60);
    EXPECT_GT(frames, 5) << "a short animation first";
    EXPECT_FALSE(Hub().IsWaitOn);
    Step(1);
    EXPECT_TRUE(Effects().EffectPool().empty()) << "the pool forgets the effect that went";
}

struct EffectFailureCase {
    const char* what;
    const char* piece;
    // A part of the expected log text, enough to tell which argument or bundle was refused.
    const char* logged;
};

class EffectActionFailure : public EffectActionTest, public testing::WithParamInterface<EffectFailureCase> {};

// The wait flag matters as much as the empty pool: if it stayed set for an effect that never
// started, nothing would end and clear it.
TEST_P(EffectActionFailure, StartsNothingAndLogs) {
    RunEffects({GetParam().piece});
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Hub().IsWaitOn);
    EXPECT_NE(logged.find(GetParam().logged), std::string::npos) << logged;
}

// The name becomes part of a bundle path, as the first case's message shows, so names with slashes
// are refused. Layers and scales must be numbers, and a close with a bad layer is refused too.
INSTANTIATE_TEST_SUITE_P(
    Bad, EffectActionFailure,
    testing::Values(EffectFailureCase{"MissingBundle", "<effect=rain wait=on>",
                                      "AssetBundle Load Failed: Download/UiParts/Pack_EnvEffect_rain"},
                    EffectFailureCase{"LeavesTheFolder", "<effect=../Pack_EnvEffect_sparkle/sparkle>", "plain name"},
                    EffectFailureCase{"Absolute", "<effect=/sparkle>", "plain name"},
                    EffectFailureCase{"Layer", "<effect=sparkle layer=two wait=on>", "layer"},
                    EffectFailureCase{"Scale", "<effect=sparkle scale=big>", "scale"},
                    EffectFailureCase{"CloseLayer", "<effect=close layer=x>", "layer"}),
    [](const auto& info) { return std::string(info.param.what); });

// Plays whole scripts through the runner, to check how effect commands follow one another over
// frames.
class EffectActionScriptTest : public scenario_testing::AvgSceneTest {
protected:
    void SetUp() override {
        AvgSceneTest::SetUp();
        if (IsSkipped()) return;
        RegisterUiViews(test.runtime.Registry());
    }
    std::size_t EffectCount() const { return Hub().EffAction->EffectPool().size(); }
};

// A single step must run both pieces, so the effect never appears a frame after its background.
// m_NowLoadLine counts from 0, and 2 is the end piece, which comes next.
TEST_F(EffectActionScriptTest, ABackgroundAndTheEffectAfterItStartInOneFrame) {
    Play("<bg=room01 type=cutin>,<effect=sparkle>,<end=1>");
    test.Step();
    EXPECT_NE(Hub().BackgraoundAction->Shown(), nullptr);
    EXPECT_EQ(EffectCount(), 1u);
    EXPECT_EQ(Hub().ScAnalyze->m_NowLoadLine, 2);
}

TEST_F(EffectActionScriptTest, ACloseCannotRunWhileTheScriptWaitsOnAnEffect) {
    bool ended = false;
    Data().SetCallbackFunc([&] { ended = true; });
    Play("<effect=cut wait=on>,<effect=close>,<end=1>");
    ASSERT_TRUE(StepUntil([&] { return EffectCount() == 1; }, 10));
    const engine::Ref<engine::Object> cut = Hub().EffAction->EffectPool()[0].EffectObj;
    // The loop ends when the effect destroys itself, and the line is checked in each frame until
    // then.
    while (cut) {
        EXPECT_EQ(Hub().ScAnalyze->m_NowLoadLine, 1) << "the close waits";
        test.Step();
    }
    ASSERT_TRUE(StepUntil([&] { return ended; }, 30)) << "then the script goes on to its end";
}

}  // namespace
