/*
 * Checks how an animator plays the states of a controller: time, poses, events, transitions, and
 * its reaction to being disabled, cloned or left without a controller. Most tests fill the
 * fixture's controller, attach it with Start and then step a test runtime in which 30 frames make
 * one second. Results are read from the animator, from the animated objects, or from small
 * components that record events and sprites. Parameterised tests build their own runtime and
 * controller for each case.
 */
#include "engine/Animator.h"

#include "engine/AnimationClip.h"
#include "engine/AnimatorSystem.h"
#include "engine/EngineComponents.h"
#include "engine/Instantiate.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SpriteTarget.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Animator;

// The clip has no curves, sprites or events yet; a test adds what it needs before the animator
// starts.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->length = length;
    clip->loop = loop;
    return clip;
}

/// x of the animator's object from 0 to 30 over the clip.
std::shared_ptr<AnimationClip> MovingClip(std::string name, float length, bool loop) {
    auto clip = Clip(std::move(name), length, loop);
    // The empty path addresses the animator's own object. With linear keys, x is 30 times the
    // share of the clip that has passed, so tests can read the clip's time from the position.
    clip->curves.push_back({"", AnimatedProperty::LocalPositionX,
                            AnimationCurve({{0, 0}, {length, 30}}, AnimationCurve::Interpolation::Linear)});
    return clip;
}

engine::AnimationEvent Event(float time, std::string function) {
    engine::AnimationEvent event;
    event.time = time;
    event.functionName = std::move(function);
    return event;
}

/// Records "<function>@<frame>" for the functions it knows.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    // Functions outside this list are answered with false and leave no entry in the log.
    std::vector<std::string> known{"Start", "Half", "End", "Switch", "Later"};
    std::function<void(const engine::AnimationEvent&)> onEvent;

    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (std::find(known.begin(), known.end(), event.functionName) == known.end()) return false;
        heard.push_back(event.functionName + "@" + std::to_string(GetRuntime().FrameCount()));
        // Runs after the entry is written, so the event stays in the log even when the callback
        // changes the animator's state or controller.
        if (onEvent) onEvent(event);
        return true;
    }
    // Compares up to and including the "@", so a function whose name merely begins with the given
    // one isn't counted.
    int Count(const std::string& function) const {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [&](const std::string& entry) {
            return entry.rfind(function + "@", 0) == 0;
        }));
    }
};

// Stands in for a component that shows sprites and keeps the last one it was given.
class SpriteHolder : public engine::Component, public engine::SpriteTarget {
public:
    std::shared_ptr<engine::Sprite> sprite;
    void SetSprite(std::shared_ptr<engine::Sprite> s) override { sprite = std::move(s); }
};

// The order of the members matters: object is created from test, so test must be declared first.
struct AnimatorTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& object = test.Create("Board");
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();

    // Call it after the controller has its states and parameters, as the tests here do; the
    // animator then begins in the first state without a Play call.
    Animator& Start() {
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        return animator;
    }
    float X() const { return object.LocalPosition().x; }
};

TEST_F(AnimatorTest, PlaysAStateToItsEndAndHoldsTheLastPose) {
    controller->states.push_back({"Open", MovingClip("Open", 1, false)});
    Animator& animator = Start();
    EXPECT_TRUE(animator.IsName("Open"));
    test.Step(15);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 1e-5);
    EXPECT_NEAR(X(), 15, 1e-3);
    // After 29 of 30 frames the clip is still short of its end; the next step is the one that
    // finishes it.
    test.Step(14);
    EXPECT_LT(animator.NormalizedTime(), 1);
    EXPECT_FALSE(animator.IsStateFinished());
    test.Step();
    EXPECT_GE(animator.NormalizedTime(), 1);
    EXPECT_TRUE(animator.IsStateFinished());
    EXPECT_FLOAT_EQ(X(), 30);
    test.Step(10);
    // Normalized time runs on past the end, here to 40/30 or about 1.33, while the pose stays at
    // the last key.
    EXPECT_GT(animator.NormalizedTime(), 1.3);
    EXPECT_FLOAT_EQ(X(), 30);
    const auto info = animator.GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "Open");
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_FALSE(info.loop);
}

