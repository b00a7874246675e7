// The effect viewer's Load building the sample effect from its bundle under the popup of the sample
// template: its place, the chosen material and placement, scale, rotation, span and repeat, the scale
// tween and the tints at each loop, and the battle object that becomes the effect script's "self".
#include "debug/EffectViewer.h"

#include "../script/MotionFixture.h"

#include "content/AssetBundleCache.h"
#include "debug/DebugComponents.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "net/request/ResultScreens.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/TvActionScript.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/// Notes, after each frame's per-frame steps and before its tweens, whether the watched effect's child
/// "Body" is being tweened and which tint components the effect carries.
class EffectViewerLoopProbe final : public engine::Component {
public:
    // One sample per frame in which the watched effect exists. Frames without it leave no entry,
    // so an index into the list is not a frame number of the scene.
    struct Frame {
        bool tweened = false;
        bool tint = false;
        bool additive = false;
    };
    // Reads null once the effect is destroyed, which lets the routine outlive the effect.
    engine::Ref<engine::Object> watched;
    std::vector<Frame> frames;

protected:
    void Start() override { StartRoutine(Watch()); }

private:
    engine::Routine Watch() {
        // The wait has to come first in the loop. The "continue" for a missing effect then still
        // gives up the frame; with the wait at the end, the loop would spin forever within one
        // frame.
        while (true) {
            co_await engine::NextFrame{};
            engine::Object* effect = watched.Get();
            if (!effect) continue;
            const engine::Object* scaled = effect->Find("Body");
            frames.push_back({scaled && GetRuntime().Tweens().IsTweening(*scaled),
                              effect->GetComponent<CharaColorAnimationBehaviour>() != nullptr,
                              effect->GetComponent<CharaAddiveColorAnimationBehaviour>() != nullptr});
        }
    }
};

// Runs the viewer on the real popup and effect bundles, with the scene and the result screens set
// up around it. Each test sets the selectors or a battle tree first, then calls Load and looks at
// Target.
class EffectViewerLoadTest : public script_test::MotionFixture {
protected:
    void SetUp() override {
        MotionFixture::SetUp();
        // The skip leaves SetUp here, so "manager" and "viewer" stay null and nothing below is
        // registered. TearDown still runs after it.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "sample bundles not packed";
        // Order matters from here on: component types are registered and bundles copied before the
        // residents are loaded and the popup is built from them. A failed assertion ends SetUp,
        // and gtest then does not run the test body.
        RegisterShellControls(test.runtime.Registry());
        RegisterShellViews(test.runtime.Registry());
        RegisterDebugComponents(test.runtime.Registry());
        for (const std::string_view resident : AssetBundleCache::ResidentPaths) ASSERT_TRUE(CopySample(std::string(resident)));
        ASSERT_TRUE(CopySample(EffectViewer::BundlePath));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        CopyBuiltinTemplates();
        ASSERT_TRUE(UseParticleSamples());
        // Hands out a pointer to a member of this fixture, which TearDown has to take back before
        // the fixture is destroyed.
        SetResultScreens(&scenes);
        BuildBaseScene(test.runtime);
        manager = &test.Create("CharacterManager").AddComponent<CharacterManager>();
        viewer = EffectViewer::Create();
        ASSERT_NE(viewer, nullptr);
        test.Step();
    }
    void TearDown() override {
        // Clears the pointer while "scenes" still lives, so no later test can reach a dead fixture
        // through it. After a skipped SetUp this merely sets null again.
        SetResultScreens(nullptr);
        MotionFixture::TearDown();
    }
    /// Picks the choice on the selector below the edit panel, as a tap on it does.
    void Choose(const char* selector, const std::string& choice) {
        auto* dropdown = viewer->GetObject().Find(std::string("Ref_Edit/") + selector)->GetComponent<engine::Dropdown>();
        ASSERT_NE(dropdown, nullptr) << selector;
        const auto& options = dropdown->Options();
        const auto found = std::find(options.begin(), options.end(), choice);
        ASSERT_NE(found, options.end()) << choice;
        // SetValue takes a position, so the choice is turned into its index: "NormalAdd", the
        // second material, becomes 1. The assertions above return from this helper only; the
        // calling test goes on after a failure.
        dropdown->SetValue(static_cast<int32_t>(found - options.begin()));
    }
    engine::Object& View() const { return *test.runtime.Find(EffectViewer::ViewRootPath); }
    // Gives an empty name when the body, its image or the material is missing, so a prefix check
    // on the result fails with a readable message instead of following a null pointer.
    static std::string MaterialOf(const engine::Object& effect) {
        const auto* body = effect.GetComponent<CharacterBodyImage>();
        const auto& material = body && body->Image() ? body->Image()->GetMaterial() : nullptr;
        return material ? material->Name() : std::string();
    }

    static constexpr const char* Effect = "e00012";
    script_test::SceneAnswer scenes;
    CharacterManager* manager = nullptr;
    EffectViewer* viewer = nullptr;
};

