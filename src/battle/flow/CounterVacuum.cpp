/*
 * Pulls registered pickups towards this object and keeps the header counter they feed. Each
 * TvUpdate drops destroyed pickups, adds a pull to the velocity of the rest and calls Arrive for
 * those about to cross the line. The pickups move themselves in Drop::TvUpdate; the vacuum changes
 * only their velocity. The remaining methods serve the counter: FindCounters fills the references
 * that the reset, the addition and the pulse work on, and each of those skips an object that is
 * unset.
 */
#include "battle/flow/CounterVacuum.h"

#include "battle/flow/CounterPrism.h"
#include "battle/flow/Drop.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "script/CharacterManager.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

constexpr float PulseTime = 0.06f;

void TweenScale(engine::Object& target, float to, engine::Ease ease) {
    engine::TweenSettings settings;
    settings.duration = PulseTime;
    settings.ease = ease;
    // The tween may outlive the object, so its callback goes through a Ref and does nothing once
    // the object is gone.
    engine::Ref<engine::Object> scaled(target);
    const engine::Vector3 from = target.LocalScale();
    // Starts from the current scale, so a pulse that begins halfway through another does not jump.
    // The z scale is kept.
    target.GetRuntime().Tweens().Value(target, from, {to, to, from.z}, settings, [scaled](engine::Vector3 scale) {
        if (engine::Object* object = scaled.Get()) object->SetLocalScale(scale);
    });
}

}  // namespace

void CounterVacuum::Add(CounterPrism& prism) { m_PrismList.emplace_back(prism); }

void CounterVacuum::TvUpdate() {
    std::erase_if(m_PrismList, [](const engine::Ref<CounterPrism>& prism) { return !prism; });
    const float step = TimeUtil::AnimationTimestep();
    const auto [rateA, rateB] = TimeVacuumRates();
    const engine::Vector3 home = GetObject().LocalPosition();
    // Arrivals may start routines and tweens but never change the list.
    for (std::size_t i = 0; i < m_PrismList.size(); ++i) {
        CounterPrism* prism = m_PrismList[i].Get();
        if (!prism) continue;
        const engine::Vector3 position = prism->GetObject().LocalPosition();
        const float e = prism->ElapsedTime();
        // At the default rates of 0 and 800 a pickup 0.5 seconds old gets 0.125 * 800 / 120, about
        // 0.83, and so gains about 667 units per second each second; at 1 second the factor is
        // already 6.67.
        const float factor = e * rateA / 120 + e * e * e * rateB / 120;
        prism->AddVelocity(UnitVector(home - position) * (VACUUM_POWER_PER_SEC * step * factor));
        const engine::Vector3 next = position + prism->Velocity() * step;
        // Tests the position expected after this step, with the new pull included. With a FadeLine
        // of 200, a pickup expected 190 below the vacuum arrives and one 210 below does not.
        // Arrive has to lead to IsEnd being set, or the same pickup arrives again next frame.
        if (next.y - home.y > -prism->FadeLine && !prism->IsEnd) Arrive(*prism);
    }
}

void CounterVacuum::FindCounters() {
    engine::Runtime& runtime = GetRuntime();
    // Only empty references are looked up, so repeated calls cost little and a counter that was
    // destroyed is found again.
    if (!number_) number_ = engine::Ref<engine::Object>(runtime.Find(names_.number));
    if (!sign_) sign_ = engine::Ref<engine::Object>(runtime.Find(names_.sign));
    if (!icon_)
        if (engine::Object* header = runtime.Find(HeaderName)) icon_ = engine::Ref<engine::Object>(header->Find(names_.icon));
}

void CounterVacuum::ResetCounterScales(bool iconFirst) {
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    const auto reset = [&tweens](engine::Object* counter) {
        if (!counter) return;
        counter->SetLocalScale({1, 1, 1});
        // A tween left running would overwrite the scale of 1 at its next step.
        tweens.Stop(*counter);
    };
    reset(iconFirst ? icon_.Get() : sign_.Get());
    reset(number_.Get());
    reset(iconFirst ? sign_.Get() : icon_.Get());
}

void CounterVacuum::AddToCounter(int32_t count) {
    engine::Object* number = number_.Get();
    auto* text = number ? number->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    const std::string& shown = text->GetText();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // The whole text has to be a number. "12a" parses as 12 but stops early, so the value is put
    // back to 0; "12" with a count of 3 becomes "15".
    if (error != std::errc() || end != shown.data() + shown.size()) {
        engine::Log(engine::LogLevel::Warning, "vacuum: the counter " + number->Path() + " shows \"" + shown +
                                                   "\", not a number; it counts from 0");
        value = 0;
    }
    text->SetText(std::to_string(value + count));
}

void CounterVacuum::RestartPulse(bool resetOwnScale) {
    // The old pulse has to go first, or its shrinking half would work against the growth of the
    // new one.
    RemoveAllEnumerator();
    StartRootEnumerator(Pulse(resetOwnScale), PulseTag);
}

engine::Routine CounterVacuum::Pulse(bool resetOwnScale) {
    if (resetOwnScale) GetObject().SetLocalScale({1, 1, 1});
    engine::Runtime& runtime = GetRuntime();
    if (CharacterManager* manager = CharacterManager::getInstance()) {
        if (engine::Object* effect =
                manager->LoadCharacterEx("e", 50012, "NormalAdd", "e50012", runtime.Find("DamagePopupRoot"))) {
            effect->SetLocalScale({3, 3, 1});
            if (const engine::Object* icon = icon_.Get()) effect->SetPosition(icon->Position());
        }
    }
    // Copied before the wait, so the objects that grew are the ones that shrink, and any destroyed
    // in between are skipped. The whole pulse takes 0.12 seconds: 0.06 up to 1.5 and 0.06 back to
    // 1.
    const engine::Ref<engine::Object> counters[] = {icon_, number_, sign_};
    for (const auto& counter : counters)
        if (engine::Object* object = counter.Get()) TweenScale(*object, 1.5f, engine::Ease::easeInCirc);
    co_await Wait(PulseTime);
    for (const auto& counter : counters)
        if (engine::Object* object = counter.Get()) TweenScale(*object, 1, engine::Ease::easeOutCirc);
}