// 45 frames are 1.5 passes of a one second clip. The whole part counts the passes and the fraction
// 0.5 sets the pose, so x is 15. A looping state isn't finished even though its time is beyond 1.
TEST_F(AnimatorTest, ALoopingStateWrapsItsPoseAndCountsItsPasses) {
    controller->states.push_back({"Idle", MovingClip("Idle", 1, true)});
    Animator& animator = Start();
    test.Step(45);
    EXPECT_NEAR(animator.NormalizedTime(), 1.5, 1e-5);
    EXPECT_NEAR(X(), 15, 1e-3);
    EXPECT_FALSE(animator.IsStateFinished());
}

// The three factors multiply, so a one second clip ends after 30 / (timeScale * animatorSpeed *
// stateSpeed) frames: 0.5 * 2 * 1 leaves it at 30, and a state speed of 0.5 stretches it to 60.
struct SpeedCase {
    float timeScale;
    float animatorSpeed;
    float stateSpeed;
    int framesToEnd;
};

class AnimatorSpeeds : public testing::TestWithParam<SpeedCase> {};

TEST_P(AnimatorSpeeds, TimeScaleAndSpeedsSetTheFramesToTheEnd) {
    const SpeedCase& c = GetParam();
    testing_support::TestRuntime test;
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Open", MovingClip("Open", 1, false), c.stateSpeed});
    auto& animator = test.Create("Board").AddComponent<Animator>();
    animator.SetController(controller);
    animator.SetSpeed(c.animatorSpeed);
    test.runtime.SetTimeScale(c.timeScale);
    // Stopping one frame early and then taking a single step pins the end to an exact frame, so a
    // clip that ends too soon fails as well.
    test.Step(c.framesToEnd - 1);
    EXPECT_LT(animator.NormalizedTime(), 1);
    test.Step();
    EXPECT_GE(animator.NormalizedTime(), 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeeds,
                         testing::Values(SpeedCase{1, 1, 1, 30}, SpeedCase{2, 1, 1, 15}, SpeedCase{1, 2, 1, 15},
                                         SpeedCase{1, 1, 0.5f, 60}, SpeedCase{0.5f, 2, 1, 30}));

TEST_F(AnimatorTest, EventsFireOnceEachTimeTheTimePassesThem) {
    auto loop = Clip("Idle", 1, true);
    loop->events = {Event(0, "Start"), Event(0.5f, "Half")};
    auto once = Clip("Out", 1, false);
    once->events = {Event(1, "End")};
    controller->states = {{"Idle", loop}, {"Out", once}};
    Animator& animator = Start();
    // Added after the controller was set, yet it still hears the event at time 0, because that
    // event fires in the first step and not when the state is entered.
    auto& log = object.AddComponent<EventLog>();

    test.Step(30);
    // The event at time 0 fires in frame 1 and again in frame 30, when the loop wraps. By frame 60
    // that makes three Start entries (1, 30, 60) and two Half entries (15, 45).
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Start@1", "Half@15", "Start@30"}));
    test.Step(30);
    EXPECT_EQ(log.Count("Start"), 3);
    EXPECT_EQ(log.Count("Half"), 2);

    animator.Play("Out");
    // Out starts at frame 60 and reaches its event at time 1 thirty frames later, in frame 90. The
    // other 30 frames show that a clip held at its end doesn't fire the event again.
    test.Step(60);
    EXPECT_EQ(log.Count("End"), 1);
    EXPECT_EQ(log.heard.back(), "End@90");
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsThePass) {
    auto first = Clip("First", 1, false);
    first->events = {Event(0.1f, "Switch"), Event(0.2f, "Later")};
    controller->states = {{"First", first}, {"Second", MovingClip("Second", 1, false)}};
    Animator& animator = Start();
    auto& log = object.AddComponent<EventLog>();
    log.onEvent = [&](const engine::AnimationEvent& event) {
        if (event.functionName == "Switch") animator.Play("Second");
    };
    // A single advance covers both event times, 0.1 and 0.2. Once Switch has moved the animator to
    // Second, the rest of First's events are dropped, and the time left over isn't given to
    // Second, which stays at 0.
    animator.Advance(0.5f);
    EXPECT_EQ(log.Count("Switch"), 1);
    EXPECT_EQ(log.Count("Later"), 0);
    EXPECT_TRUE(animator.IsName("Second"));
    EXPECT_DOUBLE_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimatorTest, AnEventMayTakeTheControllerAwayThatPlaysIt) {
    auto clip = Clip("Only", 1, false);
    clip->events = {Event(0.1f, "Switch"), Event(0.2f, "Later")};
    controller->states = {{"Only", clip}};
    Animator& animator = Start();
    // The test gives up its own pointers, so that taking the controller away inside the event can
    // release the clip whose events are being played. The animator has to get through that.
    clip.reset();
    controller.reset();
    auto& log = object.AddComponent<EventLog>();
    log.onEvent = [&](const engine::AnimationEvent&) { animator.SetController(nullptr); };
    test.Step(10);
    // 0.1 s is reached in frame 3. Later would be due at 0.2 s, in frame 6, but by then nothing is
    // playing.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"Switch@3"}));
    EXPECT_EQ(animator.CurrentStateName(), "");
}

TEST_F(AnimatorTest, CurvesReachChildNodesByPathAndSkipMissingOnes) {
    engine::Object& icon = object.CreateChild("Ref_Base").CreateChild("Ref_Icon");
    auto& graphic = icon.AddComponent<engine::Graphic>();
    auto& holder = icon.AddComponent<SpriteHolder>();
    auto spriteA = std::make_shared<engine::Sprite>();
    auto spriteB = std::make_shared<engine::Sprite>();
    auto clip = Clip("Pop", 1, false);
    const auto linear = AnimationCurve::Interpolation::Linear;
    const auto constant = AnimationCurve::Interpolation::Constant;
    // Paths are relative to the animator's object, with a slash between child names. The curves
    // mix linear values with constant ones that switch at a key, and one path leads to no object.
    clip->curves = {
        {"Ref_Base/Ref_Icon", AnimatedProperty::LocalScaleX, AnimationCurve({{0, 1}, {1, 2}}, linear)},
        {"Ref_Base/Ref_Icon", AnimatedProperty::LocalEulerZ, AnimationCurve({{0, 0}, {1, 90}}, linear)},
        {"Ref_Base/Ref_Icon", AnimatedProperty::ColorG, AnimationCurve({{0, 1}, {0.5f, 0}}, constant)},
        {"Ref_Base/Ref_Icon", AnimatedProperty::Alpha, AnimationCurve({{0, 0}, {1, 1}}, linear)},
        {"Ref_Base/Missing", AnimatedProperty::LocalPositionY, AnimationCurve({{0, 5}}, linear)},
        {"Ref_Base", AnimatedProperty::Active, AnimationCurve({{0, 1}, {0.9f, 0}}, constant)},
    };
    // Sprites switch at their key times without blending: spriteA from 0 s, spriteB from 0.5 s.
    clip->sprites = {{"Ref_Base/Ref_Icon", {{0, spriteA}, {0.5f, spriteB}}}};
    controller->states.push_back({"Pop", clip});
    Start();

    test.Step(9);  // 0.3 s
    // At 0.3 s the linear curves give a scale of 1 + 0.3, an angle of 0.3 * 90 = 27 and an alpha
    // of 0.3. Green is still 1, as its constant key at 0.5 s hasn't been reached.
    EXPECT_NEAR(icon.LocalScale().x, 1.3f, 1e-4);
    EXPECT_NEAR(icon.LocalEulerZ(), 27, 1e-3);
    EXPECT_FLOAT_EQ(graphic.GetColor().g, 1);
    EXPECT_NEAR(graphic.GetColor().a, 0.3f, 1e-4);
    EXPECT_EQ(holder.sprite, spriteA);
    test.Step(9);  // 0.6 s
    EXPECT_FLOAT_EQ(graphic.GetColor().g, 0);
    EXPECT_EQ(holder.sprite, spriteB);
    // The Active curve holds 1 until its key at 0.9 s, so the branch is still active at 0.6 s.
    EXPECT_TRUE(icon.ActiveInHierarchy());
    test.Step(9);  // 0.9 s
    EXPECT_FALSE(object.Find("Ref_Base")->ActiveSelf());
    // The curve with the missing path sets y to 5; the root staying at 0 shows that it isn't
    // applied there instead.
    EXPECT_FLOAT_EQ(object.LocalPosition().y, 0);
}

// One case for a single transition with a single condition. The value is held as a float for every
// parameter type and converted when it is set: nonzero means true for a Bool, and means that a
// Trigger is set.
struct ConditionCase {
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    float value;  // set as the parameter's type
    bool taken;
};

class AnimatorConditions : public testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditions, DecideWhetherATransitionIsTaken) {
    const ConditionCase& c = GetParam();
    testing_support::TestRuntime test;
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"P", c.type});
    controller->states = {{"A", Clip("A", 1, true)}, {"B", Clip("B", 1, true)}};
    // The transition leads from A to B. With false it doesn't wait for an exit time, so the 1 has
    // no effect and the condition alone decides.
    controller->transitions.push_back({"A", "B", false, 1, {{c.mode, "P", c.threshold}}});
    auto& animator = test.Create("Board").AddComponent<Animator>();
    animator.SetController(controller);
    switch (c.type) {
        case AnimatorParameterType::Float: animator.SetFloat("P", c.value); break;
        case AnimatorParameterType::Int: animator.SetInteger("P", static_cast<int>(c.value)); break;
        case AnimatorParameterType::Bool: animator.SetBool("P", c.value != 0); break;
        // A zero leaves the trigger untouched, which is the case where it was never set.
        case AnimatorParameterType::Trigger: if (c.value != 0) animator.SetTrigger("P"); break;
    }
    // A single frame is enough to take the transition. Both clips loop and no exit time is used,
    // so B can't be reached by A running out.
    test.Step();
    EXPECT_EQ(animator.IsName("B"), c.taken);
}

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorConditions,
    testing::Values(ConditionCase{Type::Bool, Mode::If, 0, 1, true}, ConditionCase{Type::Bool, Mode::If, 0, 0, false},
                    ConditionCase{Type::Bool, Mode::IfNot, 0, 0, true}, ConditionCase{Type::Trigger, Mode::If, 0, 1, true},
                    ConditionCase{Type::Trigger, Mode::If, 0, 0, false},
                    ConditionCase{Type::Float, Mode::Greater, 0.5f, 0.75f, true},
                    ConditionCase{Type::Float, Mode::Greater, 0.5f, 0.5f, false},
                    ConditionCase{Type::Float, Mode::Less, 0.5f, 0.25f, true},
                    ConditionCase{Type::Int, Mode::Equals, 3, 3, true}, ConditionCase{Type::Int, Mode::Equals, 3, 4, false},
                    ConditionCase{Type::Int, Mode::NotEqual, 3, 4, true}));

