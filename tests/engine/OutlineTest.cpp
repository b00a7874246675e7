/*
 * Checks the outline effect at two levels. The first test compares the mesh an image builds with
 * and without the component, looking at vertex order, offsets, colours and indices. The second
 * renders a frame without a window and reads pixels inside the image, on the outline and beyond
 * it.
 */
#include "engine/Outline.h"

#include "engine/Image.h"
#include "engine/SdlRenderer.h"
#include "engine/UiMesh.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

TEST(OutlineTest, DrawsFourShiftedCopiesInItsColourBeneathTheMesh) {
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {100, 100});
    auto& rect = testing_support::MakeRect(canvas, "Image", {10, 10});
    auto& image = rect.GetObject().AddComponent<engine::Image>();
    // Built before the outline is added, as the yardstick for the counts below.
    const engine::UiMesh plainMesh = image.BuildMesh();
    const std::size_t plain = plainMesh.vertices.size();
    auto& outline = rect.GetObject().AddComponent<engine::Outline>();
    outline.SetEffectColor({0, 0, 0, 0.6f});
    outline.SetEffectDistance({1, -1});
    const engine::UiMesh mesh = image.BuildMesh();
    // Four shifted copies and the image itself make five blocks; the image comes last so that it
    // is drawn over the copies.
    ASSERT_EQ(mesh.vertices.size(), plain * 5);
    ASSERT_EQ(mesh.indices.size(), plainMesh.indices.size() * 5);
    const engine::UiVertex& first = mesh.vertices[0];
    const engine::UiVertex& original = mesh.vertices[plain * 4];
    EXPECT_FLOAT_EQ(first.position.x, original.position.x + 1);
    EXPECT_FLOAT_EQ(first.position.y, original.position.y - 1);
    // The fourth block is shifted opposite to the first: (-1, 1) against (1, -1).
    EXPECT_FLOAT_EQ(mesh.vertices[plain * 3].position.x, original.position.x - 1);
    EXPECT_FLOAT_EQ(mesh.vertices[plain * 3].position.y, original.position.y + 1);
    EXPECT_FLOAT_EQ(first.color.a, 0.6f);
    EXPECT_FLOAT_EQ(first.color.r, 0);
    EXPECT_EQ(original.color, engine::Color::White());
    // Indices in the last block must be raised by the vertices before it; with 4 vertices per
    // block that is 16.
    EXPECT_EQ(mesh.indices[plainMesh.indices.size() * 4], static_cast<int>(plain * 4) + plainMesh.indices[0]);
    outline.SetEnabled(false);
    EXPECT_EQ(image.BuildMesh().vertices.size(), plain);
}

TEST(OutlineTest, TheSdlBackendDrawsTheOutlineAroundAnImage) {
    testing_support::TestRuntime test;
    auto made = engine::SdlRenderer::Headless(100, 100);
    ASSERT_TRUE(made.Ok()) << made.Error();
    auto renderer = std::move(made).Value();
    renderer->SetClearColor(engine::Color::White());
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {100, 100});
    auto& rect = testing_support::MakeRect(canvas, "Image", {20, 20});
    rect.GetObject().AddComponent<engine::Image>().SetColor({1, 0, 0, 1});
    auto& outline = rect.GetObject().AddComponent<engine::Outline>();
    outline.SetEffectColor({0, 0, 0, 1});
    outline.SetEffectDistance({2, 2});
    test.Step();
    renderer->Render(test.runtime);
    const engine::Texture frame = renderer->Capture();
    // Pixels are stored row by row, four bytes each: (61, 50) in a frame 100 wide starts at byte
    // (5000 + 61) * 4 = 20244.
    const auto at = [&](int x, int y) { return &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4]; };
    EXPECT_EQ(at(50, 50)[0], 255);  // the image, red
    EXPECT_EQ(at(50, 50)[1], 0);
    // A distance of 2 carries the outline to x = 62, so 61 lies on it and 65 outside.
    EXPECT_EQ(at(61, 50)[0], 0);  // the outline beyond its right edge (x 40..60), black
    EXPECT_EQ(at(61, 50)[1], 0);
    EXPECT_EQ(at(65, 50)[0], 255);  // past the outline, the white clear colour
    EXPECT_EQ(at(65, 50)[1], 255);
}

}  // namespace
