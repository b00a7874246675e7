#pragma once
// The vacuum at the bag counter ("BagNum", "BagX" and "Bag" of the header).

#include "battle/flow/CounterVacuum.h"
#include "battle/flow/MaterialPrism.h"

class MaterialVacuum final : public CounterVacuumOf<MaterialPrism> {
public:
    MaterialVacuum() : CounterVacuumOf({"BagNum", "BagX", "Bag"}) {}

    engine::Object* BagNum() const { return number_.Get(); }
    engine::Object* BagX() const { return sign_.Get(); }
    engine::Object* Bag() const { return icon_.Get(); }

protected:
    void Arrive(CounterPrism& prism) override;
};