TEST_F(EffectViewerLoadTest, BuildsTheEffectUnderTheViewInFrontWithTheDefaultSettings) {
    if (IsSkipped()) return;
    engine::Object& earlier = test.Create("earlier", &View());
    // Kept as a Ref because the object is expected to be destroyed; a plain reference could not be
    // asked whether it still exists.
    const engine::Ref<engine::Object> gone = earlier;
    viewer->Load(Effect);
    engine::Object* effect = viewer->Target();
    ASSERT_NE(effect, nullptr);
    // A frame passes before the children are counted, which gives the removal of "earlier" time to
    // complete.
    test.Step();
    EXPECT_FALSE(gone) << "the view is cleared first";
    ASSERT_EQ(View().Children().size(), 1u);
    EXPECT_EQ(View().Children().front(), effect);
    EXPECT_EQ(effect->Name(), "e00012");
    EXPECT_EQ(effect->LocalPosition(), (engine::Vector3{0, 0, -30})) << "\"world\" at the offset (0, 0)";
    EXPECT_EQ(effect->LocalScale(), (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(effect->LocalEulerZ(), 0);
    const auto* body = effect->GetComponent<CharacterBodyImage>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getMotionName(), Effect);
    EXPECT_TRUE(body->IsMotionEndDestroy());
    EXPECT_TRUE(body->GetMotionRepeat(false));
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test. It accepts any ending, such as "_AndAlpha".
    EXPECT_EQ(MaterialOf(*effect).rfind("DefaultUIMaterial", 0), 0u) << MaterialOf(*effect);
    EXPECT_EQ(viewer->SelfObject(), nullptr) << "no battle, no self object";
}

struct EffectMaterialCase {
    std::string choice;
    std::string material;
};

TEST_F(EffectViewerLoadTest, TheMaterialSelectorNamesTheEffectsMaterial) {
    if (IsSkipped()) return;
    // The selector's word is not the full material name: each choice must lead to the variant with
    // "_AndAlpha" after it.
    const std::vector<EffectMaterialCase> cases{{"DefaultUIMaterial", "DefaultUIMaterial_AndAlpha"}, {"NormalAdd", "NormalAdd_AndAlpha"}};
    for (const auto& c : cases) {
        Choose("Ref_Material_Select", c.choice);
        viewer->Load(Effect);
        ASSERT_NE(viewer->Target(), nullptr);
        EXPECT_EQ(MaterialOf(*viewer->Target()).rfind(c.material, 0), 0u) << c.choice << ": " << MaterialOf(*viewer->Target());
        // Lets the effect of this pass settle before the next Load replaces it.
        test.Step();
    }
}

struct EffectPlacementCase {
    std::string word;
    engine::Vector3 at;
};

TEST_F(EffectViewerLoadTest, ThePlacementSelectorPlacesTheEffectKeepingItInFront) {
    if (IsSkipped()) return;
    // With the view moved off its place, a position measured from the scene's origin would show up
    // as a different local position. The expected (0, 0) thus means that the offset counts from
    // the view, for "world" too.
    View().SetLocalPosition({40, 20, 0});
    // Without a battle there is no self object, so "self" lands at the plain offset.
    // "enemy_target_first" alone shifts x, by 200, and z stays at -30 in each row.
    const std::vector<EffectPlacementCase> cases{
        {"world", {0, 0, -30}}, {"local", {0, 0, -30}}, {"local_add", {0, 0, -30}}, {"self", {0, 0, -30}},
        {"enemy_target_first", {200, 0, -30}},
    };
    for (const auto& c : cases) {
        Choose("Ref_Position_Select", c.word);
        viewer->Load(Effect);
        ASSERT_NE(viewer->Target(), nullptr) << c.word;
        EXPECT_EQ(viewer->Target()->LocalPosition(), c.at) << c.word;
        test.Step();
    }
}

TEST_F(EffectViewerLoadTest, WithoutRepeatTheEffectGoesAtItsMotionEnd) {
    if (IsSkipped()) return;
    // Repeat starts on, so a single press turns it off for the Load that follows.
    viewer->OnMotionRepeat();
    viewer->Load(Effect);
    // The effect destroys itself during the frames below, so it is held by a Ref that then reads
    // false.
    const engine::Ref<engine::Object> effect = viewer->Target();
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->GetComponent<CharacterBodyImage>()->GetMotionRepeat(false));
    // These frames have to outlast the whole motion; a longer sample motion would need more of
    // them.
    test.Step(30);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(View().Children().empty());
}

