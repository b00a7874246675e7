#pragma once
// The observable front of the engine's preferences: reads pass through, every write is checked, applied
// and announced with a PreferencesChangedEventArgs record through one class-wide dispatcher.

#include "engine/Result.h"
#include "sdk/storage/BindableRules.h"
#include "sdk/storage/EventHandler.h"
#include "sdk/storage/EventTarget.h"
#include "sdk/storage/PreferencesChangedEventArgs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Preferences;
}

namespace Tessera {

/// Main thread only, like the engine's store. A key holds values of one type: writing another type over
/// a value throws InvalidOperationException "Already different type value set"; 0, a float within the
/// tolerance of 0 and the empty text count as no value. Checks run in the order rule, key, type.
class BindablePreferences {
public:
    using EventArgs = PreferencesChangedEventArgs;
    using IntValueChangesPolicy = std::function<bool(int32_t before, int32_t after)>;
    using FloatValueChangesPolicy = std::function<bool(float before, float after)>;
    using StringValueChangesPolicy = std::function<bool(const std::string& before, const std::string& after)>;

    static constexpr float DefaultTolerance = 0.00001f;

    /// The engine's store that values live in, owned by the caller; null detaches it. Without one, values
    /// live in memory only and Save fails.
    static void Attach(engine::Preferences* store);
    /// Tests: the initial state (tolerance, policies, rule, no registrations, no store attached).
    static void Reset();

    static BindableRules Rule();
    static void Rule(BindableRules rule);

    static void Bind(const EventHandler<EventArgs>& handler);
    static void Bind(const EventTarget& target, const EventHandler<EventArgs>& handler);
    static void BindOnce(const EventHandler<EventArgs>& handler);
    static void BindOnce(const EventTarget& target, const EventHandler<EventArgs>& handler);
    static bool IsBinding();
    static bool IsBinding(const EventHandler<EventArgs>& handler);
    static bool IsBindingOnce();
    static bool IsBindingOnce(const EventHandler<EventArgs>& handler);
    static void UnBind(const EventHandler<EventArgs>& handler);
    static void UnBindAll();

    static bool DefaultIntValueChangesPolicy(int32_t before, int32_t after);
    /// A change when the two differ by the tolerance or more.
    static bool DefaultFloatValueChangesPolicy(float before, float after);
    static bool DefaultStringValueChangesPolicy(const std::string& before, const std::string& after);
    /// An empty policy makes every write of that type raise an update.
    static void SetIntValueChangesPolicy(IntValueChangesPolicy policy);
    static void SetFloatValueChangesPolicy(FloatValueChangesPolicy policy);
    static void SetStringValueChangesPolicy(StringValueChangesPolicy policy);
    /// The tolerance becomes the magnitude of newTolerance.
    static void SetFloatValueTolerance(float newTolerance);

    static bool HasKey(const std::string& key);
    /// 0, 0.0 or the empty text when the key holds no value of that type.
    static int32_t GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static std::string GetString(const std::string& key);

    /// Throws InvalidOperationException while dispatching under NotAllowCallStackChanging, and
    /// ArgumentException "key must not be empty". The value is written whatever the policy says.
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    /// Nothing at all for a key without a value.
    static void DeleteKey(const std::string& key);
    /// Raises one DeletedAll record, also for an empty store.
    static void DeleteAll();
    /// The engine store's save.
    static engine::Result<void> Save();
};

}  // namespace Tessera
