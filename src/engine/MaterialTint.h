#pragma once
// What the UI shaders make of a material's colour properties. No shader runs here: the renderer
// applies this to every graphic it draws.

#include "engine/Math.h"

#include <string_view>

namespace engine {

class Material;

/// A drawn texel is min(1, texel × multiply + add) in red, green and blue and texel alpha × multiply's
/// alpha, blended by that alpha. multiply is the graphic's colour × "_Color" (all four channels) ×
/// "_InactiveColor" (the grey-out: red, green and blue only, so that it never changes what shows
/// through); add is the red, green and blue of "_AddiveColor" (a highlight), which lights what the
/// graphic covers and nothing beside it. A property the material lacks changes nothing.
struct MaterialTint {
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view AddiveColorProperty = "_AddiveColor";
    static constexpr std::string_view InactiveColorProperty = "_InactiveColor";

    /// The material's factors; a missing material tints nothing.
    static MaterialTint Of(const Material* material);

    /// What multiplies the texels of a graphic of that colour.
    Color Multiply(Color color) const;
    /// A graphic of that colour drawn without a texture (its texels are white).
    Color Solid(Color color) const;
    bool Adds() const { return add.r > 0 || add.g > 0 || add.b > 0; }

    Color multiply = Color::White();
    Color add = Color::Clear();  ///< alpha unused
};

}  // namespace engine
