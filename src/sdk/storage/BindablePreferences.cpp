/*
 * Applies keyed int, float and text writes to a preferences store and tells registered handlers
 * what changed. The three setters funnel into TypedWrite, which checks, reads the old value,
 * writes, asks the change policy and then dispatches; the two deletes build their own records but
 * obey the same rule check. Rule, policies, tolerance, registrations and the store pointer sit in
 * one State object reached through Current(), so a change to any of them acts on the whole
 * process. Store() picks the attached store or the in-memory one anew at each call.
 */
#include "sdk/storage/BindablePreferences.h"

#include "engine/Preferences.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/EventDispatcher.h"
#include "sdk/storage/InvalidOperationException.h"

#include <cmath>
#include <memory>
#include <utility>

namespace Tessera {

namespace {

enum class PreferencesValueType { Undefined, IntValue, FloatValue, StringValue };

// The member initializers are the complete initial state, so Reset has nothing to do but build a
// new State.
struct State {
    EventDispatcher<PreferencesChangedEventArgs> dispatcher;
    BindablePreferences::IntValueChangesPolicy intValueChangesPolicy = &BindablePreferences::DefaultIntValueChangesPolicy;
    BindablePreferences::FloatValueChangesPolicy floatValueChangesPolicy = &BindablePreferences::DefaultFloatValueChangesPolicy;
    BindablePreferences::StringValueChangesPolicy stringValueChangesPolicy = &BindablePreferences::DefaultStringValueChangesPolicy;
    float tolerance = BindablePreferences::DefaultTolerance;
    BindableRules rule = BindableRules::NotAllowCallStackChanging;
    // Not owned: the caller keeps the store alive until it attaches another, attaches null or
    // calls Reset.
    engine::Preferences* attached = nullptr;
    /// Where values live while no store is attached; never saved.
    engine::Preferences memoryOnly{std::filesystem::path()};
};

// Hands out the pointer itself rather than the State, so that Reset can swap the object. It is
// built on first use, so static initializers elsewhere can already call in.
std::unique_ptr<State>& StatePointer() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}

State& Current() { return *StatePointer(); }

engine::Preferences& Store() {
    State& state = Current();
    return state.attached ? *state.attached : state.memoryOnly;
}

/// Within the tolerance of each other.
bool IsNearlyEquals(float a, float b) { return std::fabs(a - b) < Current().tolerance; }

// Throws under NotAllowCallStackChanging only; the other two rules let the change through and
// leave it to IsDispatchable whether an event follows.
void ValidateCallStackChanging() {
    if (Current().rule == BindableRules::NotAllowCallStackChanging && Current().dispatcher.IsDispatching())
        throw InvalidOperationException("A value cannot be changed while dispatching data.");
}

void ValidateKey(const std::string& key) {
    if (key.empty()) throw ArgumentException("key must not be empty", "key");
}

// The type is inferred from which getters return something other than their empty value. With int
// 5 stored, SetString finds noInt false and throws; with int 0 stored, all three types pass.
void ValidateValueType(const std::string& key, PreferencesValueType type) {
    const engine::Preferences& store = Store();
    if (!store.HasKey(key)) return;
    const bool noInt = store.GetInt(key) == 0;
    const bool noFloat = IsNearlyEquals(0, store.GetFloat(key));
    const bool noString = store.GetString(key).empty();
    bool passes = true;
    switch (type) {
    case PreferencesValueType::IntValue: passes = noString && noFloat; break;
    case PreferencesValueType::FloatValue: passes = noInt && noString; break;
    case PreferencesValueType::StringValue: passes = noInt && noFloat; break;
    case PreferencesValueType::Undefined: break;
    }
    if (!passes) throw InvalidOperationException("Already different type value set");
}

// Once ValidateCallStackChanging has passed, this is false only for ThroughCallStackChanging
// inside a running dispatch: the change stays and its event is dropped.
bool IsDispatchable() {
    return !Current().dispatcher.IsDispatching() || Current().rule == BindableRules::AllowCallStackChanging;
}

/// The checks, the write, and the update record when the policy sees a change.
template <class T, class Policy, class Read, class Write>
void TypedWrite(const std::string& key, T value, PreferencesValueType type, const Policy& policy, Read read, Write write) {
    // All checks precede the read and the write, so a throw here leaves the store untouched.
    ValidateCallStackChanging();
    ValidateKey(key);
    ValidateValueType(key, type);
    // Has to be read before the write replaces it. An absent key reads as 0 or the empty text, so
    // SetInt of 0 on a new key is stored but, under the default policy, raises nothing.
    T old = read(key);
    write(key, value);
    if (policy && !policy(old, value)) return;
    if (!IsDispatchable()) return;
    Current().dispatcher.Dispatch(PreferencesChangedEventArgs::Update(key, std::move(old), std::move(value)));
}

}  // namespace

// Copies no values and raises no record: what was written to the in-memory store stays there,
// hidden while another store is attached and readable again after detaching.
void BindablePreferences::Attach(engine::Preferences* store) { Current().attached = store; }

// Drops the in-memory values too. The old dispatcher is destroyed with its State, so this must not
// be called from a handler.
void BindablePreferences::Reset() { StatePointer() = std::make_unique<State>(); }

BindableRules BindablePreferences::Rule() { return Current().rule; }
void BindablePreferences::Rule(BindableRules rule) { Current().rule = rule; }

