/*
 * Loads effect characters by name and plays them after a delay. CreateDelayEffect puts a spawn
 * event on the time event scheduler; when it fires, Effect builds the character, the event places
 * and turns it, and with a positive life time a second event is requested for the removal. Both
 * events belong to the actor, and without a scheduler nothing is spawned.
 */
#include "battle/flow/HitEffect.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterManager.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"

#include <charconv>
#include <memory>

namespace {

/// Plays after the delay on the scheduler's clock; dropped unplayed when the actor is gone.
void HitEffectSchedule(engine::Object& actor, float delay, std::function<void()> play) {
    TimeEventController* scheduler = TimeEventController::getInstance();
    if (!scheduler) return;
    auto event = std::make_shared<TimeEvent>(&actor);
    event->SetDelay(delay).SetEvent(std::move(play));
    scheduler->Request(std::move(event));
}

}  // namespace

engine::Object* HitEffect::Effect(const engine::Object* target, const std::string& effectName) {
    // The digits after the first 'e' must reach the end of the name: "e123" gives id 123, while
    // "e12_3" or a bare "e" is logged and gives nullptr.
    const std::size_t letter = effectName.find('e');
    int32_t id = 0;
    const char* digits = letter == std::string::npos ? nullptr : effectName.data() + letter + 1;
    const char* last = effectName.data() + effectName.size();
    if (!digits || digits == last || std::from_chars(digits, last, id).ptr != last) {
        engine::Log(engine::LogLevel::Error, "hit effect: no effect id in '" + effectName + "'");
        return nullptr;
    }
    engine::Runtime* runtime = engine::Runtime::Current();
    CharacterManager* manager = CharacterManager::getInstance();
    if (!runtime || !manager) return nullptr;
    const bool skeletal = target && target->GetComponent<CharacterBodySkeleton>();
    engine::Object* parent = runtime->Find(skeletal ? "EffectRoot" : "Effects");
    engine::Object* effect = manager->LoadCharacterEx("e", id, "EffectDefault", effectName, parent);
    if (!effect) return nullptr;
    if (auto* body = effect->GetComponent<CharacterBodyBehaviour>()) body->SetIsMotionEndDestroy(true);
    return effect;
}

void HitEffect::CreateDelayEffect(const HitEffectData& effectData, const HitTransromData& transData,
                                  engine::Object& actor, engine::Vector3 point, float delay, float lifeTime,
                                  engine::Object* parent) {
    // The point is a copy, so the offsets are added once here and travel with it into the event.
    point.x += transData.OffsetX;
    point.y += transData.OffsetY;
    // The removal reaches the effect through the spawn, which fills this handle.
    auto spawned = std::make_shared<engine::Ref<engine::Object>>();
    // Actor and parent may be destroyed before the delay is over, so the event holds references it
    // can test. withParent remembers that a parent was asked for: a lost one is logged and the
    // effect stays under the root that Effect chose.
    engine::Ref<engine::Object> owner(actor);
    engine::Ref<engine::Object> root(parent);
    const bool withParent = parent != nullptr;
    // Capturing by value copies the effect and transform data; the caller's references may no
    // longer be valid when the event fires.
    HitEffectSchedule(actor, delay, [=] {
        engine::Object* actorObject = owner.Get();
        if (!actorObject) return;
        engine::Object* effect = Effect(nullptr, effectData.EffectName);
        if (!effect) return;
        *spawned = effect;
        auto* body = effect->GetComponent<CharacterBodyBehaviour>();
        if (body) body->SetMaterial(effectData.MaterialName);
        if (engine::Object* under = root.Get()) effect->SetParent(under, false);
        else if (withParent) engine::Log(engine::LogLevel::Warning, "hit effect: its parent is gone");
        // Set after the parenting, so that position, angle and scale are relative to the final
        // parent.
        effect->SetLocalPosition(point);
        effect->SetLocalEulerZ(actorObject->GetRuntime().GetRandom().Range(transData.MinAngle, transData.MaxAngle));
        effect->SetLocalScale({transData.ScaleX, transData.ScaleY, 1});
        if (body) body->SetMotionRepeat(lifeTime > 0);
        if (auto* image = effect->GetComponent<CharacterBodyImage>()) image->SetMotionSpanFrame(effectData.Span);
        if (lifeTime <= 0) return;
        // The life time counts from the spawn: delay 0.5 and lifeTime 2 remove the effect 2.5
        // seconds after the call. An effect that is already gone is skipped.
        HitEffectSchedule(*actorObject, lifeTime, [spawned] {
            if (engine::Object* gone = spawned->Get()) gone->GetRuntime().Destroy(*gone);
        });
    });
}
