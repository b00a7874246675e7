/*
 * Changes how actors and the screen look while a script plays: motions, tints, alpha, skeleton
 * slots, sprites, materials, fades and blur. Most words look up a subject and then choose a route
 * by the components it carries, so one word can act differently on an emitter, a character body
 * and a plain object. Two pairs of words share state that outlives a line: BossBreakSwitchMotion
 * fills a table that Motion reads, and SetMotionName fills one on the skeleton that PlayMotionName
 * reads. In both pairs the filling word has to play first.
 */
#include "script/ActionScriptMotionBodies.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/ActionScriptCommandSet.h"
#include "script/BattleEnemyPort.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/ScriptParameter.h"
#include "script/SkeletonSlotAlphaAnimation.h"
#include "script/SkeletonSlotColorAnimation.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"
#include "script/TvEmitter.h"
#include "ui/AlphaUtility.h"
#include "ui/FadeManager.h"
#include "ui/PostEffectBlur.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// May return null, so callers test the result before they use it.
engine::Object* MotionSubject(const TimeSequenceData& line, const TvActionScript& player) {
    return player.GetObjInDict(line.ObjectName());
}

float MotionNumber(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseFloat(line.CommandName(), text);
}

/// (p0, p1, p2) of the line with alpha 1.
engine::Color MotionColor(const TimeSequenceData& line) {
    return {MotionNumber(line, line.MainParam0()), MotionNumber(line, line.MainParam1()),
            MotionNumber(line, line.MainParam2()), 1};
}

/// The state animator puts its current layer-0 state at the time.
void JumpState(engine::Animator& animator, float seconds) {
    // Playing the state again under its own name is what moves it to the wanted time; the motion
    // itself does not change.
    animator.PlayInFixedTime(animator.CurrentStateName(), 0, seconds);
}

/// What a colour line asks: its subject (none for the hit subject), its colour and its time (an
/// emitter's rate).
struct ColorLine {
    // Null is the callers' only sign that there is nothing to do; the colour and time then carry
    // no request.
    engine::Object* subject = nullptr;
    engine::Color color;
    float time = 0;
};

ColorLine ReadColorLine(const TimeSequenceData& line, const TvActionScript& player) {
    // "hit" is turned away before any lookup, so the colour words do nothing for it, and its
    // numbers are not parsed.
    if (line.ObjectName() == "hit") return {};
    engine::Object* subject = MotionSubject(line, player);
    // This comes before the numbers are read, so a line without a subject is skipped even if its
    // numbers would not parse.
    if (!subject) return {};
    return {subject, MotionColor(line), MotionNumber(line, line.MainParam3())};
}

/// The boss's part of that label, by its index in the part list; none for none.
std::optional<std::size_t> LabelledPart(const engine::Object& boss, const std::string& label) {
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    if (!enemies.IsBoss(boss)) return std::nullopt;
    const std::vector<BattleEnemyPort::BossPart> parts = enemies.BossParts(boss);
    // The first match wins if two parts share a label. The index, not the label, is what
    // AddDamageColorSlot takes.
    for (std::size_t index = 0; index < parts.size(); ++index)
        if (parts[index].label == label) return index;
    return std::nullopt;
}

/// The shadow-world orb and the wipe are the background's; both canvases switch.
constexpr const char* WorldCanvases[] = {"CanvasBg", "CanvasFg"};

}  // namespace

// Plays p0 on the subject, for a boss after swapping it for the motion registered for its present
// set of broken parts. An unbroken boss is looked up under the bare motion name, so an entry
// without labels applies to it.
void ActionScriptMotionBodies::Motion(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject) return;
    std::string motion = line.MainParam0();
    auto* body = subject->GetComponent<CharacterBodyBehaviour>();
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    if (enemies.IsBoss(*subject)) {
        std::string key = motion;
        // Labels are appended in the order of the part list. "attack" with the parts "A" and "C"
        // at 0 hp gives the key "attackAC"; an entry stored as "attackCA" would not be found.
        for (const BattleEnemyPort::BossPart& part : enemies.BossParts(*subject))
            if (part.hp <= 0) key += part.label;
        if (const BossCommandSet* set = player.BossActioinScript()) {
            // Without an entry for this exact key, the motion asked for is played unchanged.
            const auto found = set->BossBrokenSwitchList.find(key);
            if (found != set->BossBrokenSwitchList.end()) motion = found->second;
        }
        if (body) {
            // Anything but "no_wait", an absent parameter included, queues a repeating "wait" to
            // follow. Subjects that are not bosses keep the follow-up they had.
            const bool wait = line.MainParam1() != "no_wait";
            body->NextMotion = wait ? "wait" : "";
            body->NextMotionRepeat = wait;
        }
    }
    // An animator on the subject or below it takes precedence; the body plays the motion only when
    // there is none.
    if (auto* animator = subject->GetComponentInChildren<engine::Animator>()) animator->Play(motion);
    else if (body) body->SetMotion(motion, 0);
}

void ActionScriptMotionBodies::Speed(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodyBehaviour>() : nullptr;
    // The number is parsed only once a body is found, so a bad one goes unnoticed on other
    // subjects.
    if (body) body->SetMotionSpeed(MotionNumber(line, line.MainParam0()));
}

