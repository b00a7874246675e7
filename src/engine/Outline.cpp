/*
 * Replaces a mesh with five copies of itself, four shifted and recoloured and then the original,
 * and reads and writes the two settings behind this under matching keys.
 */
#include "engine/Outline.h"

#include "engine/Fields.h"
#include "engine/UiMesh.h"

#include <array>

namespace engine {

void Outline::ModifyMesh(UiMesh& mesh) {
    if (mesh.Empty()) return;
    const std::array<Vector2, 4> shifts{{{effectDistance_.x, effectDistance_.y},
                                         {effectDistance_.x, -effectDistance_.y},
                                         {-effectDistance_.x, effectDistance_.y},
                                         {-effectDistance_.x, -effectDistance_.y}}};
    UiMesh outlined;
    outlined.vertices.reserve(mesh.vertices.size() * (shifts.size() + 1));
    outlined.indices.reserve(mesh.indices.size() * (shifts.size() + 1));
    const auto append = [&](Vector2 shift, const Color* color) {
        // Taken before the copy's vertices go in, so that its indices point at its own vertices:
        // with a 4-vertex mesh the third copy starts at 8.
        const int base = static_cast<int>(outlined.vertices.size());
        for (UiVertex vertex : mesh.vertices) {
            vertex.position = {vertex.position.x + shift.x, vertex.position.y + shift.y};
            if (color) vertex.color = {color->r, color->g, color->b, color->a * vertex.color.a};
            outlined.vertices.push_back(vertex);
        }
        for (const int index : mesh.indices) outlined.indices.push_back(base + index);
    };
    for (const Vector2 shift : shifts) append(shift, &effectColor_);
    // The original goes last because later triangles draw over earlier ones; mesh is replaced only
    // after this, as each append still reads it.
    append({0, 0}, nullptr);
    mesh = std::move(outlined);
}

void Outline::ReadFields(const FieldReader& fields) {
    fields.Read("effectColor", effectColor_);
    fields.Read("effectDistance", effectDistance_);
}

void Outline::WriteFields(FieldWriter& fields) const {
    fields.Write("effectColor", effectColor_);
    fields.Write("effectDistance", effectDistance_);
}

}  // namespace engine
