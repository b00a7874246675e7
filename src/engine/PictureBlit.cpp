#include "engine/PictureBlit.h"

#include "engine/Asset.h"
#include "engine/Material.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>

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
std::pair<int, int> Covered(int size, double centre, double scale) {
    const double start = static_cast<double>(size) * centre * (1 - scale);
    const double end = start + static_cast<double>(size) * scale;
    const auto first = static_cast<int>(std::clamp(std::ceil(start - 0.5), 0.0, static_cast<double>(size)));
    const auto last = static_cast<int>(std::clamp(std::ceil(end - 0.5), 0.0, static_cast<double>(size)));
    return {first, last};
}

/// Where one scaled copy lands in the target, with its source columns in 16.16 fixed point.
struct ScaledCopy {
    int left = 0, right = 0, top = 0, bottom = 0;
    std::uint32_t weight = 0;  ///< opacity, 0..256
    std::int64_t firstColumn = 0, columnStep = 0;
    double scale = 1;
    double centreFromTop = 0;  ///< target rows run from the top, texture coordinates from the bottom
};

std::optional<ScaledCopy> Place(const Texture& source, const Texture& target, float scale, float alpha, Vector2 centre) {
    ScaledCopy copy;
    copy.weight = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 256));
    if (copy.weight == 0 || !(scale > 0) || !std::isfinite(scale) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        return std::nullopt;
    copy.scale = scale;
    copy.centreFromTop = 1.0 - centre.y;
    std::tie(copy.left, copy.right) = Covered(target.width, centre.x, scale);
    std::tie(copy.top, copy.bottom) = Covered(target.height, copy.centreFromTop, scale);
    const double limit = 65536.0 * source.width;
    const double first = source.width * (centre.x + ((copy.left + 0.5) / target.width - centre.x) / scale);
    copy.firstColumn = std::llround(std::clamp(first * 65536, 0.0, limit));
    copy.columnStep = std::llround(std::clamp(65536.0 * source.width / (target.width * copy.scale), 0.0, limit));
    return copy;
}

/// d and s blended by the weight (0..256), two channels at a time.
std::uint32_t Blend(std::uint32_t d, std::uint32_t s, std::uint32_t weight) {
    const std::uint32_t rest = 256 - weight;
    const std::uint32_t even = (((s & 0x00FF00FFu) * weight + (d & 0x00FF00FFu) * rest) >> 8) & 0x00FF00FFu;
    const std::uint32_t odd = (((s >> 8) & 0x00FF00FFu) * weight + ((d >> 8) & 0x00FF00FFu) * rest) & 0xFF00FF00u;
    return even | odd;
}

double SourceRow(const ScaledCopy& copy, int y, int targetHeight) {
    return copy.centreFromTop + ((y + 0.5) / targetHeight - copy.centreFromTop) / copy.scale;
}

const std::uint8_t* SourceRowOf(const Texture& source, const ScaledCopy& copy, int y, int targetHeight) {
    return Row(source, static_cast<int>(std::clamp(SourceRow(copy, y, targetHeight) * source.height, 0.0, source.height - 1.0)));
}

std::uint32_t Sample(const std::uint8_t* row, std::int64_t column, std::int64_t lastColumn) {
    std::uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<std::size_t>(std::min(column >> 16, lastColumn)) * 4, 4);
    return pixel;
}

/// The copy blended over the pixels [from, to) of one target row, clipped to its span.
void DrawSpan(const Texture& source, Texture& target, int y, const ScaledCopy& copy, int from, int to) {
    from = std::max(from, copy.left);
    to = std::min(to, copy.right);
    if (y < copy.top || y >= copy.bottom || from >= to) return;
    // Locals, so that the writes to the row (bytes may alias anything) do not reload them.
    const std::uint8_t* const sourceRow = SourceRowOf(source, copy, y, target.height);
    std::uint8_t* const row = Row(target, y);
    const std::uint32_t weight = copy.weight;
    const std::int64_t lastColumn = source.width - 1, step = copy.columnStep;
    std::int64_t column = copy.firstColumn + (from - copy.left) * step;
    for (int x = from; x < to; ++x, column += step) {
        std::uint32_t pixel;
        std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, 4);
        pixel = Blend(pixel, Sample(sourceRow, column, lastColumn), weight);
        std::memcpy(row + static_cast<std::size_t>(x) * 4, &pixel, 4);
    }
}

