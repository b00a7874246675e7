#include "engine/PictureBlit.h"

#include "engine/Asset.h"
#include "engine/Material.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

bool HasPixels(const Texture& picture) {
    return picture.width > 0 && picture.height > 0 &&
           picture.rgba.size() >= static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
}

std::uint8_t* Row(Texture& picture, int y) { return picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4; }
const std::uint8_t* Row(const Texture& picture, int y) {
    return picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4;
}

/// The first pixel of target whose centre maps into source along one axis, and the one past the last,
/// for a copy scaled by `scale` about `centre` (a fraction of the size).
std::pair<int, int> Covered(int size, float centre, float scale) {
    const double start = static_cast<double>(size) * centre * (1 - scale);
    const double end = start + static_cast<double>(size) * scale;
    const auto first = static_cast<int>(std::clamp(std::ceil(start - 0.5), 0.0, static_cast<double>(size)));
    const auto last = static_cast<int>(std::clamp(std::ceil(end - 0.5), 0.0, static_cast<double>(size)));
    return {first, last};
}

void DrawScaledCopy(const Texture& source, Texture& target, float scale, float alpha, Vector2 centre) {
    const int weight = static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 256));
    if (weight == 0 || !(scale > 0) || !std::isfinite(scale) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
    const int width = target.width, height = target.height;
    // Target rows run from the top, texture coordinates from the bottom: flip the centre's v.
    const auto [left, right] = Covered(width, centre.x, scale);
    const auto [top, bottom] = Covered(height, 1 - centre.y, scale);
    const double stepX = static_cast<double>(source.width) / (static_cast<double>(width) * scale);
    const double startX = source.width * (centre.x + ((left + 0.5) / width - centre.x) / scale);
    for (int y = top; y < bottom; ++y) {
        const double fromTop = (1 - centre.y) + ((y + 0.5) / height - (1 - centre.y)) / scale;
        const auto sourceY = static_cast<int>(std::clamp(fromTop * source.height, 0.0, source.height - 1.0));
        const std::uint8_t* from = Row(source, sourceY);
        std::uint8_t* to = Row(target, y) + static_cast<std::size_t>(left) * 4;
        double x = startX;
        for (int column = left; column < right; ++column, x += stepX, to += 4) {
            const std::uint8_t* pixel = from + static_cast<std::size_t>(std::clamp(x, 0.0, source.width - 1.0)) * 4;
            for (int channel = 0; channel < 4; ++channel)
                to[channel] = static_cast<std::uint8_t>(to[channel] + (((pixel[channel] - to[channel]) * weight) >> 8));
        }
    }
}

}  // namespace

void PictureBlit::Pass(const Texture& source, Texture& target, const Material* material, int pass) {
    if (material && (pass == 0 || pass == Renderer::AllPasses) && material->Shader() == std::string_view(PostBlurShader)) {
        const Vector4 centre = material->GetVector(CenterProperty);
        ScaledCopies(source, target, material->GetFloatArray(ScaleRateProperty), material->GetFloatArray(AlphaRateProperty),
                     {centre.x, centre.y});
        return;
    }
    Copy(source, target);
}

void PictureBlit::Copy(const Texture& source, Texture& target) {
    if (!HasPixels(target)) return;
    if (!HasPixels(source)) {
        std::fill(target.rgba.begin(), target.rgba.end(), std::uint8_t{0});
        return;
    }
    if (&source == &target) return;
    if (source.width == target.width && source.height == target.height) {
        std::memcpy(target.rgba.data(), source.rgba.data(), static_cast<std::size_t>(target.width) * target.height * 4);
        return;
    }
    for (int y = 0; y < target.height; ++y) {
        const std::uint8_t* from = Row(source, static_cast<int>(static_cast<std::int64_t>(y) * source.height / target.height));
        std::uint8_t* to = Row(target, y);
        for (int x = 0; x < target.width; ++x)
            std::memcpy(to + static_cast<std::size_t>(x) * 4,
                        from + static_cast<std::size_t>(static_cast<std::int64_t>(x) * source.width / target.width) * 4, 4);
    }
}

void PictureBlit::ScaledCopies(const Texture& source, Texture& target, const std::vector<float>& scales,
                               const std::vector<float>& alphas, Vector2 centre) {
    if (&source == &target) return;  // the copies read what the base copy would overwrite
    Copy(source, target);
    if (!HasPixels(source) || !HasPixels(target)) return;
    for (std::size_t i = std::min(scales.size(), alphas.size()); i-- > 0;)
        DrawScaledCopy(source, target, scales[i], alphas[i], centre);
}

}  // namespace engine
