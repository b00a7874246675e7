/*
 * Carries out command words of an action script on the objects of the player's registry, on the
 * player itself and on the battle ports. A body that has a subject looks it up by the line's
 * object name, parses the line's text parameters and then acts. Fades take one of three routes,
 * for a skeletal body, a canvas group or a plain tree. Jump and BossClearEffect work on the
 * player's own state, so the order of their steps counts.
 */
#include "script/ActionScriptBodies.h"

#include "content/SoundManager.h"
#include "engine/CanvasGroup.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/AlplhaLoop.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattlePartyPort.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodySkeleton.h"
#include "script/ScriptParameter.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"
#include "ui/AlphaUtility.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view MainBossPath = "BossGroup/Default";

/// On a skeletal body: a canvas group, the own picture at the start alpha, and one alpha animation
/// that stays at its end, in place of any other.
void HoldSkeletonAlpha(engine::Object& object, float start, float end, float time) {
    if (!object.GetComponent<engine::CanvasGroup>()) object.AddComponent<engine::CanvasGroup>();
    AlphaUtility::SetAlpha(object, start);
    // The old animations are collected and destroyed before the new one is added; after it, this
    // loop would destroy the new one as well.
    for (CharaAlphaAnimationBehaviour* animation : object.GetComponents<CharaAlphaAnimationBehaviour>())
        object.GetRuntime().Destroy(*animation);
    auto& animation = object.AddComponent<CharaAlphaAnimationBehaviour>();
    // Kept after its end, so that the animation goes on holding the alpha.
    animation.EndDestroy = false;
    animation.setData(end, time, nullptr);
}

}  // namespace

engine::Object* ActionScriptBodies::Subject(const TimeSequenceData& line, const TvActionScript& player) {
    return player.GetObjInDict(line.ObjectName());
}

void ActionScriptBodies::Active(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = Subject(line, player);
    if (!subject) return;
    subject->SetActive(ScriptParameter::ParseBool(line.CommandName(), line.MainParam0()));
}

