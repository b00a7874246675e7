#pragma once
// The vacuum at the prism gauge: pulls the prisms in and, once one passes it to the upper left, adds its
// points to the gauge and takes it away.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

class Prism;

class PrismVacuum final : public engine::Component {
public:
    static constexpr float VACUUM_POWER_PER_SEC = 2000;
    static constexpr const char* EraseSe = "se_btl_prism_erase";

    void AddPrism(Prism& prism) { m_PrismList.emplace_back(prism); }

    /// Registered prisms; destroyed ones go at the next step.
    std::vector<engine::Ref<Prism>> m_PrismList;

protected:
    void Update() override;
};
