#pragma once
// An outline around a graphic: copies of its mesh in one colour, shifted to the four corners of an
// offset, drawn beneath it.

#include "engine/Math.h"
#include "engine/MeshModifier.h"

namespace engine {

/// The copies keep the texture coordinates, so a sprite's outline follows its alpha; the graphic's
/// colour still multiplies them, its alpha fading the outline with the graphic. Offsets are in the
/// object's local units; a disabled outline leaves the mesh as it is.
class Outline final : public MeshModifier {
public:
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }

    void ModifyMesh(UiMesh& mesh) override;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
};

}  // namespace engine