/// Each copy's share of a pixel that all of them cover, after the chain of blends (the base's
/// share last); the shares add up to 256.
std::vector<std::uint32_t> Shares(const std::vector<ScaledCopy>& copies) {
    std::vector<std::uint32_t> shares(copies.size() + 1);
    double kept = 1;  // of the pixel as it stands before the copies still to come
    std::uint32_t given = 0;
    for (std::size_t k = copies.size(); k-- > 0;) {
        const double alpha = copies[k].weight / 256.0;
        shares[k] = static_cast<std::uint32_t>(std::lround(256 * kept * alpha));
        given += shares[k];
        kept *= 1 - alpha;
    }
    shares.back() = given >= 256 ? 0 : 256 - given;
    // Rounding may give a hair too much: the largest share gives it back.
    if (given > 256) *std::max_element(shares.begin(), shares.end() - 1) -= given - 256;
    return shares;
}

/// One copy's place in a row that every copy covers.
struct Cursor {
    const std::uint8_t* row;
    std::int64_t column, step;
    std::uint32_t share;
};

/// Where every copy covers the row: one pass that weighs the base and every copy's sample by its share.
void DrawCommonSpan(const Texture& source, Texture& target, int y, const std::vector<ScaledCopy>& copies,
                    const std::vector<std::uint32_t>& shares, int from, int to, std::vector<Cursor>& cursors) {
    if (from >= to) return;
    cursors.clear();
    for (std::size_t k = 0; k < copies.size(); ++k)
        cursors.push_back({SourceRowOf(source, copies[k], y, target.height),
                           copies[k].firstColumn + (from - copies[k].left) * copies[k].columnStep, copies[k].columnStep, shares[k]});
    std::uint8_t* const row = Row(target, y);
    const std::uint32_t baseShare = shares.back();
    const std::int64_t lastColumn = source.width - 1;
    for (int x = from; x < to; ++x) {
        std::uint32_t pixel;
        std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, 4);
        std::uint32_t even = (pixel & 0x00FF00FFu) * baseShare, odd = ((pixel >> 8) & 0x00FF00FFu) * baseShare;
        for (Cursor& cursor : cursors) {
            const std::uint32_t sample = Sample(cursor.row, cursor.column, lastColumn);
            even += (sample & 0x00FF00FFu) * cursor.share;
            odd += ((sample >> 8) & 0x00FF00FFu) * cursor.share;
            cursor.column += cursor.step;
        }
        pixel = ((even >> 8) & 0x00FF00FFu) | (odd & 0xFF00FF00u);
        std::memcpy(row + static_cast<std::size_t>(x) * 4, &pixel, 4);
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
    std::vector<ScaledCopy> copies;  // the last first: the newest copy lies on top
    for (std::size_t i = std::min(scales.size(), alphas.size()); i-- > 0;)
        if (const auto placed = Place(source, target, scales[i], alphas[i], centre)) copies.push_back(*placed);
    if (copies.empty()) return;
    const std::vector<std::uint32_t> shares = Shares(copies);
    std::vector<Cursor> cursors;
    cursors.reserve(copies.size());
    for (int y = 0; y < target.height; ++y) {
        // The span every copy covers is drawn in one pass; the rest copy by copy.
        int from = 0, to = target.width;
        for (const ScaledCopy& copy : copies) {
            if (y < copy.top || y >= copy.bottom) from = to;
            from = std::max(from, copy.left);
            to = std::min(to, copy.right);
        }
        if (from >= to) from = to = target.width;
        for (const ScaledCopy& copy : copies) DrawSpan(source, target, y, copy, 0, from);
        DrawCommonSpan(source, target, y, copies, shares, from, to, cursors);
        for (const ScaledCopy& copy : copies) DrawSpan(source, target, y, copy, to, target.width);
    }
}

}  // namespace engine
