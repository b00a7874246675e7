/*
 * Checks the second texture coordinates that UV1Add writes into an image's mesh, so that a square
 * mask lies over the sprite around its pivot. Give sets up sprite, mask and component, and Corners
 * builds the mesh and reads the coordinates back. The table covers sizes and pivots, and the other
 * tests cover the material copy and the cases where the mesh is left alone.
 */
#include "ui/UV1Add.h"

#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/UiMesh.h"
#include "support/CaseNames.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using engine::Vector2;

std::shared_ptr<engine::Texture> Square(int width, int height) {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = width;
    texture->height = height;
    return texture;
}

// The members build on each other in this order: the canvas needs the runtime, the rect the canvas
// and the image the rect.
struct UV1AddTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {1136, 640});
    engine::RectTransform& rect = testing_support::MakeRect(canvas, "Stamp", {100, 100});
    engine::Image& image = rect.GetObject().AddComponent<engine::Image>();
    std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>("UI/Masked");

    // The sprite is cut from a 512 by 512 texture, so its own size and not the texture's must
    // decide the result. The mask goes on the shared material, which lets a test compare it with
    // the image's material afterwards.
    void Give(float spriteWidth, float spriteHeight, int maskWidth = 256, int maskHeight = 256) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = Square(512, 512);
        sprite->rect = {0, 0, spriteWidth, spriteHeight};
        image.SetSprite(sprite);
        shared->SetTexture(UV1Add::MaskProperty, Square(maskWidth, maskHeight));
        image.SetMaterial(shared);
        rect.GetObject().AddComponent<UV1Add>();
    }
    std::array<Vector2, 4> Corners() {
        const engine::UiMesh mesh = image.BuildMesh();
        EXPECT_EQ(mesh.vertices.size(), 4u);
        std::array<Vector2, 4> corners;
        // EXPECT_EQ reports a wrong count but goes on, so the second bound keeps a shorter mesh
        // from being read past its end.
        for (std::size_t i = 0; i < 4 && i < mesh.vertices.size(); ++i) corners[i] = mesh.vertices[i].uv1;
        return corners;
    }
};

struct MaskCase {
    const char* what;
    float spriteWidth, spriteHeight;
    Vector2 pivot;
    std::array<Vector2, 4> corners;
};

class UV1AddTable : public UV1AddTest, public testing::WithParamInterface<MaskCase> {};

TEST_P(UV1AddTable, PlacesTheCornersInTheSquareMask) {
    rect.SetPivot(GetParam().pivot);
    Give(GetParam().spriteWidth, GetParam().spriteHeight);
    const auto corners = Corners();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(corners[i].x, GetParam().corners[i].x) << "corner " << i;
        EXPECT_FLOAT_EQ(corners[i].y, GetParam().corners[i].y) << "corner " << i;
    }
}

// The pivot falls on the middle of the mask: a corner is 0.5 + (corner - pivot) * sprite size /
// mask size. A width of 128 in 256 gives 0.25 to 0.75 with the pivot at 0.5, and 0.5 to 1 with the
// pivot at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, UV1AddTable,
    testing::Values(MaskCase{"WholeSquare", 256, 256, {0.5f, 0.5f}, {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}},
                    MaskCase{"HalfWidth", 128, 256, {0.5f, 0.5f},
                             {Vector2{0.25f, 0}, Vector2{0.25f, 1}, Vector2{0.75f, 1}, Vector2{0.75f, 0}}},
                    MaskCase{"PivotAtTheLeft", 128, 256, {0, 0.5f},
                             {Vector2{0.5f, 0}, Vector2{0.5f, 1}, Vector2{1, 1}, Vector2{1, 0}}}),
    testing_support::NameFromWhat());

TEST_F(UV1AddTest, ResetsTheMaskOffsetOnTheImagesOwnCopy) {
    shared->SetTextureOffset(UV1Add::MaskProperty, {0.3f, 0.1f});
    Give(256, 256);
    // Called for building the mesh, not for the result; the material is looked at only after that.
    Corners();
    ASSERT_NE(image.GetMaterial(), shared);
    EXPECT_TRUE(image.GetMaterial()->IsCopy());
    EXPECT_EQ(image.GetMaterial()->GetTextureOffset(UV1Add::MaskProperty), (Vector2{0, 0}));
    // The shared material must keep its offset, since other images could be using it.
    EXPECT_EQ(shared->GetTextureOffset(UV1Add::MaskProperty), (Vector2{0.3f, 0.1f}));
}

TEST_F(UV1AddTest, WithoutAMaskTextureOrWithMoreThanFourVerticesItDoesNothing) {
    Give(256, 256);
    image.SetMaterial(std::make_shared<engine::Material>("UI/Masked"));
    for (const Vector2& corner : Corners()) EXPECT_EQ(corner, (Vector2{0, 0}));

    // The mask is back, so only the number of vertices can now be the reason for doing nothing.
    // The rect is made much wider than the sprite to force several tiles, and the assertion below
    // makes sure it did.
    image.SetMaterial(shared);
    image.SetType(engine::ImageType::Tiled);
    rect.SetSizeDelta({2000, 100});
    const engine::UiMesh tiled = image.BuildMesh();
    ASSERT_GT(tiled.vertices.size(), 4u);
    for (const auto& vertex : tiled.vertices) EXPECT_EQ(vertex.uv1, (Vector2{0, 0}));
}

}  // namespace