void ActionScriptBodies::Alpha(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = Subject(line, player);
    if (!subject) return;
    const float alpha = ScriptParameter::ParseFloat(line.CommandName(), line.MainParam0());
    // The skeletal test has to come first: HoldSkeletonAlpha gives such a body a canvas group, so
    // a second line on the same body would otherwise take the group branch. Equal start and end
    // with time 0 make the animation a plain hold.
    if (subject->GetComponent<CharacterBodySkeleton>()) HoldSkeletonAlpha(*subject, alpha, alpha, 0);
    else if (auto* group = subject->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
    else AlphaUtility::AlphaObj(subject, alpha);
}

void ActionScriptBodies::AlphaTo(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = Subject(line, player);
    if (!subject) return;
    const std::string& word = line.CommandName();
    // The three numbers are parsed before anything is touched, so one that does not parse leaves
    // the subject as it was.
    const float start = ScriptParameter::ParseFloat(word, line.MainParam0());
    const float end = ScriptParameter::ParseFloat(word, line.MainParam1());
    const float time = ScriptParameter::ParseFloat(word, line.MainParam2());
    if (subject->GetComponent<CharacterBodySkeleton>()) {
        HoldSkeletonAlpha(*subject, start, end, time);
        return;
    }
    // The fade keeps the tween library's own curve.
    engine::TweenSettings settings;
    settings.duration = time;
    if (auto* group = subject->GetComponent<engine::CanvasGroup>()) {
        // The group's alpha fades, which is what shows the tree; the pictures keep their own.
        group->SetAlpha(start);
        // The tween is tied to the object, but the group may be removed before it ends; the handle
        // then reads empty and the step does nothing.
        engine::Ref<engine::CanvasGroup> faded(*group);
        subject->GetRuntime().Tweens().Value(*subject, start, end, settings, [faded](float value) {
            if (faded) faded->SetAlpha(value);
        });
        return;
    }
    // The start alpha is set at once, so the tree does not show its old alpha until the tween's
    // first step.
    AlphaUtility::AlphaObj(subject, start);
    subject->GetRuntime().Tweens().Fade(*subject, start, end, settings);
}

void ActionScriptBodies::AlphaLoop(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = Subject(line, player);
    if (!subject) return;
    const float out = ScriptParameter::ParseFloat(line.CommandName(), line.MainParam0());
    const float in = ScriptParameter::ParseFloat(line.CommandName(), line.MainParam1());
    subject->AddComponent<AlplhaLoop>().Setup(out, in);
}

void ActionScriptBodies::AnimationReset(const TimeSequenceData& line, TvActionScript& player) {
    // The tweens that AlphaTo starts are tied to the subject, so this word ends those fades too.
    if (engine::Object* subject = Subject(line, player)) subject->GetRuntime().Tweens().Stop(*subject);
}

void ActionScriptBodies::Jump(TvActionScript& player) {
    engine::Object& own = player.GetObject();
    const engine::Vector3 from = own.Position();
    const engine::Vector3 aim = player.TargetPosition;
    // Never backwards, and at the current height.
    const engine::Vector3 target{std::max(aim.x, from.x), from.y, aim.z};
    // Stored before "self" is looked up, so the player keeps the corrected target even when no
    // jump starts.
    player.TargetPosition = target;
    engine::Object* self = player.GetObjInDict("self");
    if (!self) return;
    // The object that jumps is "self", while the landing is played for the player's own object.
    // That one is held by a handle, since it may be gone by the time the jump lands.
    GetBattleFieldPort().StartJump(*self, target, BattleFieldPort::PcPanelToEnemySpeed, false,
                                   [landing = engine::Ref<engine::Object>(own)] {
                                       if (engine::Object* lander = landing.Get()) PlayLanding(*lander);
                                   });
}

void ActionScriptBodies::PlayLanding(engine::Object& owner) {
    if (engine::Object* land = TvActionScript::PlayAndEndDelete("PcLand", "LAND", nullptr, &owner)) land->SetName("Land");
}

void ActionScriptBodies::Atk(TvActionScript& player) {
    if (player.Attack) player.Attack();
}

void ActionScriptBodies::HitFollow(TvActionScript& player) { player.m_HitFollow = true; }

void ActionScriptBodies::LoopFirst(TvActionScript& player) {
    // A copy, so the tag handed over stays intact whatever LoadAction does to the player's current
    // action.
    const std::string tag = player.CurrentAction();
    player.LoadAction(tag);
}

// Clears in three passes: the objects of the registry, then the loops, then the two delete lists.
// Only the loops pass spares the player's own object and those it started with.
void ActionScriptBodies::BossClearEffect(TvActionScript& player) {
    engine::Runtime& runtime = player.GetRuntime();
    // This must come before the registry is emptied below, because "self" is found through it.
    if (engine::Object* self = player.GetObjInDict("self")) GetBattlePartyPort().RemoveDangerAtAllPanel(*self);

    TvActionScript::Registry& registry = player.ObjectDict();
    // Erasing an entry invalidates the iterator that stands on it, so the names are copied first.
    // Each is then looked up again, and one that has gone in the meantime is skipped.
    std::vector<std::string> names;
    names.reserve(registry.size());
    for (const auto& [name, ref] : registry) names.push_back(name);
    for (const std::string& name : names) {
        const auto found = registry.find(name);
        if (found == registry.end()) continue;
        if (engine::Object* object = found->second.Get()) runtime.Destroy(*object);
        registry.erase(found);
    }

    const TvActionScript::Registry& start = player.StartDict();
    // Called with a live object only, so empty handles in the start dictionary match nothing.
    const auto startedWith = [&start](const engine::Object* object) {
        return std::any_of(start.begin(), start.end(), [object](const auto& entry) { return entry.second.Get() == object; });
    };
    for (const auto& ref : player.Loops) {
        engine::Object* object = ref.Get();
        if (object && object != &player.GetObject() && !startedWith(object)) runtime.Destroy(*object);
    }
    // The lists keep their entries; only the objects behind them are destroyed.
    for (const auto* list : {&player.DeletePool(), &player.DeleteEffectList()})
        for (const auto& ref : *list)
            if (engine::Object* object = ref.Get()) runtime.Destroy(*object);
}

void ActionScriptBodies::BossHpGaugeOn(const TimeSequenceData& line, TvActionScript& player) {
    const std::string& word = line.CommandName();
    // The numbers are parsed before the port is called, so a bad one adds no gauge.
    const int32_t maximum = ScriptParameter::ParseInt(word, line.MainParam1());
    const float x = ScriptParameter::ParseFloat(word, line.MainParam3());
    const float y = ScriptParameter::ParseFloat(word, line.MainParam4());
    GetBattleEnemyPort().AddBossChildGauge(player.GetObject(), line.MainParam0(), maximum, line.MainParam2(), x, y);
}

void ActionScriptBodies::BossHpGaugeOff(const TimeSequenceData& line, TvActionScript& player) {
    GetBattleEnemyPort().DestroyBossChildGauges(player.GetObject(), line.MainParam0());
}

void ActionScriptBodies::BossBuffEffectPos(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = Subject(line, player);
    if (!subject) return;
    const float x = ScriptParameter::ParseFloat(line.CommandName(), line.MainParam0());
    const float y = ScriptParameter::ParseFloat(line.CommandName(), line.MainParam1());
    const engine::Object* boss = player.GetRuntime().Find(MainBossPath);
    if (!boss) {
        engine::Log(engine::LogLevel::Error, "action script " + player.ResourceName() + ": " + line.CommandName() +
                                                 " finds no \"" + std::string(MainBossPath) + "\", nothing moved");
        return;
    }
    // The parameters are an offset from the boss's position: a boss at (100, 50) with 10 and -5
    // puts both anchors at (110, 45), at the boss's depth.
    const engine::Vector3 at = boss->Position() + engine::Vector3{x, y, 0};
    // An anchor that the subject lacks is skipped, and the other still moves.
    for (const char* anchor : {"Buff", "Debuff"})
        if (engine::Object* child = subject->Find(anchor)) child->SetPosition(at);
}

void ActionScriptBodies::NextPrism() { GetBattlePartyPort().InvokeNextPrismBurstStartActionIfExists(); }

// Without a sound manager the word does nothing.
void ActionScriptBodies::StopBgm() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm(BGM_FADEOUT_TIME);
}

void ActionScriptBodies::UiOutBoss() { GetBattleFieldPort().UIOutBoss(); }

void ActionScriptBodies::UiInBoss() { GetBattleFieldPort().SlideInUI(false); }
