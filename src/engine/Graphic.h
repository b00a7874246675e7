#pragma once
// Base of everything drawn on a canvas (images, texts): colour, material, raycast target, draw order.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tintable.h"

#include <memory>

namespace engine {

class Canvas;
class Material;
class RectTransform;
struct UiMesh;

/// Graphics are drawn, and hit-tested in reverse, in canvas order and then depth-first tree order.
class Graphic : public Component, public Tintable {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }
    /// A multiplier over the colour that selectables set for their pressed/disabled states; not
    /// serialised, so it never overwrites the colour a template or the game chose.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    /// The colour as drawn: colour times tint.
    Color DrawColor() const { return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a}; }
    /// The material the graphic is drawn with; nullptr for the default. Its colour properties tint the
    /// graphic as MaterialTint says.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    /// Whether pointer hits stop here (and do not reach what lies beneath).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    /// The RectTransform of this object (nullptr when it has none).
    RectTransform* Rect() const;
    /// The nearest canvas at or above this object (nullptr when none).
    Canvas* GetCanvas() const;

    void ReadFields(const FieldReader& fields) override;
    void WriteFields(FieldWriter& fields) const override;

protected:
    /// Hands a freshly built mesh to the enabled mesh modifiers of this object, in component order.
    void ApplyMeshModifiers(UiMesh& mesh) const;
    bool HasMeshModifier() const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    std::shared_ptr<Material> material_;
    bool raycastTarget_ = true;
};

}  // namespace engine
