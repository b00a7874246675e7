/*
 * Runs an enemy's death in two stages: TvStart does what happens at once, and the Death routine
 * carries the rest over many frames. When the script has a death section, TvStart loads it and
 * does not start Death; otherwise it starts the damage effects, and Death waits for them before
 * the fade and the removal. The flag full_ decides when RecordKill runs: in TvStart for the full
 * death, beside the drops for the other. Death knows an effect is over when its component or tween
 * is gone, so the effects have to be started first.
 */
#include "battle/enemies/EnemyActionDeathBehaviour.h"

#include "battle/enemies/BossCreateEnemy.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyDrop.h"
#include "battle/enemies/EnemyKnockback.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/party/FormationPanelTraceController.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TvActionScript.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>

namespace {

constexpr engine::Vector3 DeathShakeAmount{10, 5, 0};
constexpr engine::Color DeathFlashColor{1, 0, 0, 1};

/// No enemy alive and no wave left: the party's trace closes.
void EnemyDeathCloseTraceAfterLast(engine::Runtime& runtime) {
    // A missing registry or wave creator counts as nothing left, so only a live enemy or an
    // unfinished wave keeps the trace open.
    const engine::Object* holder = runtime.Find(EnemiesBehaviour::ObjectName);
    const auto* registry = holder ? holder->GetComponent<EnemiesBehaviour>() : nullptr;
    const auto* waves = holder ? holder->GetComponent<EnemyWaveCreator>() : nullptr;
    if ((registry && registry->IsEnemyAlive()) || (waves && !waves->IsEnd())) return;
    if (auto* trace = runtime.FindObjectOfType<FormationPanelTraceController>()) {
        trace->Clear();
        trace->SetInteractable(false);
    }
}

}  // namespace

void EnemyDeathSequence::TvStart() {
    engine::Object& enemy = GetObject();
    engine::Runtime& runtime = GetRuntime();
    runtime.Tweens().Stop(enemy);
    if (full_) RecordKill();
    auto* script = GetComponent<TvActionScript>();
    const bool deathSection = HasDeathSection();
    // Only the quieter death with a section skips this: its running sequence and its action stay
    // as they are, and the section is simply loaded.
    if (full_ || !deathSection) {
        if (script) script->CancelSequence();
        if (auto* action = GetComponent<EnemyActionNormal>()) action->SetEnabled(false);
    }
    if (deathSection) {
        // Its summons stop before the section plays: none may come once it is dying.
        if (full_)
            for (EnemySummon* summon : enemy.GetComponentsInChildren<EnemySummon>(true)) summon->SetEnabled(false);
        // HasDeathSection is false without a script, so the pointer is set here.
        script->LoadAction(DeathSection);
        // Death() is not started on this path, so the boss is told here instead of at the end of
        // the routine.
        if (full_) TellSummoner();
    } else {
        if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMotion("dmg", 0);
        // A flash still there from an earlier hit is given the new colours instead of getting a
        // second one beside it; Death waits until no such component is left.
        auto* flash = GetComponent<CharaAddiveColorAnimationBehaviour>();
        (flash ? *flash : enemy.AddComponent<CharaAddiveColorAnimationBehaviour>())
            .setData(DeathFlashColor, engine::Color::Clear(), FlashTime);
        if (full_)
            if (engine::Object* body = parts_.Find(enemy, EnemyParts::Part::Body))
                runtime.Tweens().Shake(*body, DeathShakeAmount, FlashTime);
        // A hit's push still running is left to end; a second one would double the move.
        if (!GetComponent<EnemyKnockback>()) enemy.AddComponent<EnemyKnockback>();
        StartRootEnumerator(Death(), "death");
    }
    if (full_)
        if (auto* voice = GetComponent<EnemyVoiceBehaviour>()) voice->PlayVoice(EnemyVoiceBehaviour::VoiceType::Dying);
    // A lane change under way writes the enemy's position every frame, so the mover goes as well,
    // whichever path was taken.
    if (auto* mover = GetComponent<EnemyActionLineMoveByDot>()) runtime.Destroy(*mover);
}

void EnemyDeathSequence::RecordKill() {
    const auto* data = GetComponent<EnemyData>();
    if (data && data->Data) TemporaryData::BattleData().KilledMonsterMasterIds.push_back(data->Data->MonsterStatus().id);
}

void EnemyDeathSequence::TellSummoner() {
    if (auto* summoned = GetComponent<BossCreateEnemy>()) summoned->OnDeath();
}

bool EnemyDeathSequence::HasDeathSection() const {
    const auto* script = GetComponent<TvActionScript>();
    if (!script) return false;
    const auto names = script->getActionNameList();
    return std::find(names.begin(), names.end(), DeathSection) != names.end();
}

engine::Routine EnemyDeathSequence::Death() {
    engine::Object& enemy = GetObject();
    engine::Runtime& runtime = GetRuntime();
    // Held across the waits: the body and the data may go before the enemy does.
    const engine::Ref<engine::Object> body(parts_.Find(enemy, EnemyParts::Part::Body));
    if (!body) co_return;
    const engine::Ref<const EnemyData> data(GetComponent<EnemyData>());
    // A capital B anywhere in the label is enough for the last-hit effect.
    if (data && data->Label.find('B') != std::string::npos)
        TvActionScript::PlayAndEndDelete(LastHitScript, LastHitSection, {}, &enemy);
    co_await Wait(DropWait);
    auto& drop = enemy.AddComponent<EnemyDrop>();
    if (data && data->Data) drop.DropList = data->Data->DropList;
    // The full death recorded its kill in TvStart; recording it here too would list the enemy
    // twice.
    if (!full_) RecordKill();
    while (GetComponent<CharaAddiveColorAnimationBehaviour>()) co_await engine::NextFrame{};
    // The body is tested on each pass, since it may be destroyed while its shake is being waited
    // for.
    while (runtime.Tweens().IsTweening(enemy) || (body && runtime.Tweens().IsTweening(*body)))
        co_await engine::NextFrame{};
    if (engine::Object* shadow = parts_.Find(enemy, EnemyParts::Part::Shadow)) {
        engine::TweenSettings settings;
        settings.duration = ShadowFadeTime;
        settings.ease = engine::Ease::linear;
        runtime.Tweens().Fade(*shadow, 1, 0, settings);
    }
    enemy.AddComponent<CharaAlphaAnimationBehaviour>().setData(0, FadeTime, {});
    if (auto* action = GetComponent<EnemyActionNormal>()) action->EnemyUiDeath();
    while (GetComponent<CharaAlphaAnimationBehaviour>()) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    TellSummoner();
    runtime.Destroy(enemy);
    EnemyDeathCloseTraceAfterLast(runtime);
}