void ActionScriptMotionBodies::MotionTime(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject) return;
    const float seconds = MotionNumber(line, line.MainParam0());
    // "in_child" moves every animator that the child search returns and passes over the body.
    // Otherwise just one thing is moved: the body if there is one, else the subject's own
    // animator.
    if (line.MainParam1() == "in_child") {
        for (engine::Animator* animator : subject->GetComponentsInChildren<engine::Animator>()) JumpState(*animator, seconds);
    } else if (auto* body = subject->GetComponent<CharacterBodyBehaviour>()) {
        body->SetMotionSecTime(seconds);
    } else if (auto* animator = subject->GetComponent<engine::Animator>()) {
        JumpState(*animator, seconds);
    }
}

void ActionScriptMotionBodies::SetMotionName(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodySkeleton>() : nullptr;
    // A second line with the same p0 replaces the earlier motion.
    if (body) body->BossPlayMotionNameList[line.MainParam0()] = line.MainParam1();
}

void ActionScriptMotionBodies::PlayMotionName(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodySkeleton>() : nullptr;
    if (!body) return;
    const auto found = body->BossPlayMotionNameList.find(line.MainParam0());
    // A name that was not registered leaves the running motion as it is.
    if (found != body->BossPlayMotionNameList.end()) body->SetMotion(found->second, 0);
}

// The key must match the one Motion builds, so p2 and p3 have to name the broken parts in the
// order of the boss's part list. With p0 "attack", p1 "attack_b", p2 "A" and p3 "C", "attackAC"
// leads to "attack_b". Empty labels add nothing to the key. Without a command set the line has no
// effect.
void ActionScriptMotionBodies::BossBreakSwitchMotion(const TimeSequenceData& line, TvActionScript& player) {
    if (BossCommandSet* set = player.BossActioinScript())
        set->BossBrokenSwitchList[line.MainParam0() + line.MainParam2() + line.MainParam3()] = line.MainParam1();
}

void ActionScriptMotionBodies::ColorTo(const TimeSequenceData& line, TvActionScript& player) {
    const auto [subject, color, time] = ReadColorLine(line, player);
    if (!subject) return;
    // The emitter comes first because it takes the fourth parameter as a rate, not as a duration.
    if (auto* emitter = subject->GetComponent<TvEmitter>()) {
        emitter->setColorTo(color, time);
        return;
    }
    // Objects without a character body are tinted by a tween, which starts fast and slows towards
    // the end.
    if (!subject->GetComponent<CharacterBodyBehaviour>()) {
        engine::TweenSettings settings;
        settings.duration = time;
        settings.ease = engine::Ease::easeOutExpo;
        player.GetRuntime().Tweens().ColorTo(*subject, color, settings);
        return;
    }
    const bool skeletal = subject->GetComponent<CharacterBodySkeleton>() != nullptr;
    // Skeleton tints do not remove themselves when they end, so earlier ones are destroyed here;
    // otherwise they would pile up and compete with the new one.
    if (skeletal)
        for (CharaColorAnimationBehaviour* running : subject->GetComponents<CharaColorAnimationBehaviour>())
            player.GetRuntime().Destroy(*running);
    auto& animation = subject->AddComponent<CharaColorAnimationBehaviour>();
    animation.setData(color, time);
    // A skeleton keeps its tint until the next one replaces it.
    if (skeletal) animation.EndDestroy = false;
}

void ActionScriptMotionBodies::ColorAddTo(const TimeSequenceData& line, TvActionScript& player) {
    const auto [subject, color, time] = ReadColorLine(line, player);
    if (!subject) return;
    // Unlike ColorTo, this needs no character body and leaves earlier additive animations in
    // place.
    if (auto* emitter = subject->GetComponent<TvEmitter>()) emitter->setColorAddTo(color, time);
    else subject->AddComponent<CharaAddiveColorAnimationBehaviour>().setData(color, time);
}

void ActionScriptMotionBodies::Fade(const TimeSequenceData& line, TvActionScript& /*player*/) {
    FadeManager* fade = FadeManager::Instance();
    if (!fade) return;
    const std::string& direction = line.MainParam0();
    const bool moves = direction == "in" || direction == "out";
    // The time is parsed before the colour is set, so a bad number leaves the fade untouched. For
    // any other direction p2 is not read and only the colour changes.
    const float time = moves ? MotionNumber(line, line.MainParam2()) : 0;
    // Every word except "white" means black.
    fade->SetColor(line.MainParam1() == "white" ? engine::Color::White() : engine::Color::Black());
    if (direction == "in") fade->FadeIn(time);
    else if (direction == "out") fade->FadeOut(time);
}

void ActionScriptMotionBodies::KeepAlpha(const TimeSequenceData& line, TvActionScript& player) {
    if (engine::Object* subject = MotionSubject(line, player))
        AlphaUtility::SetAlpha(*subject, MotionNumber(line, line.MainParam0()));
}

