/*
 * Reduces a material's colour properties to one factor and one addend, then applies them to a
 * graphic's colour.
 */
#include "engine/MaterialTint.h"

#include "engine/Material.h"

#include <algorithm>

namespace engine {

MaterialTint MaterialTint::Of(const Material* material) {
    MaterialTint tint;
    if (!material) return tint;
    // The check matters because GetColor gives all zero for an absent property, which would make
    // the graphic vanish.
    if (material->HasProperty(ColorProperty)) tint.multiply = material->GetColor(ColorProperty);
    if (material->HasProperty(InactiveColorProperty)) {
        const Color grey = material->GetColor(InactiveColorProperty);
        // A colour of (1, 0.5, 0.5, 0.8) greyed by 0.5 gives (0.5, 0.25, 0.25, 0.8).
        tint.multiply = {tint.multiply.r * grey.r, tint.multiply.g * grey.g, tint.multiply.b * grey.b, tint.multiply.a};
    }
    if (material->HasProperty(AddiveColorProperty)) {
        const Color add = material->GetColor(AddiveColorProperty);
        tint.add = {add.r, add.g, add.b, 0};
    }
    return tint;
}

Color MaterialTint::Multiply(Color color) const {
    return {color.r * multiply.r, color.g * multiply.g, color.b * multiply.b, color.a * multiply.a};
}

Color MaterialTint::Solid(Color color) const {
    const Color multiplied = Multiply(color);
    // Red 0.8 plus 0.5 stops at 1; alpha receives no addend.
    return {std::min(multiplied.r + add.r, 1.0f), std::min(multiplied.g + add.g, 1.0f), std::min(multiplied.b + add.b, 1.0f),
            multiplied.a};
}

}  // namespace engine
