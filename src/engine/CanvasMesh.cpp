/*
 * Bakes the material's parameters into a copy of the owner's mesh, so that a backend can draw the
 * result without the material's shader. The stored mesh is never altered here, which lets the
 * parameters change every frame without adding up. The copy is either the whole mesh reshaded or,
 * for quads with a rate, just those within reach.
 */
#include "engine/CanvasMesh.h"

#include "engine/Fields.h"
#include "engine/Material.h"

#include <algorithm>

namespace engine {

UiMesh CanvasMesh::DrawnMesh() const {
    const Material* material = GetMaterial().get();
    if (!material || mesh_.Empty()) return mesh_;
    const float addU = material->GetFloat(AddUProperty);
    // Alpha is a multiplier, so a material without it has to count as 1 to leave the colours
    // unchanged.
    const float alpha = material->HasProperty(AlphaProperty) ? material->GetFloat(AlphaProperty) : 1.0f;
    const auto shade = [&](UiVertex vertex) {
        vertex.uv.x += addU;
        vertex.color.a *= alpha;
        return vertex;
    };
    const std::size_t quads = mesh_.vertices.size() / 4;
    // The counts alone decide: 8 vertices with 12 indices pass as two quads. The loop below takes
    // quad q to own vertices 4q to 4q + 3 and indices 6q to 6q + 5.
    const bool quadMesh = mesh_.vertices.size() == quads * 4 && mesh_.indices.size() == quads * 6;
    UiMesh drawn;
    if (!material->HasProperty(RateProperty) || !quadMesh) {
        drawn.indices = mesh_.indices;
        for (const UiVertex& vertex : mesh_.vertices) drawn.vertices.push_back(shade(vertex));
        return drawn;
    }
    const float rate = material->GetFloat(RateProperty);
    for (std::size_t q = 0; q < quads; ++q) {
        const auto first = mesh_.vertices.begin() + static_cast<std::ptrdiff_t>(q * 4);
        // The largest u is taken from the stored vertices, before addU, so scrolling does not
        // change which quads are dropped.
        const float reach = std::max_element(first, first + 4, [](const UiVertex& a, const UiVertex& b) {
                                return a.uv.x < b.uv.x;
                            })->uv.x;
        if (reach > rate) continue;
        // Dropped quads leave a gap that the indices must close. If quad 0 is dropped and quad 1
        // kept, the offset is 0 - 4 = -4, and indices 4 to 7 become 0 to 3.
        const int offset = static_cast<int>(drawn.vertices.size()) - static_cast<int>(q * 4);
        for (auto vertex = first; vertex != first + 4; ++vertex) drawn.vertices.push_back(shade(*vertex));
        for (std::size_t i = q * 6; i < q * 6 + 6; ++i) drawn.indices.push_back(mesh_.indices[i] + offset);
    }
    return drawn;
}

void CanvasMesh::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.ReadAsset("texture", texture_);
}

void CanvasMesh::WriteFields(FieldWriter& fields) const {
    Graphic::WriteFields(fields);
    fields.Write("texture", std::static_pointer_cast<Asset>(texture_));
}

}  // namespace engine
