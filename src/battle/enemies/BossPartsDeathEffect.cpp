/*
 * Setup plays the break effect and the banner as two self-ending players, then starts the part's
 * loop effects on the boss. LateUpdate re-places the effect and re-sorts the banner each frame
 * until both players are gone, then removes the component. The loop effects are not tracked here;
 * they are handed to the boss's controller.
 */
#include "battle/enemies/BossPartsDeathEffect.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossPartsBreak.h"
#include "battle/enemies/BossPopUpRoot.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/CharacterManager.h"
#include "script/TvActionScript.h"

#include <charconv>

namespace {

constexpr const char* BossPartsDeathEffectsName = "Effects";
constexpr const char* BossPartsDeathMaterial = "EffectDefault";

engine::Object* BossPartsDeathPlay(const char* script, const char* section) {
    engine::Object* player = TvActionScript::PlayAndEndDelete(script, section, {}, nullptr);
    if (!player) return nullptr;
    player->SetName(script);
    player->SetLocalScale({1, 1, 1});
    return player;
}

}  // namespace

void BossPartsDeathEffect::Setup(int32_t line) {
    const auto* area = GetComponent<BossDamage>();
    // Without a BossDamage on the same object both references stay empty, so the next LateUpdate
    // removes the component.
    if (!area) return;
    effect = BossPartsDeathPlay(EffectScript, EffectSection);
    PlaceEffect();
    ui = BossPartsDeathPlay(BannerScript, BannerSection);
    if (engine::Object* banner = ui.Get()) {
        banner->SetPosition(area->PartsBreakPosition());
        if (engine::Object* root = BossPopUpRoot(GetRuntime())) banner->SetParent(root, true);
        banner->AddComponent<BossPartsBreak>().line_ = line;
        BossPartsBreak::Order(*banner);
    }
    StartLoopEffects();
}

// Each call starts again from the hit area's break position, so the EffectRise added in local
// units does not build up from frame to frame.
void BossPartsDeathEffect::PlaceEffect() const {
    engine::Object* object = effect.Get();
    const auto* area = GetComponent<BossDamage>();
    if (!object || !area) return;
    object->SetPosition(area->HitBreakPosition());
    engine::Vector3 local = object->LocalPosition();
    local.y += EffectRise;
    object->SetLocalPosition(local);
}

void BossPartsDeathEffect::StartLoopEffects() const {
    const auto* area = GetComponent<BossDamage>();
    engine::Object* boss = area ? area->BossObject() : nullptr;
    CharacterManager* manager = CharacterManager::getInstance();
    // The slot effects come from the part's status; the boss body, that status and the character
    // manager must all exist, or no loop starts.
    if (!boss || !area->BossPartsStatus() || !manager) return;
    auto* controller = boss->GetComponent<BossActionNormal>();
    engine::Object* parent = GetRuntime().Find(BossPartsDeathEffectsName);
    for (const BreakAttachLoopEffect& entry : area->BossPartsStatus()->BreakPartsSlotEffectList) {
        // One leading "e" is dropped: "e120" and "120" both give 120. The whole rest must be
        // digits, so "e12b" is refused, as is an empty name, and the next entry is tried.
        const std::string digits = entry.EffectName.substr(entry.EffectName.empty() || entry.EffectName[0] != 'e' ? 0 : 1);
        int32_t id = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (error != std::errc() || end != digits.data() + digits.size()) {
            engine::Log(engine::LogLevel::Warning, "BossPartsDeathEffect: the effect name \"" + entry.EffectName +
                                                       "\" has no number");
            continue;
        }
        engine::Object* loop = manager->LoadCharacterEx("e", id, BossPartsDeathMaterial, entry.EffectName, parent);
        if (!loop) continue;
        auto& follow = loop->AddComponent<CharacterFollowSkeletonSlotPos>();
        follow.StartWith = true;
        follow.SetSlotName(entry.SlotNameInclude);
        follow.SetFollowing(boss);
        if (auto* body = loop->GetComponent<CharacterBodyBehaviour>()) {
            // The motion repeats and its end does not destroy the object, so the loop outlasts the
            // break effect.
            body->SetMotionRepeat(true);
            body->SetIsMotionEndDestroy(false);
        }
        if (auto* image = loop->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(LoopEffectSpanFrames);
        if (controller) controller->CreateEffects.emplace_back(loop);
    }
}

void BossPartsDeathEffect::LateUpdate() {
    // Repeated each frame because banners of other parts can join or leave the same parent after
    // this one was placed.
    if (engine::Object* banner = ui.Get()) BossPartsBreak::Order(*banner);
    PlaceEffect();
    if (!effect && !ui) GetRuntime().Destroy(*this);
}
