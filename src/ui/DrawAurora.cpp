/*
 * Builds the ribbon as a strip of quads from left to right, each build starting one wave step
 * further on through the counter.
 */
#include "ui/DrawAurora.h"

#include "engine/UiMesh.h"

#include <cmath>

float DrawAurora::WaveHeight(std::int32_t n) {
    const float s = static_cast<float>(n) * 0.005f;
    return 30 * std::sin(s) + 10 * std::sin(3 * s) + 20 * std::sin(5 * s);
}

void DrawAurora::OnPopulateMesh(engine::UiMesh& mesh) const {
    mesh.Clear();
    const std::int32_t c = counter_;
    // Each quad's right-hand height becomes the next one's left-hand height, so neighbours meet
    // without a gap.
    float height = WaveHeight(c);
    for (int b = 1; b <= Quads; ++b) {
        // Quads are 28 wide: b = 1 spans -700 to -672, and b = 50 spans 672 to 700.
        const auto left = static_cast<float>((b - 1) * 28 - 700);
        const auto right = static_cast<float>(b * 28 - 700);
        const float scroll = static_cast<float>(c) * 0.001f;
        const float vl = static_cast<float>(b - 1) / Quads + scroll;
        const float vr = static_cast<float>(b) / Quads + scroll;
        const engine::UiVertex leftBottom{{left, height - 100}, {0, vl}};
        const engine::UiVertex leftTop{{left, height + 500}, {1, vl}};
        s_ = static_cast<float>(c + b) * 0.005f;
        height = WaveHeight(c + b);
        mesh.AddQuad({leftBottom, leftTop, engine::UiVertex{{right, height + 500}, {1, vr}},
                      engine::UiVertex{{right, height - 100}, {0, vr}}});
    }
    ++counter_;
}
