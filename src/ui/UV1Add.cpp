/*
 * Computes the mask coordinates of a quad from the sizes of sprite and mask and the rect's pivot,
 * and stores them in uv1, one corner per vertex. It returns before writing if something it needs
 * is missing.
 */
#include "ui/UV1Add.h"

#include "content/OwnMaterial.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/UiMesh.h"

#include <array>

namespace {

/// The mask is laid out for sprites on a 256-pixel square.
constexpr float Square = 256;

}  // namespace

void UV1Add::ModifyMesh(engine::UiMesh& mesh) {
    engine::Image* image = GetComponent<engine::Image>();
    const engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    if (!image || !rect || !image->GetSprite() || !image->GetMaterial() || mesh.vertices.size() > 4) return;
    const auto mask = image->GetMaterial()->GetTexture(MaskProperty);
    if (!mask) return;
    // An offset already at zero skips this, so a writable material is requested just when there is
    // something to change.
    if (!(image->GetMaterial()->GetTextureOffset(MaskProperty) == engine::Vector2{0, 0}))
        if (engine::Material* own = OwnMaterial::ForWrite(*image, MaskProperty)) own->SetTextureOffset(MaskProperty, {0, 0});
    const auto wt = static_cast<float>(mask->width), ht = static_cast<float>(mask->height);
    const float ws = image->GetSprite()->rect.width, hs = image->GetSprite()->rect.height;
    const engine::Vector2 pivot = rect->Pivot();
    // Equals (wt - ws) / 512: a 200-wide sprite with a 256-wide mask gives 0.109375, so with a
    // centred pivot u runs from there to 0.890625. A pivot of 0 adds 0.390625 through ox.
    const float gx = (Square - ws) / Square * 0.5f - (Square - wt) * 0.5f / Square;
    const float ox = (pivot.x - 0.5f) * ws * (-1 / Square);
    const float gy = (Square - hs) / Square * 0.5f - (Square - ht) * 0.5f / Square;
    const float oy = (pivot.y - 0.5f) * hs * (-1 / Square);
    // Low corner first, then up, across and down; the vertices must come in this order.
    const std::array<engine::Vector2, 4> corners{engine::Vector2{gx + ox, gy + oy}, engine::Vector2{gx + ox, oy + 1 - gy},
                                                 engine::Vector2{ox + 1 - gx, oy + 1 - gy}, engine::Vector2{ox + 1 - gx, gy + oy}};
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv1 = corners[i];
}
