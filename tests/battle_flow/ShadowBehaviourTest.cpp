/*
 * Checks how a shadow object keeps up with its character and how it switches to the shadow world's
 * material. The tests arrange objects, move the character or set the wipe values, step the runtime
 * and then read back position, alpha or material. One fixture builds bare objects by hand, while
 * the other loads the shadow template from a bundle and does nothing when its base fixture skips.
 * The wipe values are static and shared by the shadows, so they are set on the class and reach a
 * shadow through its own material.
 */
#include "BattleSceneFixture.h"

#include "battle/flow/BattleField.h"
#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/flow/ShadowBehaviour.h"
#include "content/CharacterResource.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Vector4.h"
#include "platform/SkeletonAnimation.h"
#include "script/CharacterBodySkeleton.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace {

/// A shadow canvas away from the origin, a character on the field and its shadow, given to the
/// character through the battle's answer to the character manager.
class ShadowFollow : public testing::Test {
protected:
    void SetUp() override {
        TimeUtil::Reset();
        canvas = &test.Create("CanvasCharaShadow");
        // Off the origin, world and local places differ: a shadow at world {105, 37, 3} is at
        // local {125, 27, 3} here, so mixing the two up fails the tests.
        canvas->SetLocalPosition({-20, 10, 0});
        character = &test.Create("c00001");
        shadow = &test.Create("Shadow", canvas);
        shadow->AddComponent<engine::Image>();
        // The child has an image of its own so that the fade test can tell whether the alpha
        // reaches below the shadow's root.
        shadow->CreateChild("Rim").AddComponent<engine::Image>();
    }
    // The time state is static and outlives the fixture, so it is reset both before and after a
    // test.
    void TearDown() override { TimeUtil::Reset(); }
    void Follow(bool keepPosY) { field.FollowWithShadow(*shadow, *character, keepPosY); }
    float Alpha(const engine::Object& object) const { return object.GetComponent<engine::Image>()->GetColor().a; }

    testing_support::TestRuntime test;
    BattleField field;
    engine::Object* canvas = nullptr;
    engine::Object* character = nullptr;
    engine::Object* shadow = nullptr;
};

// The offset is added to the character's current place and does not pile up: {100, 40, 2} plus {5,
// -3, 1} gives {105, 37, 3}, and after the second move x is -60 + 5 = -55.
TEST_F(ShadowFollow, FollowsTheCharactersPlaceWithItsOffsetInTheCanvas) {
    Follow(false);
    field.SetShadowOffset(*shadow, {5, -3, 1});
    character->SetPosition({100, 40, 2});
    test.Step();
    EXPECT_EQ(shadow->Position(), (engine::Vector3{105, 37, 3}));
    character->SetPosition({-60, 90, 4});
    test.Step();
    EXPECT_EQ(shadow->Position(), (engine::Vector3{-55, 87, 5})) << "a hero's shadow follows the height";
    EXPECT_EQ(shadow->GetComponents<ShadowBehaviour>().size(), 1u);
    Follow(false);
    EXPECT_EQ(shadow->GetComponents<ShadowBehaviour>().size(), 1u) << "a second follow reuses the behaviour";
}

// Follow runs before the character is moved, so the height kept is the 80 seen in the first step,
// not the one at the call. The later 200 is ignored while x and z still follow.
TEST_F(ShadowFollow, ABossShadowKeepsTheHeightOfItsFirstPlacement) {
    Follow(true);
    character->SetPosition({0, 80, 0});
    test.Step();
    character->SetPosition({50, 200, 3});
    test.Step();
    EXPECT_EQ(shadow->Position(), (engine::Vector3{50, 80, 3}));
}

TEST_F(ShadowFollow, StaysOnTheGroundUnderAJump) {
    Follow(false);
    character->SetPosition({0, 50, 0});
    auto& jump = character->AddComponent<JumpMoveBehaviour>();
    jump.SetTarget({600, 50, 0}, 2000, false);
    // Greatest height above the starting y of 50. Without the check on it after the loop, a jump
    // that never left the ground would pass the shadow's height checks as well.
    float highest = 0;
    for (int frame = 0; frame < 8; ++frame) {
        test.Step();
        highest = std::max(highest, character->Position().y - 50);
        EXPECT_NEAR(shadow->Position().y, 50, 1e-3f) << "frame " << frame;
        EXPECT_NEAR(shadow->Position().x, character->Position().x, 1e-3f) << "frame " << frame;
    }
    EXPECT_GT(highest, 20) << "the character did leave the ground";
}

