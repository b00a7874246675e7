/*
 * Fades the additive colour of one object, stepping the runtime and reading back either the
 * colours a PaintedBody received or, where there is no body, the colour on the image's material. A
 * step is 1/30 s and the first one adds no time, so a 0.4 s fade is halfway after seven steps.
 */
#include "script/CharaAddiveColorAnimationBehaviour.h"

#include "PaintedBody.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

namespace {

using script_test::PaintedBody;

struct CharaAddiveColorAnimationBehaviourTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    testing_support::TestRuntime test;
    engine::Object& object = test.Create("c00001");
};

TEST_F(CharaAddiveColorAnimationBehaviourTest, WhileRunningTheWrittenAlphaIsNoneUpToTheLastStep) {
    auto& body = object.AddComponent<PaintedBody>();
    object.AddComponent<CharaAddiveColorAnimationBehaviour>().setData({1, 1, 1, 1}, 0.5f);
    test.Step(20);
    ASSERT_GE(body.additives.size(), 15u);
    // The last write is checked too: its alpha is 0 although the end colour asks for 1.
    for (const engine::Color& written : body.additives) EXPECT_EQ(written.a, 0);
    EXPECT_NEAR(body.additive.r, 1, 1e-5);
    EXPECT_EQ(object.GetComponent<CharaAddiveColorAnimationBehaviour>(), nullptr) << "it always removes itself";
}

TEST_F(CharaAddiveColorAnimationBehaviourTest, OverNoTimeTheWholeColourIsWrittenOnce) {
    auto& body = object.AddComponent<PaintedBody>();
    object.AddComponent<CharaAddiveColorAnimationBehaviour>().setData({1, 1, 1, 1}, 0);
    test.Step(3);
    ASSERT_EQ(body.additives.size(), 1u);
    // With no duration the end colour's alpha is kept, unlike in a timed run.
    EXPECT_EQ(body.additives.front(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(CharaAddiveColorAnimationBehaviourTest, StartsFromTheBodysColourOrTheGivenOne) {
    auto& body = object.AddComponent<PaintedBody>();
    body.additive = {0.4f, 0.2f, 0, 0};
    object.AddComponent<CharaAddiveColorAnimationBehaviour>().setData({0, 0, 0, 0}, 0.4f);
    test.Step(7);
    // Without a given start the fade runs from the body's 0.4 to 0, so half of it leaves 0.2.
    EXPECT_NEAR(body.additive.r, 0.2f, 1e-5);
    object.AddComponent<CharaAddiveColorAnimationBehaviour>().setData({0.8f, 0, 0, 0}, {0, 0, 0, 0}, 0.4f);
    test.Step();
    // One step adds no elapsed time, so the newest write is still the given start colour.
    EXPECT_NEAR(body.additives.back().r, 0.8f, 1e-5);
}

TEST_F(CharaAddiveColorAnimationBehaviourTest, AnImageWithoutBodyIsTintedThroughItsOwnMaterial) {
    auto& image = object.AddComponent<engine::Image>();
    auto shared = std::make_shared<engine::Material>("UI/Default");
    shared->SetColor(SceneObjectExtentions::AdditiveColorProperty, {0.5f, 0.5f, 0.5f, 0});
    image.SetMaterial(shared);
    object.AddComponent<CharaAddiveColorAnimationBehaviour>().setData(engine::Color::Clear(), 0.4f);
    test.Step(7);
    // Halfway from the material's 0.5 to clear is 0.25. The tint has to land on a copy, because
    // other images may use the same material.
    EXPECT_NEAR(SceneObjectExtentions::GetAddiveColor(object).r, 0.25f, 1e-5);
    EXPECT_EQ(shared->GetColor(SceneObjectExtentions::AdditiveColorProperty).r, 0.5f) << "the shared material is left alone";
}

}  // namespace
