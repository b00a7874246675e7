/*
 * Checks the quads that image components draw from one static list, and the mesh built from them.
 * The first image creates the list and later ones reuse it, whatever their size. BuildMesh then
 * turns the ten strips into triangles, leaving out the image's own size and colour. Because the
 * list outlives any one image, the fixture resets it before and after each test.
 */
#include "script/TvImage.h"

#include "engine/UiMesh.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TvImageTest : testing::Test {
    void SetUp() override { TvImage::Reset(); }
    void TearDown() override { TvImage::Reset(); }
    TvImage& MakeImage(const char* name, engine::Vector2 size) {
        return testing_support::MakeRect(canvas, name, size).GetObject().AddComponent<TvImage>();
    }

    testing_support::TestRuntime test;
    // Taken from the runtime, so it must be declared after it.
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {1136, 640});
};

TEST_F(TvImageTest, TwoImagesShareOneListOfExactlyTenQuads) {
    EXPECT_TRUE(TvImage::vertex().empty());
    MakeImage("First", {100, 100});
    ASSERT_EQ(TvImage::vertex().size(), 10u);
    // A copy and not a reference, so the later comparison still holds the old value if the list
    // were rebuilt.
    const TvImage::Quad first = TvImage::vertex()[0];
    MakeImage("Second", {300, 50});
    ASSERT_EQ(TvImage::vertex().size(), 10u);
    EXPECT_EQ(TvImage::vertex()[0].front().position, first.front().position);
    // Strips are counted from 1 and stacked upwards, each 1024 / 10 = 102.4 high. Strip 1 spans y
    // from -512 to -409.6 and v from 0 to 0.1; strip 10 ends at y 512 and v 1. The corners run
    // bottom left, bottom right, top right, top left.
    for (int k = 1; k <= TvImage::Strips; ++k) {
        const TvImage::Quad& quad = TvImage::vertex()[k - 1];
        const float bottom = static_cast<float>(k - 1) * 102.4f - 512, top = static_cast<float>(k) * 102.4f - 512;
        const float vb = static_cast<float>(k - 1) / 10, vt = static_cast<float>(k) / 10;
        EXPECT_NEAR(quad[0].position.x, -512, 1e-4);
        EXPECT_NEAR(quad[0].position.y, bottom, 1e-3);
        EXPECT_NEAR(quad[1].position.x, 512, 1e-4);
        EXPECT_NEAR(quad[1].position.y, bottom, 1e-3);
        EXPECT_NEAR(quad[2].position.x, 512, 1e-4);
        EXPECT_NEAR(quad[2].position.y, top, 1e-3);
        EXPECT_NEAR(quad[3].position.x, -512, 1e-4);
        EXPECT_NEAR(quad[3].position.y, top, 1e-3);
        EXPECT_EQ(quad[0].uv, (engine::Vector2{0, vb}));
        EXPECT_EQ(quad[1].uv, (engine::Vector2{1, vb}));
        EXPECT_EQ(quad[2].uv, (engine::Vector2{1, vt}));
        EXPECT_EQ(quad[3].uv, (engine::Vector2{0, vt}));
        for (const engine::UiVertex& corner : quad) EXPECT_EQ(corner.color, engine::Color::White());
    }
}

TEST_F(TvImageTest, AnImageOfTwoHundredByOneHundredDrawsTheWholeStack) {
    TvImage& image = MakeImage("Sea", {200, 100});
    image.SetSprite(testing_support::WhiteSprite(4));
    image.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    // Built twice to show that a build does not add to the one before; leftovers would double the
    // counts.
    for (int build = 0; build < 2; ++build) {
        const engine::UiMesh mesh = image.BuildMesh();
        // Ten quads of 4 corners make 40 vertices, and two triangles of 3 indices for each quad
        // make 60 indices. These checks also guarantee that the iterators below point at real
        // vertices.
        ASSERT_EQ(mesh.vertices.size(), 40u);
        ASSERT_EQ(mesh.indices.size(), 60u);
        const auto [left, right] = std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                                                       [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
        const auto [bottom, top] = std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                                                       [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
        EXPECT_EQ(left->position.x, -512);
        EXPECT_EQ(right->position.x, 512);
        EXPECT_EQ(bottom->position.y, -512);
        EXPECT_NEAR(top->position.y, 512, 1e-3);
        EXPECT_EQ(mesh.vertices.back().color, engine::Color::White()) << "the image's colour does not shape the mesh";
    }
}

}  // namespace
