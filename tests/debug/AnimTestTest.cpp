// The animator click test: "IsClicked" set in the frame the primary pointer goes down, by a touch or
// the first mouse button, never again while held and never cleared by the release.
#include "debug/AnimTest.h"

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/ScriptedInputSource.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class AnimTestTest : public testing::Test {
protected:
    void SetUp() override {
        auto source = std::make_unique<engine::ScriptedInputSource>();
        input = source.get();
        test.runtime.Service<engine::InputServices>().GetInput().SetSource(std::move(source));
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters.push_back({"IsClicked", engine::AnimatorParameterType::Bool});
        controller->states.push_back({"Idle", nullptr});
        engine::Object& object = test.Create("AnimTest");
        animator = &object.AddComponent<engine::Animator>();
        animator->SetController(controller);
        object.AddComponent<AnimTest>().m_Anim = animator;
    }
    bool Clicked() const { return animator->GetBool(AnimTest::ClickedParameter); }

    testing_support::TestRuntime test;
    engine::ScriptedInputSource* input = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimTestTest, APressSetsTheFlagInItsFrameOnly) {
    test.Step(3);
    EXPECT_FALSE(Clicked());
    input->Press({100, 100});
    test.Step();
    EXPECT_TRUE(Clicked());
    // Cleared by hand: holding the press does not set it again.
    animator->SetBool(AnimTest::ClickedParameter, false);
    test.Step(5);
    EXPECT_FALSE(Clicked());
    input->Release();
    test.Step(2);
    EXPECT_FALSE(Clicked());
    input->Press({100, 100});
    test.Step();
    EXPECT_TRUE(Clicked()) << "the next press sets it again";
}

TEST_F(AnimTestTest, AReleaseNeverClearsTheFlag) {
    test.Step();
    input->Press({10, 10});
    test.Step();
    input->Release();
    test.Step(10);
    EXPECT_TRUE(Clicked());
}

}  // namespace