// The canvas group is added after Follow, so the shadow has to pick it up while stepping and not
// only when the following begins.
TEST_F(ShadowFollow, FadesWithTheCharactersCanvasGroup) {
    Follow(false);
    character->AddComponent<engine::CanvasGroup>().SetAlpha(0.4f);
    test.Step();
    EXPECT_FLOAT_EQ(Alpha(*shadow), 0.4f);
    EXPECT_FLOAT_EQ(Alpha(*shadow->Find("Rim")), 0.4f);
}

// The shadow goes to the place of Body/Image and not to the character's own: 300 + 40 = 340 and 50
// + 10 = 60. The group's alpha of 0.25 must leave the shadow at 1.
TEST_F(ShadowFollow, StandsUnderTheRootBoneOfASkeletalBody) {
    character->SetPosition({300, 50, 0});
    character->CreateChild("Body").CreateChild("Image").AddComponent<platform::SkeletonAnimation>();
    character->Find("Body/Image")->SetLocalPosition({40, 10, 0});
    character->AddComponent<CharacterBodySkeleton>();
    character->AddComponent<engine::CanvasGroup>().SetAlpha(0.25f);
    Follow(true);
    test.Step();
    EXPECT_EQ(shadow->Position(), (engine::Vector3{340, 60, 0}));
    EXPECT_FLOAT_EQ(Alpha(*shadow), 1) << "a skeletal body's canvas group is not copied";
}

TEST_F(ShadowFollow, GoesAfterItsCharacter) {
    Follow(false);
    test.Step();
    // A Ref turns false once its object is destroyed, so it can still be asked after the shadow is
    // gone, which a plain pointer could not.
    const engine::Ref<engine::Object> kept = shadow;
    test.runtime.Destroy(*character);
    test.Step(2);
    EXPECT_FALSE(kept);
}

// The behaviour is added directly instead of through FollowWithShadow, so it has no character, and
// stepping must neither move the shadow nor fail.
TEST_F(ShadowFollow, AShadowFollowingNothingStaysWhereItWasMade) {
    shadow->AddComponent<ShadowBehaviour>();
    shadow->SetLocalPosition({7, 8, 0});
    test.Step(2);
    EXPECT_EQ(shadow->LocalPosition(), (engine::Vector3{7, 8, 0}));
}

/// Shadows from the common bundle's template on a battle field, for the shadow world's material.
class ShadowWorld : public battle_flow_testing::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the scene is built.
        if (IsSkipped()) return;
        test.Create("Battle");
        test.Create("CanvasCharaShadow");
    }
    engine::Object& NewShadow() {
        engine::Object* shadow = CharacterResource::Load<engine::Object>("Shadow/Shadow.prefab");
        EXPECT_NE(shadow, nullptr);
        engine::Object& character = test.Create("m00001");
        field.FollowWithShadow(*shadow, character, false);
        return *shadow;
    }
    static engine::Material& MaterialOf(const engine::Object& shadow) {
        return *shadow.GetComponent<engine::Image>()->GetMaterial();
    }
    // The material holds the square of the radius, so callers pass 900 for a radius of 30. The
    // name is searched for the constant rather than compared, which allows for extra text around
    // it.
    static void ExpectWipe(const engine::Object& shadow, float r2, engine::Vector2 center, int32_t change) {
        const engine::Material& material = MaterialOf(shadow);
        EXPECT_NE(material.Name().find(ShadowBehaviour::AnotherWorldMaterial), std::string::npos) << material.Name();
        EXPECT_FLOAT_EQ(material.GetFloat("_R"), r2);
        EXPECT_EQ(material.GetVector("_center"), (engine::Vector4{center.x, center.y, 0, 0}));
        EXPECT_EQ(material.GetInt("_change"), change);
    }

    BattleField field;
};

