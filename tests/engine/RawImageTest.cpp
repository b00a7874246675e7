/*
 * Builds the mesh of a raw image on a test canvas and compares its vertices with hand-computed
 * pieces. When a texture repeats, the rectangle is cut where u crosses a whole number, so that
 * each quad samples a single copy with u between 0 and 1. A clamped texture is left as one quad
 * with its uv rectangle unchanged.
 */
#include "engine/RawImage.h"

#include "engine/UiMesh.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

/// One piece of a raw image's mesh: its x span in local units and its u span in one texture copy.
struct Piece {
    // For a mirrored image u0 is greater than u1, while x0 stays to the left of x1.
    float x0, x1, u0, u1;
};

struct RepeatCase {
    const char* name;
    engine::Rect uv;
    std::vector<Piece> pieces;  ///< in mesh order (by texture copy), each across the whole height
};

// Makes GoogleTest print the case's name instead of the raw bytes of the struct.
void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

struct RawImageRepeat : testing::TestWithParam<RepeatCase> {
    testing_support::TestRuntime test;
    // Initialised from the runtime above it, so the order of the two members matters.
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {200, 100});
};

// The rectangle is 80 wide from x -40: each texture width of uv takes 80 / |uv width| units.
TEST_P(RawImageRepeat, CutsTheRectangleAtTheTexturesSeams) {
    const RepeatCase& c = GetParam();
    auto& raw = testing_support::MakeRect(canvas, "Line", {80, 20}).GetObject().AddComponent<engine::RawImage>();
    raw.SetTexture(std::make_shared<engine::Texture>());
    raw.SetWrapMode(engine::TextureWrapMode::Repeat);
    raw.SetUvRect(c.uv);
    const engine::UiMesh mesh = raw.BuildMesh();
    // Must stop the test on a mismatch, because the loop below indexes four vertices for each
    // expected piece.
    ASSERT_EQ(mesh.vertices.size(), c.pieces.size() * 4);
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        const engine::UiVertex* v = &mesh.vertices[i * 4];  // bottom-left, top-left, top-right, bottom-right
        const Piece& want = c.pieces[i];
        EXPECT_NEAR(v[0].position.x, want.x0, 1e-4f) << "piece " << i;
        EXPECT_NEAR(v[2].position.x, want.x1, 1e-4f) << "piece " << i;
        EXPECT_NEAR(v[0].uv.x, want.u0, 1e-4f) << "piece " << i;
        EXPECT_NEAR(v[2].uv.x, want.u1, 1e-4f) << "piece " << i;
        // The height of 20 is centred on zero, and v runs over the full texture in each case, so
        // the cuts are purely horizontal.
        EXPECT_NEAR(v[0].position.y, -10, 1e-4f);
        EXPECT_NEAR(v[1].position.y, 10, 1e-4f);
        EXPECT_NEAR(v[0].uv.y, 0, 1e-4f);
        EXPECT_NEAR(v[1].uv.y, 1, 1e-4f);
    }
}

// In "shifted", u runs from -0.25 to 0.75 over 80 units, so the seam at 0 falls at -40 + 0.25 * 80
// = -20. "twice" has 40 units a copy and seams at -30 and 10. In "reversed", u falls from 0.5 to
// -0.5: the right half belongs to the lower copy and comes first in the mesh. A hundred copies are
// not cut but stay one quad, and a zero width gives one piece with a constant u, -0.5 wrapped to
// 0.5.
INSTANTIATE_TEST_SUITE_P(
    UvRects, RawImageRepeat,
    testing::Values(RepeatCase{"within", {0, 0, 1, 1}, {{-40, 40, 0, 1}}},
                    RepeatCase{"shifted", {-0.25f, 0, 1, 1}, {{-40, -20, 0.75f, 1}, {-20, 40, 0, 0.75f}}},
                    RepeatCase{"twice", {-0.25f, 0, 2, 1}, {{-40, -30, 0.75f, 1}, {-30, 10, 0, 1}, {10, 40, 0, 0.75f}}},
                    RepeatCase{"wholly past one", {1.5f, 0, 0.5f, 1}, {{-40, 40, 0.5f, 1}}},
                    RepeatCase{"reversed", {0.5f, 0, -1, 1}, {{0, 40, 1, 0.5f}, {-40, 0, 0.5f, 0}}},
                    RepeatCase{"too many copies", {0, 0, 100, 1}, {{-40, 40, 0, 100}}},
                    RepeatCase{"no width", {-0.5f, 0, 0, 1}, {{-40, 40, 0.5f, 0.5f}}}),
    [](const testing::TestParamInfo<RepeatCase>& info) {
        std::string name = info.param.name;
        // GoogleTest accepts letters, digits and underscores in parameter names, so the spaces are
        // replaced.
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(RawImage, AClampedTextureKeepsOneQuadWithTheUvRectangleAsItStands) {
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {200, 100});
    auto& raw = testing_support::MakeRect(canvas, "Line", {80, 20}).GetObject().AddComponent<engine::RawImage>();
    raw.SetTexture(std::make_shared<engine::Texture>());
    raw.SetUvRect({-0.25f, 0, 2, 1});
    const engine::UiMesh mesh = raw.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, -0.25f);
    // The right edge is -0.25 + 2 = 1.75, neither wrapped nor cut. No wrap mode was set, so this
    // also pins the default.
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 1.75f);
}

}  // namespace
