#pragma once
// The ground of a stage background: the colours the character shadows blend with it.

#include "engine/Component.h"
#include "engine/Math.h"

class ScrollBgGroundLayer final : public engine::Component {
public:
    static constexpr engine::Color DefaultAdditionalShadowColor{0, 0, 0, 0};
    static constexpr engine::Color DefaultBlendingShadowColor{1, 1, 1, 1};

    engine::Color additionalShadowColor = DefaultAdditionalShadowColor;
    engine::Color blendingShadowColor = DefaultBlendingShadowColor;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;
};
