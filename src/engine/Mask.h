#pragma once
// A mask: clips the drawing and the hit tests of its object's subtree to its rectangle.

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>

namespace engine {

/// The clip is the rectangle's axis-aligned bounds in screen pixels (origin bottom-left).
class Mask : public Component {
public:
    /// Whether the mask's own graphic is drawn (it clips either way).
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

    /// The screen rectangle the object is clipped to by the enabled masks at and above it; nullopt
    /// when none clips it. An empty rectangle when the masks do not overlap.
    static std::optional<Rect> ClipRect(const Object& object);
    /// Whether a screen point passes every enabled mask at and above the object (for hit tests).
    static bool IsPointVisible(const Object& object, Vector2 screenPoint);

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
