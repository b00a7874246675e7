/*
 * Builds the strip quads once for all images and copies them into each image's mesh.
 */
#include "script/TvImage.h"

#include <algorithm>

void TvImage::SetUp() {
    if (!vertex_.empty()) return;
    constexpr float Half = Side / 2;
    for (int k = 1; k <= Strips; ++k) {
        // With ten strips, k = 1 spans -512 to -409.6 with v from 0 to 0.1. Neighbours compute
        // their shared edge alike, so no gap opens.
        const float bottom = static_cast<float>(k - 1) * Side / Strips - Half;
        const float top = static_cast<float>(k) * Side / Strips - Half;
        const float vb = std::clamp(static_cast<float>(k - 1) / Strips, 0.0f, 1.0f);
        const float vt = std::clamp(static_cast<float>(k) / Strips, 0.0f, 1.0f);
        vertex_.push_back({engine::UiVertex{{-Half, bottom}, {0, vb}}, engine::UiVertex{{Half, bottom}, {1, vb}},
                           engine::UiVertex{{Half, top}, {1, vt}}, engine::UiVertex{{-Half, top}, {0, vt}}});
    }
}

void TvImage::OnPopulateMesh(engine::UiMesh& mesh) const {
    mesh.Clear();
    for (const Quad& quad : vertex_) mesh.AddQuad(quad);
}
