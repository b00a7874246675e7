#pragma once
// An additive colour that an authored animation drives, applied to the object (and, when asked, to
// every descendant) whenever its r, g or b moves.

#include "engine/Component.h"
#include "engine/Math.h"

class AnimationAddiveColor : public engine::Component {
public:
    engine::Color AddiveColor() const { return addiveColor_; }
    void SetAddiveColor(engine::Color color) { addiveColor_ = color; }
    bool IsChild() const { return isChild_; }
    void SetIsChild(bool isChild) { isChild_ = isChild; }

    /// Fields "AddiveColor" and "IsChild".
    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    /// After the frame's updates, so that the animation has set this frame's colour.
    void LateUpdate() override;

private:
    engine::Color addiveColor_ = engine::Color::Black();
    engine::Color prev_ = engine::Color::Black();
    bool isChild_ = false;
};
