/*
 * Plays one state of a controller at a time. Advance moves the state's time on, fires the clip
 * events passed, sets the pose and then tries the transitions, in that order. Play, Reset and
 * transitions change state through Enter, which also raises entries_, the counter by which a
 * running Advance notices that a callback has switched the state under it. Parameters are set from
 * outside and read by the transition conditions.
 */
#include "engine/Animator.h"

#include "engine/AnimationClip.h"
#include "engine/AnimatorSystem.h"
#include "engine/Fields.h"
#include "engine/ForEachHandler.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A tiny clip under a huge step would otherwise fire its events without end.
constexpr double MaxPassesPerAdvance = 64;

// Positive even without a state or clip, so times can be divided by it.
double DurationOf(const AnimatorState* state) { return state && state->clip ? state->clip->Duration() : 1.0; }

/// Whether a mark (repeated every period when period > 0) lies in (from, to], or [from, to].
bool Reaches(double from, double to, double mark, double period, bool inclusive) {
    // The open start keeps a mark reached at the end of one step from counting again in the next.
    if (period <= 0) return (mark > from || (inclusive && mark == from)) && mark <= to;
    // k is the first repeat at or after from. For mark 0.5, period 1 and from 1.5, k is 1; if from
    // is excluded, it moves on to 2, the mark at 2.5.
    double k = std::max(0.0, std::ceil((from - mark) / period));
    if (!inclusive && mark + k * period <= from) ++k;
    return mark + k * period <= to;
}

}  // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

// Raises entries_ even without a controller, so an Advance in progress stops when an event takes
// the controller away.
void Animator::Reset() {
    parameters_.clear();
    state_.reset();
    ++entries_;
    if (!controller_) return;
    // Each entry points into the controller's own parameter list, which must therefore stay in
    // place while this controller is set.
    for (const AnimatorParameter& p : controller_->parameters)
        parameters_.push_back({&p, p.defaultFloat, p.defaultInt, p.defaultBool});
    if (const AnimatorState* initial = controller_->DefaultState())
        Enter(static_cast<std::size_t>(initial - controller_->states.data()), 0);
}

// Sets no pose and fires nothing itself. fresh_ makes the next Advance include its starting time,
// without which an event at time 0 would be missed.
void Animator::Enter(std::size_t stateIndex, double seconds) {
    state_ = stateIndex;
    time_ = seconds;
    fresh_ = true;
    ++entries_;
}

const AnimatorState* Animator::State() const {
    return controller_ && state_ ? &controller_->states[*state_] : nullptr;
}

double Animator::Duration() const { return DurationOf(State()); }

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    const AnimatorState* target = controller_ ? controller_->FindState(stateName) : nullptr;
    std::optional<float> seconds;
    // Half of a 2-second clip becomes 1 second. An unknown state passes through here and is
    // reported by PlayInFixedTime.
    if (normalizedTime) seconds = static_cast<float>(*normalizedTime * DurationOf(target));
    PlayInFixedTime(stateName, layer, seconds);
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, std::optional<float> seconds) {
    const AnimatorState* target = controller_ ? controller_->FindState(stateName) : nullptr;
    if (layer != 0 || !target) {
        Log(LogLevel::Warning, GetObject().Path() + ": Animator.Play: no state \"" + std::string(stateName) +
                                   "\" in layer " + std::to_string(layer));
        return;
    }
    const auto index = static_cast<std::size_t>(target - controller_->states.data());
    // Without a time, asking for the current state lets it run on; pass 0 to restart it.
    if (!seconds && state_ == index) return;
    Enter(index, seconds.value_or(0));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorState* state = State();
    if (layer != 0 || !state) return {};
    return {state->name, NormalizedTime(), static_cast<float>(Duration()), state->speed,
            state->clip && state->clip->loop};
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    const AnimatorState* state = State();
    return state ? state->name : none;
}

// Not wrapped for loops: 2.5 is the middle of the third pass.
double Animator::NormalizedTime() const { return State() ? time_ / Duration() : 0; }

