#pragma once
// Whole-picture drawing in memory for renderers that run no shaders: the passes they stand in for.

#include "engine/Math.h"

#include <vector>

namespace engine {

class Material;
class Texture;

/// Pictures are 8-bit RGBA, rows from the top; texture coordinates have their origin bottom-left.
class PictureBlit {
public:
    /// The blur's shader and the properties its pass 0 reads: per copy a scale and an opacity (float
    /// arrays of one length), and the centre in texture coordinates (a vector's x and y).
    static constexpr const char* PostBlurShader = "PostBlur";
    static constexpr const char* ScaleRateProperty = "_ScaleRate";
    static constexpr const char* AlphaRateProperty = "_AlphaRate";
    static constexpr const char* CenterProperty = "_Center";

    /// The blur shader's one pass (0, or every pass) draws ScaledCopies from the material's
    /// properties; any other material or pass, and none, a plain Copy.
    static void Pass(const Texture& source, Texture& target, const Material* material, int pass);
    /// target's pixels become source's, stretched to target's size (nearest pixel).
    static void Copy(const Texture& source, Texture& target);
    /// Copy, then copy i of source drawn over it, the last first: scaled by scales[i] about the
    /// centre at the opacity alphas[i] (clamped to 0..1). Copies whose scale is not above 0, and
    /// values without a partner in the other list, are left out; a picture is never drawn over itself.
    static void ScaledCopies(const Texture& source, Texture& target, const std::vector<float>& scales,
                             const std::vector<float>& alphas, Vector2 centre);
};

}  // namespace engine
