#pragma once
// The treasure pickup a box turns into: it flies to the box counter and raises it by its count.

#include "battle/flow/CounterPrism.h"

#include <cstdint>

class TreasurePrism final : public CounterPrism {
public:
    static constexpr const char* VacuumName = "TreasureVacuum";

    /// The caller sets AddCount afterwards.
    void Setup() { SetupTowards(VacuumName); }

    /// Below 1 the pickup arrives without a count, a sound or a pulse.
    int32_t AddCount = 0;

protected:
    void Register(engine::Object& vacuumObject) override;
};
