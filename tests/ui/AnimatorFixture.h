/*
 * Gives animator tests an object whose animator already has its controller, driven by the test
 * runtime. Besides the two states named below there is "Loop", a looping clip of 0.5 s. The
 * controller and its clips are built anew for each test, so a test may change them freely.
 */
#pragma once
// An object with an animator of two states: "Idle" (a clip of 1 s) and "Jump" (0.2 s), neither looping.

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "shell/TimeUtil.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

struct AnimatorFixture : testing::Test {
    static std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->SetName(name);
        clip->length = length;
        clip->loop = loop;
        return clip;
    }
    static std::shared_ptr<engine::AnimatorController> Controller() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states = {{"Idle", Clip("Idle", 1)}, {"Jump", Clip("Jump", 0.2f)}, {"Loop", Clip("Loop", 0.5f, true)}};
        return controller;
    }
    // TimeUtil keeps its state outside the fixture, so it is reset on both sides of a test to keep
    // tests independent.
    void SetUp() override { TimeUtil::Reset(); }
    void TearDown() override { TimeUtil::Reset(); }

    testing_support::TestRuntime test;
    engine::Object& object = test.Create("Effect");
    // Initialised in place because a reference member must be bound at construction; object,
    // declared above, exists by then.
    engine::Animator& animator = [this]() -> engine::Animator& {
        auto& added = object.AddComponent<engine::Animator>();
        added.SetController(Controller());
        return added;
    }();
};