// A state without a clip finishes once its time reaches 1 second.
bool Animator::IsStateFinished() const {
    const AnimatorState* state = State();
    return state && !(state->clip && state->clip->loop) && NormalizedTime() >= 1;
}

const AnimationClip* Animator::CurrentClip() const {
    const AnimatorState* state = State();
    return state ? state->clip.get() : nullptr;
}

void Animator::Advance(float seconds) {
    const AnimatorState* state = State();
    if (!state) return;
    // Events may replace the controller; the state and its clip stay alive until the pass ends.
    const std::shared_ptr<AnimatorController> playing = controller_;
    const Ref<Animator> self(this);
    // Catches a re-entry into the same state too, which comparing state indices would not.
    const std::uint64_t entry = entries_;
    const double from = time_;
    // Cleared before the events run, because a handler that enters a state sets it again for that
    // state.
    const bool inclusive = std::exchange(fresh_, false);
    time_ += static_cast<double>(seconds) * speed_ * state->speed;
    if (const AnimationClip* clip = state->clip.get()) {
        // After a switch, time_ belongs to the new state, so the old clip must not set its pose
        // and no transition is tried.
        if (!FireEvents(*clip, from, time_, inclusive)) return;
        clip->Sample(GetObject(), clip->ClipTime(time_));
        if (!self || entries_ != entry) return;
    }
    const double duration = Duration();
    TakeTransition(from / duration, time_ / duration, inclusive);
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool inclusive) {
    if (clip.events.empty() || to < from) return true;
    const Ref<Animator> self(this);
    const std::uint64_t entry = entries_;
    // Zero for a clip that does not loop: a single pass, with event times used as they are.
    const double length = clip.loop ? clip.length : 0;
    const double firstPass = length > 0 ? std::floor(from / length) : 0;
    // With length 2, going from 1.5 to 4.5 covers passes 0 to 2; an event at 0.5 fires at 2.5 and
    // 4.5.
    const double lastPass = length > 0 ? std::min(std::floor(to / length), firstPass + MaxPassesPerAdvance) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : clip.events) {
            const double at = pass * length + event.time;
            if (!Reaches(from, to, at, 0, inclusive)) continue;
            bool handled = false;
            // The call stands before the "or" so that a receiver is still asked after another has
            // handled the event.
            const auto ask = [&](AnimationEventReceiver& receiver) { handled = receiver.OnAnimationEvent(event) || handled; };
            ForEachHandler<AnimationEventReceiver>(GetObject(), "animation event", ask);
            // Must come before GetObject is used again, as a handler may have destroyed this
            // animator.
            if (!self) return false;
            if (!handled)
                Log(LogLevel::Warning, GetObject().Path() + ": animation event \"" + event.functionName +
                                           "\" of clip \"" + clip.Name() + "\" has no receiver");
            if (entries_ != entry) return false;
        }
    }
    return true;
}

// Takes at most one transition, the first in list order that qualifies.
void Animator::TakeTransition(double from, double to, bool inclusive) {
    const AnimatorState* state = State();
    // Transitions from any state are tried before the current state's own.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : controller_->transitions) {
            if (transition.from.empty() != fromAny || (!fromAny && transition.from != state->name)) continue;
            // Otherwise the state would restart on each step for as long as the conditions hold.
            if (fromAny && transition.to == state->name) continue;
            const bool loop = state->clip && state->clip->loop;
            // A loop can leave only in a step that crosses the exit time: with 0.75, a step from
            // 1.5 to 1.8 passes 1.75. Without a loop the exit stays open once reached, so a
            // condition may come true later.
            if (transition.hasExitTime &&
                !(loop ? Reaches(from, to, transition.exitTime, 1, inclusive) : to >= transition.exitTime))
                continue;
            if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                             [&](const AnimatorCondition& c) { return Holds(c); }))
                continue;
            const AnimatorState* target = controller_->FindState(transition.to);
            if (!target) continue;
            // Only the triggers this transition names are used up, and only now that it is certain
            // to be taken.
            for (const AnimatorCondition& condition : transition.conditions)
                if (Parameter* p = Find(condition.parameter, AnimatorParameterType::Trigger)) p->boolValue = false;
            Enter(static_cast<std::size_t>(target - controller_->states.data()), 0);
            // Shows the new state's first pose at once; its events at time 0 wait for the next
            // Advance.
            if (target->clip) target->clip->Sample(GetObject(), 0);
            return;
        }
    }
}

