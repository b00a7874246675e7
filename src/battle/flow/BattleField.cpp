/*
 * Carries out the script player's requests by working on components. Most calls look one up on the
 * object they are given and act through it; the setters do nothing when it is absent, and the
 * queries that return an optional answer nullopt, which keeps "no such component" apart from
 * false. The HUD calls go to the current Battle, if there is one. Nothing is kept here between
 * calls, so the order matters only through what is already attached.
 */
#include "battle/flow/BattleField.h"

#include "battle/flow/Battle.h"
#include "battle/flow/BattleTutorial.h"
#include "battle/flow/DelayHitEffect.h"
#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/ScrollBgMaterialManager.h"
#include "battle/flow/ShadowBehaviour.h"
#include "battle/flow/TreasurePrism.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

void BattleField::AddPauseBehaviour(engine::Object& object) {
    // The check keeps a repeated call from stacking a second behaviour, of which the lookups below
    // would reach just one.
    if (!object.GetComponent<PauseBehaviour>()) object.AddComponent<PauseBehaviour>();
}

std::optional<bool> BattleField::IsPause(const engine::Object& object) const {
    const auto* behaviour = object.GetComponent<PauseBehaviour>();
    return behaviour ? std::optional<bool>(behaviour->IsPause()) : std::nullopt;
}

void BattleField::CharacterPause(engine::Object& object, bool pause) {
    if (auto* behaviour = object.GetComponent<PauseBehaviour>()) behaviour->CharacterPause(pause);
}

void BattleField::UIOutBoss() {
    if (Battle* battle = Battle::Instance()) battle->UIOutBoss();
}

void BattleField::SlideInUI(bool stay) {
    if (Battle* battle = Battle::Instance()) battle->SlideInUI(stay);
}

// Reuses the shadow's behaviour when it has one, so a later call hands the new character to the
// same component instead of leaving two to move one shadow.
void BattleField::FollowWithShadow(engine::Object& shadow, engine::Object& character, bool keepPosY) {
    auto* behaviour = shadow.GetComponent<ShadowBehaviour>();
    if (!behaviour) behaviour = &shadow.AddComponent<ShadowBehaviour>();
    behaviour->Following(character);
    behaviour->KeepPosY(keepPosY);
}

// Takes effect only once the shadow has its behaviour, so it belongs after FollowWithShadow; an
// offset given earlier is dropped.
void BattleField::SetShadowOffset(engine::Object& shadow, engine::Vector3 offset) {
    if (auto* behaviour = shadow.GetComponent<ShadowBehaviour>()) behaviour->Offset(offset);
}

std::optional<bool> BattleField::IsBgWorldNormal(const engine::Object& canvas) const {
    const auto* switcher = canvas.GetComponent<ScrollBgMaterialManager>();
    return switcher ? std::optional<bool>(switcher->IsNormal) : std::nullopt;
}

// Answers true whether the switcher was added now or was already there. The centre and the two
// world changes need it attached first.
bool BattleField::AddBgWorldSwitcher(engine::Object& canvas) {
    if (!canvas.GetComponent<ScrollBgMaterialManager>()) canvas.AddComponent<ScrollBgMaterialManager>();
    return true;
}

void BattleField::SetBgWorldCenter(engine::Object& canvas, engine::Vector2 center) {
    if (auto* switcher = canvas.GetComponent<ScrollBgMaterialManager>()) switcher->Center = center;
}

void BattleField::StartBGNormalToShadowWorld(engine::Object& canvas) {
    if (auto* switcher = canvas.GetComponent<ScrollBgMaterialManager>()) switcher->StartBGNormalToShadowWorld();
}

void BattleField::StartBGShadowWorldToNormal(engine::Object& canvas) {
    if (auto* switcher = canvas.GetComponent<ScrollBgMaterialManager>()) switcher->StartBGShadowWorldToNormal();
}

void BattleField::CreateEffectDelay(const std::vector<engine::Ref<engine::Object>>& targets, bool noTargetEffect,
                                    const HitEffectData& settings, const HitTransromData& placement,
                                    engine::Object& actor, float delay, engine::Object* root, float time) {
    // The effect lives only for this call, so its targets and flag must be filled in before
    // CreateEffectDelay reads them. With a delay of 0.8, targets at x 100 and 300 get their
    // effects after 0 and 0.4 seconds.
    DelayHitEffect effect;
    effect.HitTargetList = targets;
    effect.NoTargetEffect = noTargetEffect;
    effect.CreateEffectDelay(settings, placement, actor, delay, root, time);
}

void BattleField::StartJump(engine::Object& object, engine::Vector3 target, float speed, bool removeMoveTweens,
                            std::function<void()> onLand) {
    // The old jump goes at the end of the frame; switched off, it moves nothing before then.
    for (JumpMoveBehaviour* old : object.GetComponents<JumpMoveBehaviour>()) {
        old->SetEnabled(false);
        object.GetRuntime().Destroy(*old);
    }
    auto& jump = object.AddComponent<JumpMoveBehaviour>();
    jump.SetTarget(target, speed, removeMoveTweens);
    jump.Func = std::move(onLand);
}

bool BattleField::HasBattleTutorialLock() const { return BattleTutorial::HasLock(); }

// Passes over disabled jumps because StartJump leaves the replaced ones attached until they are
// destroyed; without that test a landed new jump could still be reported as running.
bool BattleField::HasJumpMove(const engine::Object& object) const {
    for (const JumpMoveBehaviour* jump : object.GetComponents<JumpMoveBehaviour>())
        if (jump->Enabled() && !jump->Landed()) return true;
    return false;
}

void BattleField::MakeTreasurePrism(engine::Object& object, std::optional<int32_t> count) {
    auto& prism = object.AddComponent<TreasurePrism>();
    // Setup runs first so that a given count is the last value written; without one the prism
    // keeps its own.
    prism.Setup();
    if (count) prism.AddCount = *count;
}
