/*
 * Checks the ribbon mesh that BuildMesh lays over a 1400 by 600 rect: its size and corners, the
 * step from one frame's mesh to the next, and the wave formula behind the heights. BuildMesh is
 * stateful, since a call moves Counter on by one, so the calls made before it decide at which wave
 * step a mesh starts.
 */
#include "ui/DrawAurora.h"

#include "engine/UiMesh.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

namespace {

struct DrawAuroraTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {1136, 640});
    DrawAurora& aurora = testing_support::MakeRect(canvas, "Aurora", {1400, 600}).GetObject().AddComponent<DrawAurora>();
};

TEST_F(DrawAuroraTest, TheFirstRibbonStartsAtWaveZeroAndSpansFiftyQuads) {
    // Fifty quads of four vertices and six indices give 200 and 300. A quad's corners run lower
    // left, upper left, upper right, lower right, so vertex 198 is the last quad's upper right and
    // 199 its lower right.
    const engine::UiMesh mesh = aurora.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 200u);
    ASSERT_EQ(mesh.indices.size(), 300u);
    EXPECT_EQ(DrawAurora::WaveHeight(0), 0);
    EXPECT_EQ(mesh.vertices[0].position, (engine::Vector2{-700, -100}));
    EXPECT_EQ(mesh.vertices[1].position, (engine::Vector2{-700, 500}));
    EXPECT_EQ(mesh.vertices[0].uv, (engine::Vector2{0, 0}));
    EXPECT_EQ(mesh.vertices[1].uv, (engine::Vector2{1, 0}));
    EXPECT_EQ(mesh.vertices[199].position.x, 700);
    EXPECT_FLOAT_EQ(mesh.vertices[198].uv.y, 1);
    for (const auto& vertex : mesh.vertices) EXPECT_EQ(vertex.color, engine::Color::White());
    // Each quad's right corners follow the wave one step on, and the next quad starts where it ended.
    for (int b = 0; b < DrawAurora::Quads; ++b) {
        const float right = DrawAurora::WaveHeight(b + 1);
        EXPECT_FLOAT_EQ(mesh.vertices[4 * b + 2].position.y, right + 500);
        EXPECT_FLOAT_EQ(mesh.vertices[4 * b + 3].position.y, right - 100);
        if (b + 1 < DrawAurora::Quads) {
            EXPECT_FLOAT_EQ(mesh.vertices[4 * (b + 1)].position.y, right - 100);
        }
    }
    EXPECT_EQ(aurora.Counter(), 1);
    EXPECT_FLOAT_EQ(aurora.Phase(), 50 * 0.005f);
}

TEST_F(DrawAuroraTest, ConsecutiveFramesDifferByOneWaveStepAndAThousandthOfScroll) {
    const engine::UiMesh first = aurora.BuildMesh();
    const engine::UiMesh second = aurora.BuildMesh();
    ASSERT_EQ(second.vertices.size(), 200u);
    // The last quad is left out, having no right neighbour in the first frame to compare with.
    for (int b = 0; b + 1 < DrawAurora::Quads; ++b) {
        EXPECT_FLOAT_EQ(second.vertices[4 * b].position.y, first.vertices[4 * (b + 1)].position.y);
        EXPECT_FLOAT_EQ(second.vertices[4 * b + 1].position.y, first.vertices[4 * (b + 1) + 1].position.y);
    }
    for (std::size_t i = 0; i < first.vertices.size(); ++i) {
        EXPECT_EQ(second.vertices[i].position.x, first.vertices[i].position.x);
        EXPECT_NEAR(second.vertices[i].uv.y - first.vertices[i].uv.y, 0.001f, 1e-6f);
    }
    EXPECT_EQ(aurora.Counter(), 2);
}

TEST_F(DrawAuroraTest, TheWaveIsASumOfThreeSines) {
    // 37 steps of 0.005 give s = 0.185; the terms are then about 5.5, 5.3 and 16.0, and the height
    // about 26.8.
    const float s = 37 * 0.005f;
    EXPECT_FLOAT_EQ(DrawAurora::WaveHeight(37), 30 * std::sin(s) + 10 * std::sin(3 * s) + 20 * std::sin(5 * s));
}

}  // namespace
