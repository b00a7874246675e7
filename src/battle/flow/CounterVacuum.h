#pragma once
// The vacuum at a counter of the battle header: pulls its pickups in with a force that grows with their
// flight time and counts each once when it passes a line below the vacuum, pulsing the counter.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Object;
}
class CounterPrism;

class CounterVacuum : public TvBehaviour {
public:
    static constexpr float VACUUM_POWER_PER_SEC = 800;
    static constexpr const char* HeaderName = "BattleHeaderRightUI";
    static constexpr const char* EraseSe = "se_btl_dropItem_erase";
    static constexpr const char* PulseTag = "NoName";

    /// Registered pickups in registration order; destroyed ones go at the next step.
    std::vector<engine::Ref<CounterPrism>> m_PrismList;

protected:
    /// The counter's number text and multiplication sign are found by name, its icon as the child of
    /// HeaderName.
    struct CounterNames {
        const char* number;
        const char* sign;
        const char* icon;
    };
    explicit CounterVacuum(CounterNames names) : names_(names) {}

    void TvStart() override {}
    void TvUpdate() override;
    void TvDestroy() override {}

    void Add(CounterPrism& prism);
    /// (linear weight, cubic weight) of the pull's time factor.
    virtual std::pair<float, float> TimeVacuumRates() const = 0;
    /// The pickup has passed the line and is not yet ended.
    virtual void Arrive(CounterPrism& prism) = 0;

    /// Looks the counter objects up while any is unset.
    void FindCounters();
    /// Scale 1 and no tweens: the sign, number and icon, or the icon, number and sign.
    void ResetCounterScales(bool iconFirst);
    /// The number text read as an integer (0 when it is none, logged) plus count.
    void AddToCounter(int32_t count);
    /// Drops the running pulse and starts a new one from the next frame step.
    void RestartPulse(bool resetOwnScale);

    engine::Ref<engine::Object> number_;
    engine::Ref<engine::Object> sign_;
    engine::Ref<engine::Object> icon_;

private:
    engine::Routine Pulse(bool resetOwnScale);

    CounterNames names_;
};

/// The vacuum of one pickup class, with the pull's rates shared by all vacuums of that class.
template <typename Pickup>
class CounterVacuumOf : public CounterVacuum {
public:
    inline static float TimeVacuumRateB = 800;
    inline static float TimeVacuumRateA = 0;
    /// Tests only: the default rates.
    static void Reset() { TimeVacuumRateB = 800, TimeVacuumRateA = 0; }

    void AddPrism(Pickup& prism) { Add(prism); }

protected:
    using CounterVacuum::CounterVacuum;
    std::pair<float, float> TimeVacuumRates() const override { return {TimeVacuumRateA, TimeVacuumRateB}; }
};
