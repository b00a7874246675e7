#include "battle/flow/PauseBehaviour.h"

#include "battle/flow/BattleField.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "script/ScriptComponents.h"
#include "script/SelfFadeDestroy.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TvActionScript.h"
#include "script/TvActionTime.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A part of a kind that later code builds, registered here under that kind's name.
template <int Kind>
class PauseBehaviourTestPart final : public engine::Component {};

class PauseBehaviourTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ComponentRegistry& registry = test.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterScriptComponents(registry);
        registry.Add<PauseBehaviourTestPart<0>>("PanelDisable");
        registry.Add<PauseBehaviourTestPart<1>>("DamagePanel");
        registry.Add<PauseBehaviourTestPart<2>>("DisableStunTimeCondition");
        registry.Add<PauseBehaviourTestPart<3>>("StunCondition");
        registry.Add<PauseBehaviourTestPart<4>>("PcActionNormal");
        registry.Add<PauseBehaviourTestPart<5>>("BossDamage");
        registry.Add<PauseBehaviourTestPart<6>>("BattleSingleDamageDraw");
        registry.Add<PauseBehaviourTestPart<7>>("BattleDamageNum");
        // The port is a global pointer to a member of this fixture, so TearDown sets it back to
        // null before the field is destroyed.
        SetBattleFieldPort(&field);

        parts = {&chara.AddComponent<PauseBehaviourTestPart<0>>(), &chara.AddComponent<PauseBehaviourTestPart<1>>(),
                 &chara.AddComponent<PauseBehaviourTestPart<2>>(), &chara.AddComponent<PauseBehaviourTestPart<3>>(),
                 &chara.AddComponent<PauseBehaviourTestPart<4>>(), &chara.AddComponent<PauseBehaviourTestPart<5>>(),
                 &chara.AddComponent<PauseBehaviourTestPart<6>>(), &chara.AddComponent<SelfFadeDestroy>(),
                 &chara.AddComponent<TvActionTime>(),          &chara.AddComponent<engine::Animator>(),
                 &number.AddComponent<PauseBehaviourTestPart<7>>(), &number.AddComponent<engine::Animator>()};
        // The character and "fx" get a PauseBehaviour, while "plain" does not. The script's
        // effects are thus tried both ways: one paused through its own behaviour, the other by
        // switching its animator.
        field.AddPauseBehaviour(chara);
        field.AddPauseBehaviour(effect);
        effectPart = &effect.AddComponent<PauseBehaviourTestPart<4>>();
        effectAnimator = &plainEffect.AddComponent<engine::Animator>();
        script = &chara.AddComponent<TvActionScript>();
        script->AddObject("fx", effect);
        script->AddObject("plain", plainEffect);
        engine::TweenSettings settings;
        // Ten seconds is long enough for the tween not to run out by itself while the tests step.
        settings.duration = 10;
        tween = test.runtime.Tweens().Value(number, 0.0f, 1.0f, settings, [](float) {});
        auto event = std::make_shared<TimeEvent>(&chara);
        // The event belongs to the character, so its delay of 0.1 s must not run down while the
        // character is paused.
        event->SetDelay(0.1f).SetEvent([this] { ++eventRuns; });
        TimeEventController::getInstance()->Request(event);
    }
    void TearDown() override { SetBattleFieldPort(nullptr); }

    void Pause(bool pause) { chara.GetComponent<PauseBehaviour>()->CharacterPause(pause); }
    // Gives 15 switches in a fixed order: the 12 parts, then the script, the part on "fx" and the
    // animator on "plain".
    std::vector<bool> Switches() const {
        std::vector<bool> on;
        for (const engine::Component* part : parts) on.push_back(part->Enabled());
        on.push_back(script->Enabled());
        on.push_back(effectPart->Enabled());
        on.push_back(effectAnimator->Enabled());
        return on;
    }

    testing_support::TestRuntime test;
    BattleField field;
    // The objects are made by the runtime while the fixture is constructed, so test has to be
    // declared before them, and chara before its child number.
    engine::Object& chara = test.Create("chara");
    engine::Object& number = test.Create("number", &chara);
    engine::Object& effect = test.Create("fx");
    engine::Object& plainEffect = test.Create("plain");
    std::vector<engine::Component*> parts;
    engine::Component* effectPart = nullptr;
    engine::Animator* effectAnimator = nullptr;
    TvActionScript* script = nullptr;
    engine::TweenId tween = 0;
    int eventRuns = 0;
};

TEST_F(PauseBehaviourTest, SwitchesEveryPartAndTheScriptsEffectsAndHoldsItsEvents) {
    EXPECT_EQ(field.IsPause(chara), false);
    Pause(true);
    EXPECT_EQ(field.IsPause(chara), true);
    EXPECT_EQ(Switches(), std::vector<bool>(15, false));
    EXPECT_EQ(field.IsPause(effect), true);
    EXPECT_TRUE(test.runtime.Tweens().IsPaused(tween));
    test.Step(10);
    // Ten frames would be enough for the event, as the same count after the resume shows; here it
    // has to wait.
    EXPECT_EQ(eventRuns, 0);

    Pause(false);
    EXPECT_EQ(field.IsPause(chara), false);
    EXPECT_EQ(Switches(), std::vector<bool>(15, true));
    EXPECT_EQ(field.IsPause(effect), false);
    EXPECT_FALSE(test.runtime.Tweens().IsPaused(tween));
    test.Step(10);
    EXPECT_EQ(eventRuns, 1);
}

TEST_F(PauseBehaviourTest, ASecondCallWithTheSameFlagChangesNothingMore) {
    for (const bool pause : {true, false}) {
        Pause(pause);
        const std::vector<bool> first = Switches();
        // The repeat must neither flip anything back nor count up, since one call with false has
        // to undo two calls with true.
        Pause(pause);
        EXPECT_EQ(Switches(), first) << pause;
        EXPECT_EQ(field.IsPause(effect), pause);
        EXPECT_EQ(test.runtime.Tweens().IsPaused(tween), pause);
    }
}

TEST_F(PauseBehaviourTest, LeavesKindsThatAreNotRegisteredAndParentsAlone) {
    engine::Object& parent = test.Create("parent");
    chara.SetParent(&parent, false);
    // Kind 8 has no name in the registry, so the pause cannot look it up and the part stays on.
    auto& unregistered = chara.AddComponent<PauseBehaviourTestPart<8>>();
    auto& parentAnimator = parent.AddComponent<engine::Animator>();
    Pause(true);
    EXPECT_TRUE(unregistered.Enabled());
    EXPECT_TRUE(parentAnimator.Enabled());
}

TEST(PauseBehaviourField, AddsOnePauseBehaviourAndPausesOnlyObjectsThatCarryOne) {
    testing_support::TestRuntime test;
    BattleField field;
    engine::Object& object = test.Create("object");
    EXPECT_EQ(field.IsPause(object), std::nullopt);
    // Pausing an object without a PauseBehaviour does nothing, and does not add one either: the
    // answer is still nullopt, which differs from false for an object that could be paused.
    field.CharacterPause(object, true);
    EXPECT_EQ(field.IsPause(object), std::nullopt);
    field.AddPauseBehaviour(object);
    field.AddPauseBehaviour(object);
    EXPECT_EQ(object.GetComponents<PauseBehaviour>().size(), 1u);
    field.CharacterPause(object, true);
    EXPECT_EQ(field.IsPause(object), true);
}

}  // namespace
