/*
 * Gives an object a mix of canvas group, body and image, starts a fade with setData and steps the
 * runtime. It then compares the alpha that reached the holders, the number of callbacks and
 * whether the component removed itself. A step is 1/30 s and the first adds no time, so a 0.4 s
 * fade is halfway after seven steps and over after thirteen. The table covers ends and holders,
 * while the single tests cover holding, disabling and animation speed.
 */
#include "script/CharaAlphaAnimationBehaviour.h"

#include "PaintedBody.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "shell/TimeUtil.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using script_test::PaintedBody;

// The values are bits, so a case can combine holders, as in Body | Group.
enum Holder { Group = 1, Body = 2, Picture = 4 };

struct AlphaCase {
    const char* what;
    int holders;
    float startAlpha;  // on every holder
    float endAlpha;
    float time;
    bool endDestroy;
    int steps;
    float alpha;  // written after the steps, on every holder the rules reach
    int callbacks;
    bool removed;
    friend void PrintTo(const AlphaCase& c, std::ostream* os) { *os << c.what; }
};

struct CharaAlphaAnimationBehaviourTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    // The animation time scale is static state, so it is put back before tests of other suites
    // run.
    void TearDown() override { TimeUtil::Reset(); }
    void Give(int holders, float alpha) {
        if (holders & Group) object.AddComponent<engine::CanvasGroup>().SetAlpha(alpha);
        if (holders & Body) object.AddComponent<PaintedBody>().color = {0.2f, 0.4f, 0.6f, alpha};
        if (holders & Picture) {
            auto& image = object.AddComponent<engine::Image>();
            image.SetColor({1, 1, 1, alpha});
            auto material = std::make_shared<engine::Material>("UI/Default");
            material->SetColor("_Color", {1, 1, 1, 1});
            image.SetMaterial(material);
        }
    }
    testing_support::TestRuntime test;
    engine::Object& object = test.Create("c00001");
};

class CharaAlphaAnimationBehaviourCases : public CharaAlphaAnimationBehaviourTest,
                                          public testing::WithParamInterface<AlphaCase> {};

TEST_P(CharaAlphaAnimationBehaviourCases, FadesFromTheCurrentAlphaAndEndsAsItsFlagSays) {
    const AlphaCase& c = GetParam();
    Give(c.holders, c.startAlpha);
    auto& fade = object.AddComponent<CharaAlphaAnimationBehaviour>();
    fade.EndDestroy = c.endDestroy;
    int callbacks = 0;
    // With a time of 0 this call writes the end alpha itself, but the callback and the removal
    // wait for the first step.
    fade.setData(c.endAlpha, c.time, [&] { ++callbacks; });
    test.Step(c.steps);
    if (c.holders & Group) {
        EXPECT_NEAR(object.GetComponent<engine::CanvasGroup>()->Alpha(), c.alpha, 1e-5);
    }
    if (c.holders & Body) {
        const auto color = object.GetComponent<PaintedBody>()->color;
        EXPECT_NEAR(color.a, c.alpha, 1e-5);
        EXPECT_FLOAT_EQ(color.g, 0.4f) << "the body keeps its colour";
    }
    // This is an equality and not a bit test: next to a canvas group the fade starts from the
    // group, and the image's alpha is not checked.
    if (c.holders == Picture) {
        EXPECT_NEAR(SceneObjectExtentions::GetMultiplicativeColor(object).a, c.alpha, 1e-5);
    }
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(object.GetComponent<CharaAlphaAnimationBehaviour>() == nullptr, c.removed);
}

// From 1 to 0 over 0.4 s, seven steps make 0.2 s and alpha 0.5. In the last case the same steps
// take the group's 0.2 to 0.2 + 0.8 / 2 = 0.6, whereas a start from the material's alpha of 1
// would have stayed at 1.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CharaAlphaAnimationBehaviourCases,
    testing::Values(AlphaCase{"over no time at once", Body, 1, 0, 0, true, 0, 0, 0, false},
                    AlphaCase{"over no time ends in the first step", Body, 1, 0, 0, true, 1, 0, 1, true},
                    AlphaCase{"halfway", Body, 1, 0, 0.4f, true, 7, 0.5f, 0, false},
                    AlphaCase{"at the end", Body, 1, 0, 0.4f, true, 14, 0, 1, true},
                    AlphaCase{"held after its end", Body, 1, 0.25f, 0.4f, false, 40, 0.25f, 1, false},
                    AlphaCase{"a body with a canvas group gets both", Body | Group, 1, 0, 0, true, 1, 0, 1, true},
                    AlphaCase{"an image alone through its material", Picture, 1, 0.5f, 0.1f, true, 5, 0.5f, 1, true},
                    AlphaCase{"the group's alpha comes first", Group | Picture, 0.2f, 1, 0.4f, true, 7, 0.6f, 0, false}),
    testing_support::NameFromWhat{});

TEST_F(CharaAlphaAnimationBehaviourTest, AHeldEndAlphaIsWrittenAgainInEveryFrame) {
    Give(Body, 1);
    auto& fade = object.AddComponent<CharaAlphaAnimationBehaviour>();
    fade.EndDestroy = false;
    fade.setData(0.5f, 0, nullptr);
    test.Step(2);
    auto& body = *object.GetComponent<PaintedBody>();
    // The alpha is overwritten from outside, and the held fade must put 0.5 back with exactly one
    // write in the next step.
    body.color.a = 1;
    const auto writes = body.colors.size();
    test.Step();
    EXPECT_EQ(body.colors.size(), writes + 1);
    EXPECT_FLOAT_EQ(body.color.a, 0.5f);
}

TEST_F(CharaAlphaAnimationBehaviourTest, StandsStillWhileDisabled) {
    Give(Body, 1);
    auto& fade = object.AddComponent<CharaAlphaAnimationBehaviour>();
    fade.setData(0, 0.4f, nullptr);
    test.Step(3);
    fade.SetEnabled(false);
    const float alpha = object.GetComponent<PaintedBody>()->color.a;
    // Thirty steps are 1 s, longer than the whole fade, so time counted while disabled would show
    // in the alpha.
    test.Step(30);
    EXPECT_FLOAT_EQ(object.GetComponent<PaintedBody>()->color.a, alpha);
    fade.SetEnabled(true);
    test.Step(12);
    EXPECT_EQ(object.GetComponent<CharaAlphaAnimationBehaviour>(), nullptr);
}

TEST_F(CharaAlphaAnimationBehaviourTest, DoubleAnimationSpeedEndsInHalfTheFrames) {
    Give(Body, 1);
    TimeUtil::SetAnimationTimeScale(2);
    object.AddComponent<CharaAlphaAnimationBehaviour>().setData(0, 0.4f, nullptr);
    test.Step(4);
    // Four steps are three intervals of 1/30 s, doubled to 0.2 s, which is half of the fade.
    EXPECT_NEAR(object.GetComponent<PaintedBody>()->color.a, 0.5f, 1e-5);
}

}  // namespace