// The last argument of AddHandler separates lasting registrations (false) from one-time ones
// (true).
void BindablePreferences::Bind(const EventHandler<EventArgs>& handler) { Current().dispatcher.AddHandler(handler, false); }
void BindablePreferences::Bind(const EventTarget& target, const EventHandler<EventArgs>& handler) {
    Current().dispatcher.AddHandler(target, handler, false);
}
void BindablePreferences::BindOnce(const EventHandler<EventArgs>& handler) { Current().dispatcher.AddHandler(handler, true); }
void BindablePreferences::BindOnce(const EventTarget& target, const EventHandler<EventArgs>& handler) {
    Current().dispatcher.AddHandler(target, handler, true);
}
bool BindablePreferences::IsBinding() { return !Current().dispatcher.HandlerIsEmpty(); }
bool BindablePreferences::IsBinding(const EventHandler<EventArgs>& handler) { return Current().dispatcher.ContainsHandler(handler, false); }
bool BindablePreferences::IsBindingOnce() { return !Current().dispatcher.OnceHandlerIsEmpty(); }
bool BindablePreferences::IsBindingOnce(const EventHandler<EventArgs>& handler) {
    return Current().dispatcher.ContainsHandler(handler, true);
}
void BindablePreferences::UnBind(const EventHandler<EventArgs>& handler) { Current().dispatcher.RemoveHandler(handler); }
void BindablePreferences::UnBindAll() { Current().dispatcher.RemoveAllHandlers(); }

bool BindablePreferences::DefaultIntValueChangesPolicy(int32_t before, int32_t after) { return before != after; }
// Reads the tolerance at the time of the call. With the default, a step from 1.0 to 1.000005 is no
// change, though TypedWrite has stored it and compares the next write with 1.000005.
bool BindablePreferences::DefaultFloatValueChangesPolicy(float before, float after) { return !IsNearlyEquals(before, after); }
bool BindablePreferences::DefaultStringValueChangesPolicy(const std::string& before, const std::string& after) {
    return before != after;
}

void BindablePreferences::SetIntValueChangesPolicy(IntValueChangesPolicy policy) { Current().intValueChangesPolicy = std::move(policy); }
void BindablePreferences::SetFloatValueChangesPolicy(FloatValueChangesPolicy policy) {
    Current().floatValueChangesPolicy = std::move(policy);
}
void BindablePreferences::SetStringValueChangesPolicy(StringValueChangesPolicy policy) {
    Current().stringValueChangesPolicy = std::move(policy);
}
// Also moves the limit below which a stored float counts as no value. At 0.5, a stored 0.3 no
// longer stops SetInt on that key, and DeleteKey does not report it as a float.
void BindablePreferences::SetFloatValueTolerance(float newTolerance) { Current().tolerance = std::fabs(newTolerance); }

bool BindablePreferences::HasKey(const std::string& key) { return Store().HasKey(key); }
int32_t BindablePreferences::GetInt(const std::string& key) { return Store().GetInt(key); }
float BindablePreferences::GetFloat(const std::string& key) { return Store().GetFloat(key); }
std::string BindablePreferences::GetString(const std::string& key) { return Store().GetString(key); }

void BindablePreferences::SetInt(const std::string& key, int32_t value) {
    TypedWrite(key, value, PreferencesValueType::IntValue, Current().intValueChangesPolicy, &GetInt,
               [](const std::string& k, int32_t v) { Store().SetInt(k, v); });
}

void BindablePreferences::SetFloat(const std::string& key, float value) {
    TypedWrite(key, value, PreferencesValueType::FloatValue, Current().floatValueChangesPolicy, &GetFloat,
               [](const std::string& k, float v) { Store().SetFloat(k, v); });
}

void BindablePreferences::SetString(const std::string& key, const std::string& value) {
    TypedWrite(key, value, PreferencesValueType::StringValue, Current().stringValueChangesPolicy, &GetString,
               [](const std::string& k, const std::string& v) { Store().SetString(k, v); });
}

void BindablePreferences::DeleteKey(const std::string& key) {
    engine::Preferences& store = Store();
    // Comes before the rule check, so deleting an absent key from a handler does not throw under
    // any rule.
    if (!store.HasKey(key)) return;
    ValidateCallStackChanging();
    // The values are read before the deletion because the record carries the old one. The first
    // non-empty of text, float and integer decides its form; a key holding only int 0 gets the
    // record without a value.
    const std::string text = store.GetString(key);
    const float number = store.GetFloat(key);
    const int32_t integer = store.GetInt(key);
    auto record = !text.empty()                    ? EventArgs::Delete(key, text)
                  : !IsNearlyEquals(0, number)     ? EventArgs::Delete(key, number)
                  : integer != 0                   ? EventArgs::Delete(key, integer)
                                                   : EventArgs::Delete(key);
    store.DeleteKey(key);
    if (IsDispatchable()) Current().dispatcher.Dispatch(record);
}

void BindablePreferences::DeleteAll() {
    // Checked first here, so a call from a handler under NotAllowCallStackChanging throws even
    // when the store is empty.
    ValidateCallStackChanging();
    Store().DeleteAll();
    if (IsDispatchable()) Current().dispatcher.Dispatch(EventArgs::DeleteAll());
}

engine::Result<void> BindablePreferences::Save() {
    // Asks for the attached store instead of using Store(), since the in-memory one has no path to
    // save to.
    if (!Current().attached) return engine::Fail("preferences: no store attached");
    return Current().attached->Save();
}

}  // namespace Tessera
