#pragma once
// The vacuum at the box counter ("BoxNum", "BoxX" and "Box" of the header).

#include "battle/flow/CounterVacuum.h"
#include "battle/flow/TreasurePrism.h"

class TreasureVacuum final : public CounterVacuumOf<TreasurePrism> {
public:
    TreasureVacuum() : CounterVacuumOf({"BoxNum", "BoxX", "Box"}) {}

    engine::Object* Box() const { return icon_.Get(); }
    engine::Object* BoxNum() const { return number_.Get(); }
    engine::Object* BoxX() const { return sign_.Get(); }

protected:
    void Arrive(CounterPrism& prism) override;
};
