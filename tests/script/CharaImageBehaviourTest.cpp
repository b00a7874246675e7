/*
 * Hangs callbacks on the end of a character's animation and checks when they run.
 * StateAnimationBehaviour on the character passes them to the image's EndEvents, and the clip's
 * event later calls EndAnimationEvent on the image, which runs them in order and takes them off
 * the list.
 */
#include "script/CharaImageBehaviour.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"
#include "ui/StateAnimationBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

/// A character animated by a clip of 0.2 s whose end calls "EndAnimationEvent" on its "Body/Image".
struct CharaImageBehaviourTest : testing::Test {
    void SetUp() override { TimeUtil::Reset(); }
    static std::shared_ptr<engine::AnimatorController> EndingClip() {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->SetName("Appear");
        clip->length = 0.2f;
        engine::AnimationEvent end;
        // The event time equals the clip length, so the end point itself has to count as part of
        // the clip.
        end.time = 0.2f;
        end.functionName = "EndAnimationEvent";
        clip->events = {end};
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states = {{"Appear", clip}};
        return controller;
    }
    testing_support::TestRuntime test;
    engine::Object& character = test.Create("Chara");
    engine::Object& image = character.CreateChild("Body").CreateChild("Image");
    CharaImageBehaviour& ends = image.AddComponent<CharaImageBehaviour>();
    std::vector<std::string> calls;
};

TEST_F(CharaImageBehaviourTest, TheClipsEndRunsEveryCallbackOnceInOrder) {
    auto& motion = character.AddComponent<StateAnimationBehaviour>();
    motion.setMotionEndEvent([&] { calls.push_back("first"); });
    motion.setMotionEndEvent([&] { calls.push_back("second"); });
    ASSERT_EQ(ends.EndEvents.size(), 2u) << "the state animation hands its callbacks to the image";
    image.AddComponent<engine::Animator>().SetController(EndingClip());
    test.Step(10);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    EXPECT_TRUE(ends.EndEvents.empty());
    // A second end finds an empty list, so the count stays at 2.
    ends.EndAnimationEvent();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(CharaImageBehaviourTest, ACallbackAddedWhileTheEndRunsWaitsForTheNextEnd) {
    // The callback adds to the list that is being run. Running the addition at once would break
    // the first expectation, and clearing the list after the run would lose it and break the
    // second.
    ends.AddEndEvent([&] {
        calls.push_back("first");
        ends.AddEndEvent([&] { calls.push_back("later"); });
    });
    ends.EndAnimationEvent();
    EXPECT_THAT(calls, ElementsAre("first"));
    ends.EndAnimationEvent();
    EXPECT_THAT(calls, ElementsAre("first", "later"));
}

}  // namespace
