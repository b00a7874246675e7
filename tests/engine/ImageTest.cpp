/*
 * Builds meshes from images of known size and checks them by total area, by the box around their
 * positions or texture coordinates, and by vertex count. A fixture lays one 100 x 100 image on a
 * canvas; tables of cases then vary its fill, its tiling and its aspect setting, and each case
 * calls BuildMesh after the setters, because the mesh reflects the settings at the time of the
 * call. Further tests put mesh modifiers beside an image and check that BuildMesh passes the
 * vertices through them. The rest cover clamping, native size, reading the type from JSON and
 * copying the aspect setting.
 */
#include "engine/Image.h"

#include "engine/EngineComponents.h"
#include "engine/Instantiate.h"
#include "engine/JsonFields.h"
#include "engine/MeshModifier.h"
#include "engine/RawImage.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::FillMethod;
using engine::ImageType;
using engine::UiMesh;

// Adds up half the absolute cross product of two edges for each index triple. Taking the absolute
// value makes the winding irrelevant, and overlapping triangles count twice, so a mesh that draws
// a part double fails the area checks. Writing the test as i + 2 < size keeps an empty index list
// from wrapping below zero.
float MeshArea(const UiMesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto a = mesh.vertices[mesh.indices[i]].position;
        const auto b = mesh.vertices[mesh.indices[i + 1]].position;
        const auto c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Returns the box around the vertices, in texture coordinates when uv is set and in local units
// otherwise. It ignores the indices, so an unused vertex widens the box too. With no vertices the
// start values remain and the width comes out negative, so use it on a mesh that has some.
engine::Rect Bounds(const UiMesh& mesh, bool uv) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& v : mesh.vertices) {
        const auto p = uv ? v.uv : v.position;
        minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The members build on each other in the order they are declared: the runtime, a canvas in it, a
// rectangle on the canvas, an image on the rectangle. Moving one above what it uses would read an
// object that does not exist yet.
struct ImageTest : testing::Test {
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {800, 600});
    engine::RectTransform& rect = testing_support::MakeRect(canvas, "Image", {100, 100});
    engine::Image& image = rect.GetObject().AddComponent<engine::Image>();

    // Makes a 64 x 32 pixel sprite that starts 64 pixels into a 256 x 128 texture. Its texture
    // coordinates run from 64/256 = 0.25 to 128/256 = 0.5 across and from 0 to 32/128 = 0.25 up.
    // Each call makes a new sprite and texture, so a test can alter its own.
    std::shared_ptr<engine::Sprite> AtlasSprite() {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = 256;
        texture->height = 128;
        texture->rgba.assign(256 * 128 * 4, 255);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = texture;
        sprite->rect = {64, 0, 64, 32};
        return sprite;
    }
};

// One fill setting and the part it should leave. The origin number is read according to the
// method: in the table 1 is the right side for a horizontal fill and the top for a vertical one,
// while a radial fill starts at the top with 2 and at the bottom with 0.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    engine::Rect bounds;  // local units; the rectangle spans -50..50
};

class ImageFills : public ImageTest, public testing::WithParamInterface<FillCase> {};

TEST_P(ImageFills, CoverTheFilledPart) {
    image.SetType(ImageType::Filled);
    image.SetFillMethod(GetParam().method);
    image.SetFillOrigin(GetParam().origin);
    image.SetFillAmount(GetParam().amount);
    const UiMesh mesh = image.BuildMesh();
    // The area is needed besides the bounds: an eighth and a quarter of a radial fill both have
    // the bounds 0..50 by 0..50, and only their areas, 1250 and 2500, tell them apart.
    EXPECT_NEAR(MeshArea(mesh), 100 * 100 * GetParam().amount, 1e-2);
    const engine::Rect bounds = Bounds(mesh, false);
    EXPECT_NEAR(bounds.x, GetParam().bounds.x, 1e-3);
    EXPECT_NEAR(bounds.y, GetParam().bounds.y, 1e-3);
    EXPECT_NEAR(bounds.width, GetParam().bounds.width, 1e-3);
    EXPECT_NEAR(bounds.height, GetParam().bounds.height, 1e-3);
}