TEST_F(AnimatorTest, ParametersAndExitTimesDriveTheStates) {
    controller->parameters = {{"ToOut", AnimatorParameterType::Bool}, {"Back", AnimatorParameterType::Trigger}};
    // Done has no clip, so this also covers entering and leaving a state that has nothing to play.
    controller->states = {{"Idle", MovingClip("Idle", 1, true)}, {"Out", MovingClip("Out", 0.5f, false)}, {"Done", nullptr}};
    // Three kinds of transition: Idle to Out on a condition, Out to Done at normalized time 1 with
    // no condition, and one with an empty source name, which can be taken from whichever state is
    // playing.
    controller->transitions = {
        {"Idle", "Out", false, 1, {{AnimatorConditionMode::If, "ToOut"}}},
        {"Out", "Done", true, 1, {}},
        {"", "Idle", false, 1, {{AnimatorConditionMode::If, "Back"}}},
    };
    Animator& animator = Start();
    test.Step(5);
    EXPECT_TRUE(animator.IsName("Idle"));

    animator.SetBool("ToOut", true);
    test.Step();
    EXPECT_TRUE(animator.IsName("Out"));
    EXPECT_FLOAT_EQ(X(), 0);  // the new state's first pose
    // Out lasts 0.5 s, or 15 frames. The frame that entered it spent no time in it, so 14 more
    // frames leave it just short of the exit time.
    test.Step(14);
    EXPECT_TRUE(animator.IsName("Out"));
    test.Step();  // Out reaches its exit time
    EXPECT_TRUE(animator.IsName("Done"));

    // ToOut must be cleared before going back, as the transition from Idle to Out would otherwise
    // be open again as soon as Idle is entered.
    animator.SetBool("ToOut", false);
    animator.SetTrigger("Back");
    test.Step();
    EXPECT_TRUE(animator.IsName("Idle"));
    animator.SetBool("ToOut", true);  // the trigger was used up, so Out stays
    // The first of these frames enters Out and the other two give a trigger that was still set the
    // chance to pull it back to Idle.
    test.Step(3);
    EXPECT_TRUE(animator.IsName("Out"));
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreIgnored) {
    controller->parameters = {{"Flag", AnimatorParameterType::Bool}};
    controller->states.push_back({"Idle", MovingClip("Idle", 1, true)});
    Animator& animator = Start();
    // The name exists but is a Bool, so setting it as a float changes nothing and GetBool still
    // reads false.
    animator.SetFloat("Flag", 1);
    animator.SetTrigger("Missing");
    EXPECT_FALSE(animator.GetBool("Flag"));
    // An unknown state name leaves the current state playing.
    animator.Play("Nowhere");
    EXPECT_TRUE(animator.IsName("Idle"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtATime) {
    controller->states = {{"A", MovingClip("A", 2, false)}, {"B", MovingClip("B", 2, false)}};
    Animator& animator = Start();
    // The last argument is normalized time, so 0.5 is one second into this two second clip. The
    // jump shows in NormalizedTime at once, without a step.
    animator.Play("B", 0, 0.5f);
    EXPECT_TRUE(animator.IsName("B"));
    EXPECT_DOUBLE_EQ(animator.NormalizedTime(), 0.5);
    test.Step(3);
    animator.Play("B");  // already playing: goes on
    // Three frames are 0.1 s, or 0.05 of a two second clip, on top of 0.5. Play without a time
    // doesn't restart the state that is already playing.
    EXPECT_NEAR(animator.NormalizedTime(), 0.55, 1e-5);
    animator.PlayInFixedTime("A", 0, 1.5f);
    // Here the time is in seconds: 1.5 of 2 gives 0.75.
    EXPECT_DOUBLE_EQ(animator.NormalizedTime(), 0.75);
    animator.Play("A", 1, 0);  // there is no other layer
    EXPECT_DOUBLE_EQ(animator.NormalizedTime(), 0.75);
    // Advancing by zero applies the pose without moving time, giving x = 0.75 * 30 = 22.5.
    animator.Advance(0);
    EXPECT_FLOAT_EQ(X(), 22.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorsHoldAndReactivatedObjectsStartOver) {
    // The last value is the Bool's default, true, so that a return to the default can be told
    // apart from a plain false.
    controller->parameters = {{"Flag", AnimatorParameterType::Bool, 0, 0, true}};
    controller->states = {{"A", MovingClip("A", 1, false)}, {"B", MovingClip("B", 1, false)}};
    Animator& animator = Start();
    EXPECT_EQ(test.runtime.Service<engine::AnimatorSystem>().Count(), 1u);
    test.Step(6);
    animator.SetEnabled(false);
    // A disabled animator leaves the system's count, and the six frames that follow don't move its
    // time on from 0.2. Enabling it again resumes from there.
    EXPECT_EQ(test.runtime.Service<engine::AnimatorSystem>().Count(), 0u);
    test.Step(6);
    EXPECT_NEAR(animator.NormalizedTime(), 0.2, 1e-5);
    animator.SetEnabled(true);
    test.Step(6);
    EXPECT_NEAR(animator.NormalizedTime(), 0.4, 1e-5);

    // State and parameter are both moved off their defaults first. Switching the object off and on
    // then brings back state A at time 0 and Flag as true, unlike disabling the component, which
    // keeps its place.
    animator.Play("B");
    animator.SetBool("Flag", false);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_TRUE(animator.IsName("A"));
    EXPECT_DOUBLE_EQ(animator.NormalizedTime(), 0);
    EXPECT_TRUE(animator.GetBool("Flag"));
}

TEST_F(AnimatorTest, ClonesShareTheControllerAndStartInItsDefaultState) {
    engine::RegisterEngineComponents(test.runtime.Registry());
    controller->states = {{"A", MovingClip("A", 1, false)}, {"B", MovingClip("B", 1, false)}};
    // The original plays B, so finding the copy in A shows that the playing state isn't cloned.
    Start().Play("B");
    engine::Object& copy = engine::Instantiate(object);
    auto* animator = copy.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Compares pointers: the copy uses the very same controller object, so a change to that
    // controller concerns both animators.
    EXPECT_EQ(animator->Controller(), controller);
    EXPECT_TRUE(animator->IsName("A"));
}

// An animator without a controller can be stepped and asked for its state; it answers with empty
// names, a null clip and not finished.
TEST_F(AnimatorTest, WithoutAControllerNothingPlays) {
    auto& animator = object.AddComponent<Animator>();
    test.Step(3);
    EXPECT_EQ(animator.CurrentStateName(), "");
    EXPECT_EQ(animator.CurrentClip(), nullptr);
    EXPECT_FALSE(animator.IsStateFinished());
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "");
}

}  // namespace