void ActionScriptMotionBodies::Visible(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject) return;
    const bool visible = ScriptParameter::ParseBool(line.CommandName(), line.MainParam0());
    // A subject with a "Body" child is shown or hidden by switching its "Image" object, which
    // leaves its alpha alone. If "Image" is not there, nothing happens; alpha is the route only
    // for subjects without "Body".
    if (engine::Object* body = subject->Find("Body")) {
        if (engine::Object* image = body->Find("Image")) image->SetActive(visible);
    } else {
        AlphaUtility::SetAlpha(*subject, visible ? 1.0f : 0.0f);
    }
}

void ActionScriptMotionBodies::PrefabVisible(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject) return;
    const bool visible = ScriptParameter::ParseBool(line.CommandName(), line.MainParam0());
    AlphaUtility::AlphaObj(subject, visible ? 1.0f : 0.0f);
    // The animator is switched along with the alpha, so a hidden prefab does not go on animating
    // until it is made visible again.
    if (auto* animator = subject->GetComponent<engine::Animator>()) animator->SetEnabled(visible);
}

void ActionScriptMotionBodies::SlotAlphaTo(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject || !subject->GetComponent<CharacterBodySkeleton>()) return;
    // Both numbers are read before the component is looked up or added, so a line that throws
    // leaves no idle animation behind.
    const float alpha = MotionNumber(line, line.MainParam1());
    const float time = MotionNumber(line, line.MainParam2());
    // One animation component per subject is reused by later lines, whichever slot they name.
    auto* animation = subject->GetComponent<SkeletonSlotAlphaAnimation>();
    if (!animation) animation = &subject->AddComponent<SkeletonSlotAlphaAnimation>();
    animation->setData(line.MainParam0(), alpha, time);
}

void ActionScriptMotionBodies::SlotColorTo(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject || !subject->GetComponent<CharacterBodySkeleton>()) return;
    // The slot name takes p0, which moves the colour to p1 to p3 and the time to p4.
    const engine::Color color{MotionNumber(line, line.MainParam1()), MotionNumber(line, line.MainParam2()),
                              MotionNumber(line, line.MainParam3()), 1};
    const float time = MotionNumber(line, line.MainParam4());
    auto* animation = subject->GetComponent<SkeletonSlotColorAnimation>();
    if (!animation) animation = &subject->AddComponent<SkeletonSlotColorAnimation>();
    animation->setData(line.MainParam0(), color, time, false);
}

void ActionScriptMotionBodies::DamageColorSlot(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject) return;
    // Does nothing if the subject is not a boss or has no part with the label p0. An index of 0 is
    // a valid part, since the test asks whether there is an index and not for its value.
    if (const auto part = LabelledPart(*subject, line.MainParam0()))
        GetBattleEnemyPort().AddDamageColorSlot(*subject, *part, line.MainParam1());
}

void ActionScriptMotionBodies::DamageColorSlotIncludeName(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject) return;
    const auto part = LabelledPart(*subject, line.MainParam0());
    const auto* skeleton = player.GetComponent<CharacterBodySkeleton>();
    if (!part || !skeleton) return;
    // The match is by substring and case-sensitive: "arm" takes in "arm_l" and "forearm", but not
    // "Arm". An empty p1 matches every slot.
    for (const std::string& slot : skeleton->GetAllSlotNames())
        if (slot.find(line.MainParam1()) != std::string::npos)
            GetBattleEnemyPort().AddDamageColorSlot(*subject, *part, slot);
}

void ActionScriptMotionBodies::ChangeImage(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    if (!subject) return;
    auto* body = subject->GetComponent<CharacterBodyImage>();
    // The subject may be a child of the object that carries the image body. Only the direct parent
    // is tried, and a body on the subject itself wins.
    if (!body && subject->Parent()) body = subject->Parent()->GetComponent<CharacterBodyImage>();
    if (body) body->SpriteImageChange(line.MainParam0());
}

void ActionScriptMotionBodies::Material(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = MotionSubject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodyBehaviour>() : nullptr;
    // Both kinds of body, image and skeleton, are reached here through their common base.
    if (body) body->SetMaterial(line.MainParam0());
}

void ActionScriptMotionBodies::ChangeWorldShader(const TimeSequenceData& line, TvActionScript& player) {
    // Each canvas receives the same line, so one command switches background and foreground
    // together.
    for (const char* canvas : WorldCanvases) player.setBGWorld(canvas, line);
}

void ActionScriptMotionBodies::CircleBlur(const TimeSequenceData& line) {
    // This word gets no player, so it takes the current runtime and does nothing when there is
    // none.
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    // The numbers are parsed before the camera is sought, so a bad one throws even in a scene
    // without a camera.
    const engine::Vector2 centre{MotionNumber(line, line.MainParam0()), MotionNumber(line, line.MainParam1())};
    const float time = MotionNumber(line, line.MainParam2());
    engine::Object* camera = runtime->Find("MainCamera");
    // The second camera is tried only when the first does not exist; with neither, no blur is
    // added.
    if (!camera) camera = runtime->Find("GachaCamera");
    if (!camera) return;
    auto& blur = camera->AddComponent<PostEffectBlur>();
    blur.SetCenter(centre);
    blur.SetBlurMainTime(time);
}