// Radial cases turn clockwise about the centre. An eighth from the top sweeps 45 degrees, from (0,
// 50) to the corner (50, 50), which leaves a triangle of 50 x 50 / 2 = 1250 units, or 0.125 of
// 10000. Half from the bottom covers the left side, hence x from -50 to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageFills,
    testing::Values(FillCase{"HalfFromTheLeft", FillMethod::Horizontal, 0, 0.5f, {-50, -50, 50, 100}},
                    FillCase{"QuarterFromTheRight", FillMethod::Horizontal, 1, 0.25f, {25, -50, 25, 100}},
                    FillCase{"QuarterFromTheTop", FillMethod::Vertical, 1, 0.25f, {-50, 25, 100, 25}},
                    FillCase{"RadialEighthFromTheTop", FillMethod::Radial360, 2, 0.125f, {0, 0, 50, 50}},
                    FillCase{"RadialQuarterFromTheTop", FillMethod::Radial360, 2, 0.25f, {0, 0, 50, 50}},
                    FillCase{"RadialHalfFromTheBottom", FillMethod::Radial360, 0, 0.5f, {-50, -50, 50, 100}},
                    FillCase{"RadialThreeQuarters", FillMethod::Radial360, 2, 0.75f, {-50, -50, 100, 100}},
                    FillCase{"Full", FillMethod::Radial360, 2, 1, {-50, -50, 100, 100}}),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(ImageTest, AnEmptyFillDrawsNothingAndAmountsAreClamped) {
    image.SetType(ImageType::Filled);
    image.SetFillAmount(-3);
    // The amount -3 counts as 0, and a fill of 0 has to give an empty mesh rather than triangles
    // without area.
    EXPECT_TRUE(image.BuildMesh().Empty());
    // NaN compares false with both limits, so an ordinary clamp could let it through; the setter
    // has to turn it into 0.
    image.SetFillAmount(std::nanf(""));
    EXPECT_EQ(image.FillAmount(), 0);
    image.SetFillAmount(7);
    EXPECT_EQ(image.FillAmount(), 1);
}

TEST_F(ImageTest, TextureCoordinatesAddressTheSpriteInItsAtlas) {
    image.SetSprite(AtlasSprite());
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.5f);
    // Half of the sprite's 64 pixels is 32, and 32/256 = 0.125 of the atlas. The fill cuts the
    // coordinates along with the shape; if it did not, the whole sprite would be squeezed into the
    // half.
    const engine::Rect uv = Bounds(image.BuildMesh(), true);
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.width, 0.125f);
    EXPECT_FLOAT_EQ(uv.y, 0);
    EXPECT_FLOAT_EQ(uv.height, 0.25f);
}

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsAtTheReferenceDensity) {
    auto sprite = AtlasSprite();
    image.SetSprite(sprite);
    image.SetNativeSize();
    EXPECT_EQ(rect.Size(), (engine::Vector2{64, 32}));
    // The density is changed on the sprite the image already holds, and the next SetNativeSize
    // call takes it into account: at 200 pixels per unit, 64 x 32 pixels come out as 32 x 16.
    sprite->pixelsPerUnit = 200;
    image.SetNativeSize();
    EXPECT_EQ(rect.Size(), (engine::Vector2{32, 16}));
}

struct TileCase {
    const char* name;
    engine::Vector2 size;     // of the rectangle
    std::size_t quads;
    engine::Rect lastUv;      // of the last (top-right) tile, within the sprite's uv rectangle
};

class ImageTiles : public ImageTest, public testing::WithParamInterface<TileCase> {};

TEST_P(ImageTiles, RepeatTheSpriteAtItsNativeSizeAndCutTheLastRowAndColumn) {
    image.SetSprite(AtlasSprite());  // 64 x 32 pixels: uv 0.25..0.5 by 0..0.25
    image.SetType(ImageType::Tiled);
    rect.SetSizeDelta(GetParam().size);
    const UiMesh mesh = image.BuildMesh();
    // Tiles share no vertices, as neighbours need different texture coordinates at the same
    // corner; so the count is four for each tile.
    ASSERT_EQ(mesh.vertices.size(), GetParam().quads * 4);
    EXPECT_NEAR(MeshArea(mesh), GetParam().size.x * GetParam().size.y, 1e-2);
    // Relies on the top-right tile being written last: its four vertices are lifted out as a quad
    // of their own, to be measured alone.
    const UiMesh last{{mesh.vertices.end() - 4, mesh.vertices.end()}, {0, 1, 2, 2, 3, 0}};
    const engine::Rect uv = Bounds(last, true);
    EXPECT_FLOAT_EQ(uv.x, GetParam().lastUv.x);
    EXPECT_FLOAT_EQ(uv.y, GetParam().lastUv.y);
    EXPECT_FLOAT_EQ(uv.width, GetParam().lastUv.width);
    EXPECT_FLOAT_EQ(uv.height, GetParam().lastUv.height);
    EXPECT_EQ(Bounds(mesh, false), (engine::Rect{-GetParam().size.x / 2, -GetParam().size.y / 2, GetParam().size.x, GetParam().size.y}));
}

