/*
 * Turns, sizes and shakes scene objects and adjusts a character's shadow and picture timing, one
 * static body per command word. A body finds its subject by the line's object name, gives up
 * without it or without the component it needs, and then either sets a value at once or starts a
 * tween. Tweens belong to the runtime's TweenRunner and run on after the body has returned. No
 * state is kept here; Shake and ShakePro meet only in ShakeBody, which asks the runner about a
 * shake already under way.
 */
#include "script/ActionScriptShapeBodies.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "script/BattleEnemyPort.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/ScriptParameter.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"
#include "script/TvStretchHeigh.h"

#include <string>

namespace {

// May be null, so callers test it first; Shake asks for it only after the "system" case, which
// needs no such object.
engine::Object* ShapeSubject(const TimeSequenceData& line, const TvActionScript& player) {
    return player.GetObjInDict(line.ObjectName());
}

// The bodies here read their numbers before the call that changes the object, so a parameter that
// throws leaves the object as it was.
float ShapeNumber(const TimeSequenceData& line, const std::string& text) {
    return ScriptParameter::ParseFloat(line.CommandName(), text);
}

engine::TweenSettings ShapeTween(const std::string& ease, float time) {
    engine::TweenSettings settings;
    settings.ease = TvActionScript::GetEaseType(ease);
    settings.duration = time;
    return settings;
}

/// Shakes the body in its local frame; a shake it still runs is stopped first and the body put back
/// at its rest, so that shakes never add up.
void ShakeBody(engine::Object& body, engine::Vector3 amount, float time) {
    engine::TweenRunner& tweens = body.GetRuntime().Tweens();
    if (tweens.IsTweening(body, engine::TweenKind::Shake)) {
        tweens.Stop(body, engine::TweenRunner::ShakeName);
        // A shake stopped midway can leave the body off its rest, say at x 7. Without this reset
        // the next shake would start from there and the offset would carry over.
        body.SetLocalPosition({});
    }
    tweens.Shake(body, amount, time, {}, engine::TweenSpace::Local);
}

}  // namespace

void ActionScriptShapeBodies::Rot(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    if (!subject) return;
    // Sets the angle rather than adding to it: "90" played twice still leaves 90.
    subject->SetLocalEulerZ(ShapeNumber(line, line.MainParam0()));
}

void ActionScriptShapeBodies::RandRot(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    if (!subject) return;
    const float from = ShapeNumber(line, line.MainParam0());
    const float to = ShapeNumber(line, line.MainParam1());
    subject->SetLocalEulerZ(player.GetRuntime().GetRandom().Range(from, to));
}

void ActionScriptShapeBodies::RotTo(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    if (!subject) return;
    const float angle = ShapeNumber(line, line.MainParam1());
    const float time = ShapeNumber(line, line.MainParam2());
    player.GetRuntime().Tweens().RotateTo(*subject, angle, ShapeTween(line.MainParam0(), time));
}

void ActionScriptShapeBodies::Scale(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    if (!subject) return;
    // Depth is set to 1 here, while ScaleTo keeps it. A character is scaled as a whole, not
    // through its "Body".
    subject->SetLocalScale({ShapeNumber(line, line.MainParam0()), ShapeNumber(line, line.MainParam1()), 1});
}

void ActionScriptShapeBodies::ScaleTo(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    if (!subject) return;
    const float x = ShapeNumber(line, line.MainParam1());
    const float y = ShapeNumber(line, line.MainParam2());
    const float time = ShapeNumber(line, line.MainParam3());
    engine::Object* scaled = subject->GetComponent<CharacterBodyBehaviour>() ? subject->Find("Body") : subject;
    if (!scaled) return;
    // The start is read now, and its z is also the goal's z: from (1, 1, 1) with x 2 and y 3 the
    // tween ends at (2, 3, 1).
    const engine::Vector3 from = scaled->LocalScale();
    player.GetRuntime().Tweens().Value(*scaled, from, {x, y, from.z}, ShapeTween(line.MainParam0(), time),
                                       [target = engine::Ref<engine::Object>(*scaled)](engine::Vector3 scale) {
                                           // The tween may outlive the object, so each step looks
                                           // it up again and sets nothing once it is gone.
                                           if (engine::Object* object = target.Get()) object->SetLocalScale(scale);
                                       });
}

void ActionScriptShapeBodies::Shake(const TimeSequenceData& line, TvActionScript& player) {
    // Read before the subject is looked up, so a bad time throws even when the subject is missing.
    const float time = ShapeNumber(line, line.MainParam0());
    engine::Runtime& runtime = player.GetRuntime();
    if (line.ObjectName() == "system") {
        engine::Object* scene = runtime.Find("Battle");
        if (!scene) scene = runtime.Find("SceneManager");
        if (scene) runtime.Tweens().Shake(*scene, ShakeAmount, time, {}, engine::TweenSpace::World);
        return;
    }
    engine::Object* subject = ShapeSubject(line, player);
    if (!subject) return;
    // The player's own object decides, not the subject. A character's script that names an object
    // without a "Body" shakes nothing, and a script run by anything else shakes even a character
    // as a whole.
    if (!player.GetComponent<CharacterBodyBehaviour>()) {
        runtime.Tweens().Shake(*subject, ShakeAmount, time, {}, engine::TweenSpace::World);
        return;
    }
    if (engine::Object* body = subject->Find("Body")) ShakeBody(*body, ShakeAmount, time);
}

void ActionScriptShapeBodies::ShakePro(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    if (!subject || (!subject->GetComponent<CharacterBodySkeleton>() && !subject->GetComponent<CharacterBodyImage>()))
        return;
    const engine::Vector3 amount{ShapeNumber(line, line.MainParam0()), ShapeNumber(line, line.MainParam1()), 0};
    const float time = ShapeNumber(line, line.MainParam2());
    if (engine::Object* body = subject->Find("Body")) ShakeBody(*body, amount, time);
}

void ActionScriptShapeBodies::Span(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodyImage>() : nullptr;
    if (!body) return;
    body->SetMotionSpanFrame(ScriptParameter::ParseInt(line.CommandName(), line.MainParam0()));
}

void ActionScriptShapeBodies::ShadowOffset(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodyBehaviour>() : nullptr;
    if (!body || !body->ShadowObject()) return;
    body->SetSahdowOffet(ShapeNumber(line, line.MainParam0()), ShapeNumber(line, line.MainParam1()));
}

void ActionScriptShapeBodies::ShadowScale(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ShapeSubject(line, player);
    auto* body = subject ? subject->GetComponent<CharacterBodyBehaviour>() : nullptr;
    if (!body || !body->ShadowObject()) return;
    body->SetSahdowScale(ShapeNumber(line, line.MainParam0()), ShapeNumber(line, line.MainParam1()));
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    // Must follow SetSahdowScale, because the gauge is fitted to the shadow scale just set.
    if (enemies.IsEnemy(*subject)) enemies.UpdateUIScale(*subject);
}

void ActionScriptShapeBodies::TvStretch(const TimeSequenceData& line, TvActionScript& player) {
    if (engine::Object* subject = ShapeSubject(line, player)) subject->AddComponent<TvStretchHeigh>();
}
