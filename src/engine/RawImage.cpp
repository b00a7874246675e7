#include "engine/RawImage.h"

#include "engine/Fields.h"
#include "engine/RectTransform.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// One run along an axis: the share of the area it spans (t0..t1 of 0..1) and its coordinates in one
/// copy of the texture.
struct Span {
    float t0, t1, u0, u1;
};

/// Cuts the coordinates from..from+size at whole numbers; empty when there are more than max runs.
std::vector<Span> Spans(float from, float size, int max) {
    const float to = from + size;
    if (!std::isfinite(from) || !std::isfinite(to)) return {};
    if (size == 0) {
        const float cell = std::floor(from);
        return {{0, 1, from - cell, from - cell}};
    }
    const float low = std::min(from, to), high = std::max(from, to);
    const float first = std::floor(low);
    const float last = std::ceil(high);
    if (last - first > static_cast<float>(max)) return {};
    std::vector<Span> spans;
    for (float cell = first; cell < last; ++cell) {
        const float a = std::max(low, cell), b = std::min(high, cell + 1);
        if (b <= a) continue;
        // Along the area the coordinates run from `from` to `to`, down when size is negative.
        const float ta = (a - from) / size, tb = (b - from) / size;
        Span span{ta, tb, a - cell, b - cell};
        if (ta > tb) span = {tb, ta, b - cell, a - cell};
        spans.push_back(span);
    }
    return spans;
}

}  // namespace

void RawImage::AddRepeatedQuads(UiMesh& mesh, const engine::Rect& area, const engine::Rect& uv) {
    const std::vector<Span> across = Spans(uv.x, uv.width, MaxTiles);
    const std::vector<Span> up = Spans(uv.y, uv.height, MaxTiles);
    if (across.empty() || up.empty()) {
        mesh.AddQuad(area, uv);
        return;
    }
    for (const Span& v : up)
        for (const Span& u : across) {
            const engine::Rect piece{area.x + area.width * u.t0, area.y + area.height * v.t0,
                                     area.width * (u.t1 - u.t0), area.height * (v.t1 - v.t0)};
            mesh.AddQuad(piece, {u.u0, v.u0, u.u1 - u.u0, v.u1 - v.u0});
        }
}

UiMesh RawImage::BuildMesh() const {
    UiMesh mesh;
    if (const RectTransform* rect = Rect()) {
        if (wrapMode_ == TextureWrapMode::Repeat) AddRepeatedQuads(mesh, rect->LocalRect(), uvRect_);
        else mesh.AddQuad(rect->LocalRect(), uvRect_);
    }
    ApplyMeshModifiers(mesh);
    return mesh;
}

void RawImage::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.ReadAsset("texture", texture_);
    std::vector<float> uv;
    if (fields.Read("uvRect", uv) && uv.size() == 4) uvRect_ = {uv[0], uv[1], uv[2], uv[3]};
    int32_t mode = static_cast<int32_t>(wrapMode_);
    if (fields.Read("wrapMode", mode)) wrapMode_ = mode == 0 ? TextureWrapMode::Repeat : TextureWrapMode::Clamp;
}

void RawImage::WriteFields(FieldWriter& fields) const {
    Graphic::WriteFields(fields);
    fields.Write("texture", std::static_pointer_cast<Asset>(texture_));
    fields.Write("uvRect", std::vector<float>{uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height});
    fields.Write("wrapMode", static_cast<int32_t>(wrapMode_));
}

}  // namespace engine