// For 160 x 48, 160/64 = 2.5 needs three columns and 48/32 = 1.5 needs two rows, so six quads. The
// last tile shows half the sprite each way, 0.125 of the atlas instead of 0.25. At 16 x 8 a single
// tile shows a quarter each way, 0.0625.
INSTANTIATE_TEST_SUITE_P(
    Table, ImageTiles,
    testing::Values(TileCase{"Whole", {128, 64}, 4, {0.25f, 0, 0.25f, 0.25f}},
                    TileCase{"CutColumnAndRow", {160, 48}, 6, {0.25f, 0, 0.125f, 0.125f}},
                    TileCase{"SmallerThanOneTile", {16, 8}, 1, {0.25f, 0, 0.0625f, 0.0625f}}),
    [](const testing::TestParamInfo<TileCase>& info) { return std::string(info.param.name); });

TEST_F(ImageTest, ATiledImageWithoutASpriteIsOneRectangleAndTinyTilesGrowToABoundedCount) {
    image.SetType(ImageType::Tiled);
    EXPECT_EQ(image.BuildMesh().vertices.size(), 4u);
    auto sprite = AtlasSprite();
    // At one pixel a tile, 4000 x 3000 would take twelve million quads. The mesh must stay within
    // 4096 and still cover the full area, so the tiles have to grow.
    sprite->rect = {0, 0, 1, 1};
    image.SetSprite(sprite);
    rect.SetSizeDelta({4000, 3000});
    const UiMesh mesh = image.BuildMesh();
    EXPECT_LE(mesh.vertices.size(), 4u * 4096);
    // The tolerance is relative, 1200 units out of 12 million, because summing thousands of float
    // areas loses the last digits.
    EXPECT_NEAR(MeshArea(mesh), 4000.0f * 3000, 4000.0f * 3000 * 1e-4);
}

TEST_F(ImageTest, TheTiledTypeIsReadFromItsNumberAndUnknownNumbersAreSimple) {
    const engine::NodeTargets nodes;
    const engine::AssetTargets assets;
    auto read = [&](int number) {
        const nlohmann::json fields{{"type", number}};
        image.ReadFields(engine::JsonFieldReader(fields, nodes, assets));
    };
    // The order matters: the unknown number 4 is read while the type is Filled, so the last check
    // shows that it resets the type to Simple and does not leave the earlier one standing.
    read(3);
    EXPECT_EQ(image.Type(), ImageType::Tiled);
    read(2);
    EXPECT_EQ(image.Type(), ImageType::Filled);
    read(4);
    EXPECT_EQ(image.Type(), ImageType::Simple);
}

/// An image drawing a shape of its own: one triangle whose corners are coloured.
class TriangleImage : public engine::Image {
protected:
    void OnPopulateMesh(UiMesh& mesh) const override {
        mesh.vertices = {{{0, 0}, {0, 0}, {}, {1, 0, 0, 1}}, {{0, 10}, {0, 1}, {}, {0, 1, 0, 1}}, {{10, 0}, {1, 0}, {}, {0, 0, 1, 1}}};
        mesh.indices = {0, 1, 2};
    }
};

