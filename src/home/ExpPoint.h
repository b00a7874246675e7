#pragma once
// The experience part of the gauge: the share of the way to the next rank, and the experience still
// needed, or the top-rank mark.

#include "engine/Component.h"

/// Draws once, when the template is instantiated; resolves "Ref_Gauge", "Ref_RankMax" and "Ref_Count"
/// below its own object.
class ExpPoint final : public engine::Component {
public:
    static constexpr const char* RemainingPrefix = "あと";

    /// Redraws from the user-state mirror.
    void Draw();

protected:
    void SetUp() override { Draw(); }
};