TEST_F(EffectViewerLoadTest, ARepeatingEffectTweensItsScaleAndRenewsOnlyTheAdditiveTintAtEachLoop) {
    if (IsSkipped()) return;
    viewer->Load(Effect);
    engine::Object* effect = viewer->Target();
    ASSERT_NE(effect, nullptr);
    engine::Object* scaled = effect->Find("Body");
    ASSERT_NE(scaled, nullptr);
    EXPECT_FALSE(test.runtime.Tweens().IsTweening(*scaled)) << "no tween to (1, 1) at the load";
    EXPECT_NE(effect->GetComponent<CharaColorAnimationBehaviour>(), nullptr);
    EXPECT_NE(effect->GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr);
    auto& probe = test.Create("probe").AddComponent<EffectViewerLoopProbe>();
    // Set before the first frame runs, so the probe's samples begin ahead of the first loop.
    probe.watched = effect;
    const auto* body = effect->GetComponent<CharacterBodyImage>();
    int loops = 0;
    float last = body->MotionSecTime();
    for (int frame = 0; frame < 60; ++frame) {
        test.Step();
        ASSERT_TRUE(viewer->Target() == effect) << "a repeating effect stays";
        // A loop shows as the motion time falling back: 0.30, 0.33, 0.02 counts one. This needs a
        // motion that lasts longer than one frame.
        if (body->MotionSecTime() < last) ++loops;
        last = body->MotionSecTime();
    }
    // Two loops at least, so that the renewal is seen to happen again and not just once.
    ASSERT_GE(loops, 2);
    int tweens = 0;
    bool looped = false;
    for (std::size_t i = 0; i < probe.frames.size(); ++i) {
        const auto& frame = probe.frames[i];
        // Latches at the first tweened frame and stays set. For tweened = no, no, yes, no it reads
        // no, no, yes, yes, so the plain tint is expected in the first two frames only.
        looped = looped || frame.tweened;
        tweens += frame.tweened;
        if (frame.tweened) {
            EXPECT_TRUE(frame.additive) << "the additive tint is renewed at the loop of frame " << i;
        }
        EXPECT_EQ(frame.tint, !looped) << "the load's tint stays until the first loop, and the default colour adds "
                                          "none again; frame "
                                       << i;
    }
    // Tweened frames equal loops only if each tween is seen in exactly one frame; one still
    // running in the next frame would be counted twice.
    EXPECT_EQ(tweens, loops) << "one scale tween at each loop";
    EXPECT_EQ(scaled->LocalScale(), (engine::Vector3{1, 1, 1}));
}

struct EffectSelfCase {
    bool isBoss;
    const char* self;
};

TEST_F(EffectViewerLoadTest, InABattleTheFirstMemberOrTheBossGroupsFirstChildIsTheScriptsSelf) {
    if (IsSkipped()) return;
    engine::Object& battle = test.Create("Battle");
    engine::Object& party = battle.CreateChild("Field").CreateChild("BattleParty");
    engine::Object& member = party.CreateChild("c00001");
    // A second member, there to show that the first child is taken and not the last.
    party.CreateChild("c00002");
    // Both positions have z 5, so the check for a local z of -30 below proves that the effect
    // takes only x and y from its self object.
    member.SetPosition({300, 120, 5});
    // The boss hangs one level deeper, below "Default". The expected self is "b00001", not the
    // node between.
    engine::Object& boss = battle.CreateChild("BossGroup").CreateChild("Default").CreateChild("b00001");
    boss.SetPosition({-250, 80, 5});
    Choose("Ref_Position_Select", "self");
    const std::vector<EffectSelfCase> cases{{false, "c00001"}, {true, "b00001"}};
    for (const auto& c : cases) {
        viewer->SetIsBoss(c.isBoss);
        viewer->Load(Effect);
        engine::Object* effect = viewer->Target();
        ASSERT_NE(effect, nullptr);
        engine::Object* self = c.isBoss ? &boss : &member;
        EXPECT_EQ(viewer->SelfObject(), self);
        EXPECT_EQ(viewer->SelfName(), c.self);
        // The script must hold the very object the viewer reports, not another one of the same
        // name.
        EXPECT_EQ(effect->GetComponent<TvActionScript>()->GetObjInDict("self"), self);
        // Compared in scene coordinates, because the effect and its self object have different
        // parents. Depth is the exception: it is checked relative to the view.
        EXPECT_EQ(effect->Position().x, self->Position().x) << c.self;
        EXPECT_EQ(effect->Position().y, self->Position().y) << c.self;
        EXPECT_EQ(effect->LocalPosition().z, -30) << c.self;
        test.Step();
    }
}

TEST_F(EffectViewerLoadTest, ABattleWithoutItsPartyLeavesTheSelfObjectAsItWas) {
    if (IsSkipped()) return;
    engine::Object& battle = test.Create("Battle");
    // The party stands directly below "Battle" here and below "Field" in the test before; the Load
    // that follows has to find it in this layout too.
    engine::Object& member = battle.CreateChild("BattleParty").CreateChild("c00001");
    viewer->Load(Effect);
    ASSERT_EQ(viewer->SelfObject(), &member);
    // Takes the member away with its party, so "member" is dead from here on. The checks below
    // compare the name the viewer kept and no longer the object.
    test.runtime.DestroyImmediate(*battle.Find("BattleParty"));
    viewer->Load(Effect);
    EXPECT_NE(viewer->Target(), nullptr);
    EXPECT_EQ(viewer->SelfName(), "c00001");
    // Exactly one message: the first Load found its member and must not have logged any.
    EXPECT_EQ(Logged("the battle holds no self object"), 1) << logged;
}

}  // namespace
