#pragma once
// The tuning of every damage, miss, total and recovery number of the battle: the motion of each of the
// four placement slots, timings, eases, digit spacing and scale, with two developer switches. The
// battle scene carries one; the last one set up is the instance that every number reads at the moment
// it needs a value, so a change takes effect at once.

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Math.h"

#include <array>
#include <cstdint>

class BattleDamagePopUpParam final : public engine::Component {
public:
    static constexpr std::size_t SlotCount = 4;

    /// The one set up last while it lives; nullptr before the battle scene's tuning object exists.
    static BattleDamagePopUpParam* GetInstance();
    /// Forgets the instance (tests).
    static void Reset();

    std::array<engine::Vector3, SlotCount> DamageOffsetVector = {
        engine::Vector3{45, 50, 0}, {75, 80, 0}, {55, 110, 0}, {85, 140, 0}};
    std::array<engine::Vector3, SlotCount> RecoveryOffsetVector = {
        engine::Vector3{0, 60, 0}, {-30, 90, 0}, {-10, 120, 0}, {-40, 150, 0}};
    engine::Vector3 DamageOutVector{0, 40, 0};
    engine::Vector3 RecoverOutVector{0, 40, 0};
    /// Developer switch: damages and totals show random numbers in [DebugNumberMin, DebugNumberMax).
    bool DebugNumber = false;
    int32_t DebugNumberMin = 10;
    int32_t DebugNumberMax = 10000;
    float NumScale = 1;
    float InTime = 0.3f;
    float OutTime = 0.3f;
    float StayTime = 0.9f;
    /// The alpha a digit shows as its entry begins (half of it in the first frame).
    float InStartAlpha = 1;
    /// Developer switch: party members lose no HP from hits.
    bool PcNoDamage = false;
    float NumberInterval = 18;
    float TotalInterval = 34;
    engine::Vector3 StartOffset{0, 0, 0};
    engine::Ease InMoveEaseType = engine::Ease::easeOutBack;
    engine::Ease InFadeEaseType = engine::Ease::easeOutCirc;
    engine::Ease OutMoveEaseType = engine::Ease::easeInCirc;
    engine::Ease OutFadeEaseType = engine::Ease::linear;

    /// Every field under its own name; vectors as [x, y, z] (the slot arrays as "DamageOffsetVector0"
    /// to "...3"), eases by curve name.
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void SetUp() override;
};