// Looks up by name alone. An unknown parameter fails the condition, even for IfNot and NotEqual.
bool Animator::Holds(const AnimatorCondition& condition) const {
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [&](const Parameter& p) { return p.declared->name == condition.parameter; });
    if (found == parameters_.end()) return false;
    const bool isInt = found->declared->type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(found->intValue) : found->floatValue;
    switch (condition.mode) {
        case AnimatorConditionMode::If: return found->boolValue;
        case AnimatorConditionMode::IfNot: return !found->boolValue;
        case AnimatorConditionMode::Greater: return number > condition.threshold;
        case AnimatorConditionMode::Less: return number < condition.threshold;
        case AnimatorConditionMode::Equals: return number == condition.threshold;
        case AnimatorConditionMode::NotEqual: return number != condition.threshold;
    }
    return false;
}

const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    for (const Parameter& p : parameters_)
        if (p.declared->name == name && p.declared->type == type) return &p;
    return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    return const_cast<Parameter*>(std::as_const(*this).Find(name, type));
}

namespace {

// Passes the pointer through, so after the warning setters do nothing and getters return 0 or
// false.
template <typename Param>
Param* Logged(Param* parameter, const Object& object, std::string_view name) {
    if (!parameter)
        Log(LogLevel::Warning, object.Path() + ": Animator: no parameter \"" + std::string(name) + "\" of that type");
    return parameter;
}

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Logged(Find(name, AnimatorParameterType::Float), GetObject(), name)) p->floatValue = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = Logged(Find(name, AnimatorParameterType::Float), GetObject(), name);
    return p ? p->floatValue : 0;
}

void Animator::SetInteger(std::string_view name, std::int32_t value) {
    if (auto* p = Logged(Find(name, AnimatorParameterType::Int), GetObject(), name)) p->intValue = value;
}

std::int32_t Animator::GetInteger(std::string_view name) const {
    const auto* p = Logged(Find(name, AnimatorParameterType::Int), GetObject(), name);
    return p ? p->intValue : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Logged(Find(name, AnimatorParameterType::Bool), GetObject(), name)) p->boolValue = value;
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = Logged(Find(name, AnimatorParameterType::Bool), GetObject(), name);
    return p && p->boolValue;
}

// Stays set until a transition naming it is taken, ResetTrigger is called or the animator resets.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Logged(Find(name, AnimatorParameterType::Trigger), GetObject(), name)) p->boolValue = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Logged(Find(name, AnimatorParameterType::Trigger), GetObject(), name)) p->boolValue = false;
}

void Animator::OnEnable() {
    GetRuntime().Service<AnimatorSystem>().Add(*this);
    if (std::exchange(resetOnEnable_, false)) Reset();
}

void Animator::OnDisable() {
    GetRuntime().Service<AnimatorSystem>().Remove(*this);
    // Only an inactive object leads to a restart; disabling just this component keeps state, time
    // and parameters.
    if (!GetObject().ActiveInHierarchy()) resetOnEnable_ = true;
}

void Animator::ReadFields(const FieldReader& fields) {
    std::shared_ptr<AnimatorController> controller;
    // Setting the controller also resets, so reading fields restarts playback at the default
    // state.
    if (fields.ReadAsset("controller", controller)) SetController(std::move(controller));
}

void Animator::WriteFields(FieldWriter& fields) const {
    fields.Write("controller", std::shared_ptr<Asset>(controller_));
}

}  // namespace engine
