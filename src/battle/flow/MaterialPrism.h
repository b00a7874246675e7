#pragma once
// The material pickup a bag turns into: it flies to the bag counter.

#include "battle/flow/CounterPrism.h"

class MaterialPrism final : public CounterPrism {
public:
    static constexpr const char* VacuumName = "MaterialVacuum";

    void Setup() { SetupTowards(VacuumName); }

protected:
    void Register(engine::Object& vacuumObject) override;
};