TEST_F(ShadowWorld, OldAndNewShadowsDrawTheShadowWorldWithTheCurrentWipe) {
    engine::Object& before = NewShadow();
    test.Step();
    EXPECT_EQ(MaterialOf(before).Name().find(ShadowBehaviour::AnotherWorldMaterial), std::string::npos);
    EXPECT_FALSE(before.GetComponent<ShadowBehaviour>()->IsAnotherWorld());

    ShadowBehaviour::SetAnotherWorldR(30);
    ShadowBehaviour::SetAnotherWorldCenter({10, 20});
    ShadowBehaviour::SetAnotherWorldChange(1);
    // No step follows before the checks: SetWorld itself must switch the shadows that already
    // exist and hand them the values set above.
    ShadowBehaviour::SetWorld(test.runtime);
    EXPECT_EQ(ShadowBehaviour::MaterialName(), ShadowBehaviour::AnotherWorldMaterial);
    EXPECT_TRUE(before.GetComponent<ShadowBehaviour>()->IsAnotherWorld());
    ExpectWipe(before, 900, {10, 20}, 1);
    EXPECT_EQ(MaterialOf(before).GetColor("_BgColor"), ScrollBgManager::BlendingShadowColor());

    engine::Object& after = NewShadow();
    test.Step();
    EXPECT_TRUE(after.GetComponent<ShadowBehaviour>()->IsAnotherWorld());
    ExpectWipe(after, 900, {10, 20}, 1);
    EXPECT_NE(&MaterialOf(before), &MaterialOf(after)) << "each shadow draws its own copy";

    ShadowBehaviour::SetAnotherWorldR(40);
    ShadowBehaviour::SetAnotherWorldChange(0);
    test.Step();
    // The centre was not set again and must survive the change of the other two values; 40 * 40 =
    // 1600.
    ExpectWipe(before, 1600, {10, 20}, 0);
    ExpectWipe(after, 1600, {10, 20}, 0);
}

TEST_F(ShadowWorld, TheRateStartsNearZeroAndDriftsDownAFrameAtATime) {
    ShadowBehaviour::SetWorld(test.runtime);
    engine::Object& shadow = NewShadow();
    test.Step();
    EXPECT_LE(std::abs(MaterialOf(shadow).GetFloat("_FRate")), 0.03f);
    const auto& behaviour = *shadow.GetComponent<ShadowBehaviour>();
    float lowest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = behaviour.AnotherWorldRate();
        test.Step();
        // The material shows the rate as it was before the step, so a frame draws the current rate
        // first and moves it afterwards.
        EXPECT_FLOAT_EQ(MaterialOf(shadow).GetFloat("_FRate"), before) << "frame " << frame;
        const float drift = behaviour.AnotherWorldRate() - before;
        EXPECT_GE(drift, -0.006f - 1e-6f) << "frame " << frame;
        EXPECT_LE(drift, 0.0006f + 1e-6f) << "frame " << frame;
        lowest = std::min(lowest, drift);
    }
    // A rate that never moved would pass both bounds, since a drift of 0 lies between -0.006 and
    // 0.0006. This check demands a real fall in at least one frame.
    EXPECT_LT(lowest, -0.001f) << "sixty draws reach well below the upper bound";
}

TEST_F(ShadowWorld, SetWorldNamesTheShadowWorldsMaterialAndResetForgetsTheWipe) {
    ShadowBehaviour::SetAnotherWorldR(30);
    ShadowBehaviour::SetAnotherWorldChange(1);
    ShadowBehaviour::SetWorld(test.runtime);
    EXPECT_EQ(ShadowBehaviour::MaterialName(), ShadowBehaviour::AnotherWorldMaterial);
    ShadowBehaviour::Reset();
    EXPECT_EQ(ShadowBehaviour::MaterialName(), "");
    EXPECT_EQ(ShadowBehaviour::AnotherWorldR(), 0);
    EXPECT_EQ(ShadowBehaviour::AnotherWorldChange(), 0);
}

}  // namespace