/// Records its turn and moves every vertex right by its step.
class ShiftModifier : public engine::MeshModifier {
public:
    // The log is held by reference, so it must stay alive for as long as meshes are built with
    // this modifier.
    ShiftModifier(std::vector<std::string>& log, std::string name, float step) : log_(log), name_(std::move(name)), step_(step) {}
    void ModifyMesh(UiMesh& mesh) override {
        log_.push_back(name_);
        for (auto& vertex : mesh.vertices) vertex.position.x += step_;
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    float step_;
};

TEST_F(ImageTest, ADerivedImageSuppliesItsMeshAndTheEnabledModifiersEditItInComponentOrder) {
    auto& node = testing_support::MakeRect(canvas, "Triangle", {100, 100}).GetObject();
    auto& triangle = node.AddComponent<TriangleImage>();
    std::vector<std::string> log;
    node.AddComponent<ShiftModifier>(log, "first", 1.0f);
    node.AddComponent<ShiftModifier>(log, "off", 100.0f).SetEnabled(false);
    node.AddComponent<ShiftModifier>(log, "second", 2.0f);
    const UiMesh mesh = triangle.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The third corner starts at x = 10 and gets 1 and then 2. Had the disabled modifier run, it
    // would be at 113.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 13);
    EXPECT_EQ(mesh.vertices[1].color, (engine::Color{0, 1, 0, 1}));
    triangle.BuildMesh();
    EXPECT_EQ(log.size(), 4u) << "the mesh is built anew each time";
}

TEST_F(ImageTest, RawImagesAndPlainQuadsGoThroughTheModifiersWithWhiteCornersAndAnEmptySecondSet) {
    auto& node = testing_support::MakeRect(canvas, "Raw", {20, 10}).GetObject();
    auto& raw = node.AddComponent<engine::RawImage>();
    std::vector<std::string> log;
    node.AddComponent<ShiftModifier>(log, "raw", 5.0f);
    const UiMesh mesh = raw.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_EQ(log, (std::vector<std::string>{"raw"}));
    // The rectangle is 20 wide about its centre, so the left edge lies at -10 and the shift of 5
    // brings it to -5.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -5);
    for (const auto& vertex : mesh.vertices) {
        EXPECT_EQ(vertex.color, engine::Color::White());
        EXPECT_EQ(vertex.uv1, (engine::Vector2{0, 0}));
    }
}

struct AspectCase {
    const char* name;
    engine::Vector2 size;   // of the rectangle
    engine::Vector2 pivot;
    engine::Rect drawn;     // local units
};

class ImagePreservingAspect : public ImageTest, public testing::WithParamInterface<AspectCase> {};

TEST_P(ImagePreservingAspect, DrawsTheSpriteAsLargeAsFitsPlacedByThePivot) {
    image.SetSprite(AtlasSprite());  // 64 x 32
    image.SetPreserveAspect(true);
    rect.SetSizeWithCurrentAnchors(0, GetParam().size.x);
    rect.SetSizeWithCurrentAnchors(1, GetParam().size.y);
    // The drawn boxes are in units measured from the pivot, so moving the pivot moves the numbers
    // as well as the place of the sprite within the rectangle.
    rect.SetPivot(GetParam().pivot);
    const engine::Rect bounds = Bounds(image.BuildMesh(), false);
    EXPECT_NEAR(bounds.x, GetParam().drawn.x, 1e-3);
    EXPECT_NEAR(bounds.y, GetParam().drawn.y, 1e-3);
    EXPECT_NEAR(bounds.width, GetParam().drawn.width, 1e-3);
    EXPECT_NEAR(bounds.height, GetParam().drawn.height, 1e-3);
}

// The sprite is 2:1. In 100 x 100 the width is the limit and it is drawn 100 x 50; with the pivot
// at the bottom, y runs from 0 to 50. In 400 x 100 the height is the limit and it is drawn 200 x
// 100; with the pivot at the left, x starts at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, ImagePreservingAspect,
    testing::Values(AspectCase{"SquareRectangleCentred", {100, 100}, {0.5f, 0.5f}, {-50, -25, 100, 50}},
                    AspectCase{"TallRectangleFromTheBottom", {100, 100}, {0.5f, 0}, {-50, 0, 100, 50}},
                    AspectCase{"WideRectangleCentred", {400, 100}, {0.5f, 0.5f}, {-100, -50, 200, 100}},
                    AspectCase{"WideRectangleFromTheLeft", {400, 100}, {0, 0.5f}, {0, -50, 200, 100}}),
    [](const testing::TestParamInfo<AspectCase>& info) { return std::string(info.param.name); });

TEST_F(ImageTest, WithoutASpriteTheWholeRectangleIsDrawnAndTheSettingIsSerialised) {
    image.SetPreserveAspect(true);
    EXPECT_EQ(Bounds(image.BuildMesh(), false).width, 100);
    // Copying skips components whose type is not registered, so without this call the copy would
    // have no Image to ask.
    engine::RegisterEngineComponents(test.runtime.Registry());
    engine::Object& copy = engine::Instantiate(rect.GetObject(), &canvas);
    EXPECT_TRUE(copy.GetComponent<engine::Image>()->PreserveAspect());
}

}  // namespace
