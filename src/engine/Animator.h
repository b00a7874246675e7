#pragma once
// Plays an AnimatorController on its object: one layer of states with clips, parameters and
// transitions, advanced once a frame in the Animators phase by the scaled frame time.

#include "engine/AnimatorController.h"
#include "engine/AnimatorStateInfo.h"
#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

/// Disabling the component pauses it where it is; deactivating its object starts it over in the
/// default state with the default parameters when the object comes back.
class Animator : public Component {
public:
    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    /// Starts over in the default state, with the controller's default parameters.
    void SetController(std::shared_ptr<AnimatorController> controller);
    /// Multiplies every state's speed.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    /// Plays a state of layer 0 (the only layer) from a normalised time. Without a time, the state
    /// goes on when it is already playing and starts at 0 otherwise. Unknown states are logged and
    /// ignored. The pose follows at the next Advance.
    void Play(std::string_view stateName, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
    /// Play with the time in seconds.
    void PlayInFixedTime(std::string_view stateName, int layer = 0, std::optional<float> seconds = std::nullopt);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    /// Empty when there is no state.
    const std::string& CurrentStateName() const;
    bool IsName(std::string_view stateName) const { return GetCurrentAnimatorStateInfo().IsName(stateName); }
    double NormalizedTime() const;
    /// Whether a state that does not loop has played to its end.
    bool IsStateFinished() const;
    /// The clip of the current state; nullptr for none.
    const AnimationClip* CurrentClip() const;

    // Parameters, as the controller declares them; unknown names and wrong types are logged and
    // ignored (getters answer the type's zero).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, std::int32_t value);
    std::int32_t GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    /// Stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    /// Moves the state on by seconds times the animator's and the state's speeds, fires the events
    /// passed on the way (in order; one that plays another state ends the pass), sets the pose and
    /// takes at most one transition. Advance(0) only sets the pose.
    void Advance(float seconds);

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        const AnimatorParameter* declared;
        float floatValue;
        std::int32_t intValue;
        bool boolValue;
    };

    const AnimatorState* State() const;
    double Duration() const;
    void Reset();
    void Enter(std::size_t stateIndex, double seconds);
    /// False when an event destroyed this animator or moved it to another state.
    bool FireEvents(const AnimationClip& clip, double from, double to, bool inclusive);
    void TakeTransition(double from, double to, bool inclusive);
    bool Holds(const AnimatorCondition& condition) const;
    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;

    std::shared_ptr<AnimatorController> controller_;
    std::optional<std::size_t> state_;
    double time_ = 0;        // seconds into the state, at its speeds
    bool fresh_ = false;     // the state's start time has not been passed over yet: its events are due
    std::uint64_t entries_ = 0;  // state entries and resets: an event that makes one ends its pass
    float speed_ = 1;
    bool resetOnEnable_ = false;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
