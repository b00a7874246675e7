/*
 * Switches the parts of one battle object off and on, many of them by the name their component has
 * in the registry, so that this code need not know their types. CharacterPause goes through the
 * parts and leaves the tweens to PauseTween. A restart enables the parts it finds, even one that
 * was already off before the pause.
 */
#include "battle/flow/PauseBehaviour.h"

#include "engine/Animator.h"
#include "engine/ComponentQueries.h"
#include "engine/ComponentRegistry.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/TvActionScript.h"
#include "script/TvActionTime.h"

#include <array>
#include <string_view>

namespace {

// The behaviours a paused object switches off, after its script, its clock and before its tweens.
constexpr std::array<std::string_view, 16> PauseActionKinds = {
    "PcActionNormal",          "EnemyActionNormal",       "BossActionNormal",       "JumpMoveBehaviour",
    "PcActionDamageBehaviour", "PcActionDeathBehaviour",  "EnemyDamageBehavior",    "EnemyActionDeathBehaviour",
    "BossPartsDeath",          "BossDeath",               "BossDamage",             "BossActionView",
    "TreasureBox",             "EnemyActionLineMoveByDot", "SelfFadeDestroy",       "FadeAtPoint",
};

/// The object's own components of a registered kind, in component order; only the first with single.
void PauseSwitchOwn(const engine::Object& object, std::string_view kind, bool on, bool single) {
    // The name must match exactly. A kind that the object does not carry matches nothing and is
    // passed over without a log entry.
    const engine::ComponentRegistry& registry = object.GetRuntime().Registry();
    for (engine::Component* component : object.GetComponents<engine::Component>()) {
        if (registry.NameOf(*component) != kind) continue;
        component->SetEnabled(on);
        if (single) return;
    }
}

void PauseSwitchFirst(const engine::Object& object, std::string_view kind, bool on) {
    PauseSwitchOwn(object, kind, on, true);
}

void PauseSwitchEvery(const engine::Object& object, std::string_view kind, bool on) {
    PauseSwitchOwn(object, kind, on, false);
}

}  // namespace

void PauseBehaviour::CharacterPause(bool pause) {
    engine::Object& object = GetObject();
    const bool on = !pause;
    m_IsPause_ = pause;

    PauseSwitchFirst(object, "PanelDisable", on);
    PauseSwitchFirst(object, "DamagePanel", on);
    // Animators are also taken from the objects below, while PauseSwitchFirst and PauseSwitchEvery
    // look at the object's own components.
    for (engine::Animator* animator : object.GetComponentsInChildren<engine::Animator>()) animator->SetEnabled(on);
    PauseSwitchFirst(object, "DisableStunTimeCondition", on);
    if (auto* body = object.GetComponent<CharacterBodyImage>()) {
        body->SetEnabled(on);
        // Mind the two senses: SetEnabled takes on, whereas MotionStop here and SetPause below
        // take pause, its opposite.
        body->MotionStop(pause);
    }
    if (auto* body = object.GetComponent<CharacterBodySkeleton>()) {
        body->SetEnabled(on);
        body->MotionStop(pause);
    }
    // These go through PauseSwitchEvery because an object can carry several of one kind; switching
    // the first alone would leave the others running.
    for (std::string_view kind : {"SkeletonSlotAlphaAnimation", "SkeletonSlotColorAnimation",
                                  "CharaAlphaAnimationBehaviour", "CharaColorAnimationBehaviour"})
        PauseSwitchEvery(object, kind, on);
    PauseSwitchFirst(object, "StunCondition", on);
    PauseSwitchFirst(object, "CharaAddiveColorAnimationBehaviour", on);
    if (auto* script = object.GetComponent<TvActionScript>()) {
        script->SetPause(pause);
        script->SetEnabled(on);
    }
    if (auto* clock = object.GetComponent<TvActionTime>()) clock->SetEnabled(on);
    // A new behaviour that must stand still with its object needs its registered name in
    // PauseActionKinds, unless it is switched by one of the other steps here. A misspelt name goes
    // unnoticed, as it simply finds nothing.
    for (std::string_view kind : PauseActionKinds) PauseSwitchFirst(object, kind, on);
    PauseTween(object, pause);
    PauseSwitchFirst(object, "BattleSingleDamageDraw", on);
    for (engine::Component* number : engine::FindComponentsNamed(object, "BattleDamageNum"))
        number->SetEnabled(on);
}

void PauseBehaviour::PauseTween(engine::Object& object, bool pause) {
    object.GetRuntime().Tweens().SetPaused(object, pause);
}
