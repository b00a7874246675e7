/*
 * Draws small scenes through SdlRenderer without a visible window, captures the result as an RGBA
 * Texture and checks chosen pixels, regions and saved pictures. Most tests share a fixture whose
 * Draw steps a runtime, renders it and captures the frame; tests about frame skipping or windows
 * build their own runtime around the renderer, so that Step does the drawing. Interface positions
 * count from the canvas centre with y upwards, while pixels are read from the top left: a position
 * (x, y) lands at (160 + x, 120 - y) on the 320 by 240 frame. Parameterised suites cover material
 * colours and reference pictures.
 */
#include "engine/SdlRenderer.h"

#include "engine/CanvasGroup.h"
#include "engine/CanvasMesh.h"
#include "engine/Clock.h"
#include "engine/FileBytes.h"
#include "engine/FramePhase.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Material.h"
#include "engine/MaterialTint.h"
#include "engine/MeshRenderer.h"
#include "engine/PictureBlit.h"
#include "engine/PngDecoder.h"
#include "engine/PostRenderStep.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "engine/TextLayout.h"
#include "engine/UiMesh.h"
#include "support/BundleFixtures.h"
#include "support/SampleScreens.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include "engine/CanvasMesh.h"
#include "engine/Material.h"
#include "engine/UiMesh.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using engine::Texture;
using testing_support::MakeCanvas;
using testing_support::MakeRect;

// Many pixel coordinates below are worked out by hand from this size, with its centre at (160,
// 120), so changing it means reworking them.
constexpr int Width = 320, Height = 240;

// Channels are held as int so that tests can add and compare them without the limits of a byte.
struct Pixel {
    int r, g, b, a;
};

// Rows are stored top first with four bytes a pixel. On a 320 wide frame, (160, 80) starts at (80
// * 320 + 160) * 4 = 103040. There is no bounds check, so callers must keep x and y inside the
// frame.
Pixel At(const Texture& frame, int x, int yFromTop) {
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * frame.width + x) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2], frame.rgba[i + 3]};
}

// The right and bottom bounds are exclusive, and the defaults fit only a frame of Width by Height.
// Alpha is ignored: an opaque black pixel counts as empty, while one with a single lit channel
// counts once.
int CountNonBlack(const Texture& frame, int left = 0, int top = 0, int right = Width, int bottom = Height) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Pixel p = At(frame, x, y);
            if (p.r + p.g + p.b > 0) ++count;
        }
    return count;
}

// Member order matters here: the canvas is built in test.runtime, so test must come first, and
// destruction runs in reverse, so the renderer goes before the runtime.
struct SdlRendererTest : testing::Test {
    testing_support::TestRuntime test;
    std::unique_ptr<engine::SdlRenderer> renderer = Make();
    engine::Object& canvas = MakeCanvas(test.runtime, {Width, Height});

    // A fatal ASSERT cannot be used in a function that returns a value, so a failure is recorded
    // with EXPECT and null is returned. That is why the tests using this renderer start by
    // asserting it, before anything dereferences it.
    static std::unique_ptr<engine::SdlRenderer> Make() {
        auto made = engine::SdlRenderer::Headless(Width, Height);
        EXPECT_TRUE(made.Ok()) << made.Error();
        return made ? std::move(made).Value() : nullptr;
    }
    // Returns the component, not its object, so that a test can go on to set a sprite, material or
    // type. The position is the offset of the image's centre from its parent's.
    engine::Image& AddImage(engine::Object& parent, engine::Vector2 size, engine::Vector2 at, engine::Color color) {
        auto& image = MakeRect(parent, "Image", size, at).GetObject().AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }
    engine::Text& AddText(engine::Object& parent, std::string text) {
        // The box is centred 60 units below the middle, row 180 from the top, so it spans x
        // 10..310 and y 150..210. The text checks below search that region.
        auto& label = MakeRect(parent, "Label", {300, 60}, {0, -60}).GetObject().AddComponent<engine::Text>();
        label.SetFontSize(24);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetText(std::move(text));
        return label;
    }
    // The step comes first so that the runtime has run a frame with the latest changes before they
    // are drawn. The returned Texture is a separate value, so two draws can be compared with each
    // other.
    Texture Draw() {
        test.Step();
        renderer->Render(test.runtime);
        return renderer->Capture();
    }
};

// Covers the basic path from components to pixels to a PNG file. The rich text tag gives one word
// its own colour, so finding green shows that the tag was applied and not drawn as plain letters.
TEST_F(SdlRendererTest, DrawsAnImageAndJapaneseTextIntoAPngOfTheRequestedSize) {
    ASSERT_TRUE(renderer);
    AddImage(canvas, {100, 50}, {0, 40}, {1, 0, 0, 1});  // x 110..210, y from top 55..105
    AddText(canvas, "日本語の<color=#00ff00>テキスト</color>");  // y from top 150..210
    const Texture frame = Draw();

    const Pixel centre = At(frame, 160, 80);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    // The image starts at row 55, so the rows above 50 must stay black. This catches a flipped y
    // axis, which would put the label in the upper half.
    EXPECT_EQ(CountNonBlack(frame, 0, 0, Width, 50), 0);
    EXPECT_GT(CountNonBlack(frame, 0, 150, Width, 210), 200);
    // Glyph edges blend with the background, so the search accepts any clearly green pixel in the
    // label's rows and expects no exact value at a fixed place.
    bool green = false;
    for (int y = 150; y < 210; ++y)
        for (int x = 0; x < Width; ++x)
            if (const Pixel p = At(frame, x, y); p.g > 200 && p.r < 50) green = true;
    EXPECT_TRUE(green);

    const std::string path = (std::filesystem::path(testing::TempDir()) / "render_test.png").string();
    ASSERT_TRUE(renderer->SavePng(path).Ok());
    // Reading the file back through SDL_image checks that it is a valid picture and not just that
    // saving reported success.
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, Width);
    EXPECT_EQ(png->h, Height);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

// The group sits on the parent while the image and text are its children, so the test passes only
// if the alpha reaches both kinds of graphic. White content would show clearly if it did not.
TEST_F(SdlRendererTest, ACanvasGroupAtAlphaZeroDrawsNothing) {
    ASSERT_TRUE(renderer);
    auto& panel = MakeRect(canvas, "Panel", {Width, Height});
    AddImage(panel.GetObject(), {100, 50}, {}, engine::Color::White());
    AddText(panel.GetObject(), "見えない");
    panel.GetObject().AddComponent<engine::CanvasGroup>().SetAlpha(0);
    EXPECT_EQ(CountNonBlack(Draw()), 0);
}

TEST_F(SdlRendererTest, AMaskClipsItsChildren) {
    ASSERT_TRUE(renderer);
    auto& mask = MakeRect(canvas, "Mask", {100, 100});  // x 110..210
    mask.GetObject().AddComponent<engine::Mask>();
    // Unclipped, this child would span x 10..310. With the mask only x 110..210 may show, and the
    // checks below leave 5 pixels of margin at each side.
    AddImage(mask.GetObject(), {300, 50}, {}, engine::Color::White());
    const Texture frame = Draw();
    EXPECT_EQ(CountNonBlack(frame, 0, 0, 105, Height), 0);
    EXPECT_EQ(CountNonBlack(frame, 215, 0, Width, Height), 0);
    EXPECT_GT(At(frame, 160, 120).r, 0);
}

// Both images cover the same square. The red one is added last and its canvas is the fixture's,
// created first, so the blue one comes out on top because of its sorting order and not because its
// image was made later.
TEST_F(SdlRendererTest, LaterCanvasesByOrderDrawOnTop) {
    ASSERT_TRUE(renderer);
    auto& top = MakeCanvas(test.runtime, {Width, Height}, "Top");
    top.GetComponent<engine::Canvas>()->SetSortingOrder(5);
    AddImage(top, {50, 50}, {}, {0, 0, 1, 1});
    AddImage(canvas, {50, 50}, {}, {1, 0, 0, 1});
    const Pixel centre = At(Draw(), 160, 120);
    EXPECT_EQ(centre.b, 255);
    EXPECT_EQ(centre.r, 0);
}

// The mesh is sorted between two canvases, orders 0 and 2 around its own 1 if the fixture's canvas
// keeps a lower order than the mesh. The red square overlaps it from below and the blue one from
// above, which makes both borders of the ordering visible.
TEST_F(SdlRendererTest, AMeshRendererDrawsItsTrianglesOverItsTextureInItsSortingOrderAmongTheCanvases) {
    ASSERT_TRUE(renderer);
    auto texture = std::make_shared<Texture>();  // two texels: green left, white right
    texture->width = 2;
    texture->height = 1;
    texture->rgba = {0, 255, 0, 255, 255, 255, 255, 255};
    auto& front = MakeCanvas(test.runtime, {Width, Height}, "Front");
    front.GetComponent<engine::Canvas>()->SetSortingOrder(2);
    AddImage(front, {40, 40}, {60, 0}, {0, 0, 1, 1});  // x 200..240, y from top 100..140, over the mesh
    AddImage(canvas, {40, 40}, {-60, 0}, {1, 0, 0, 1});  // x 80..120, y from top 100..140, under the mesh
    engine::Object& object = test.Create("Mesh");
    object.SetLocalPosition({160, 120, 0});
    // A quarter turn sends local (x, y) to (-y, x). The local corner (-50, 100) therefore lands
    // 100 left of and 50 below the centre, at x 60 and y 170 from the top.
    object.SetLocalEulerZ(90);  // turned: local x runs up the screen
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    mesh.SetSortingOrder(1);
    mesh.SetTexture(texture);
    auto material = std::make_shared<engine::Material>();
    material->SetColor(engine::MaterialTint::ColorProperty, {1, 1, 1, 1});
    // Halving on top of a white multiply colour turns a full channel into 255 * 0.5 = 127.5, read
    // back as 128 in the checks below.
    material->SetColor(engine::MaterialTint::InactiveColorProperty, {0.5f, 0.5f, 0.5f, 1});
    mesh.SetSharedMaterial(material);
    // In local units (x up, y left once turned): bottom half texel 0 (green), top half texel 1
    // (white, tinted by the red vertex colour); 200 long across the screen, 100 high.
    const engine::Color red{1, 0, 0, 1};
    // The u values 0.25 and 0.75 are the middles of the two texels, so each half takes one pure
    // colour and filtering cannot mix green with white.
    mesh.Mesh().AddQuad({engine::UiVertex{{-50, 100}, {0.25f, 0}}, engine::UiVertex{{0, 100}, {0.25f, 1}},
                         engine::UiVertex{{0, -100}, {0.25f, 1}}, engine::UiVertex{{-50, -100}, {0.25f, 0}}});
    mesh.Mesh().AddQuad({engine::UiVertex{{0, 100}, {0.75f, 0}, {}, red}, engine::UiVertex{{50, 100}, {0.75f, 1}, {}, red},
                         engine::UiVertex{{50, -100}, {0.75f, 1}, {}, red}, engine::UiVertex{{0, -100}, {0.75f, 0}, {}, red}});
    const Texture frame = Draw();  // the mesh covers x 60..260, y from top 70..170

    const Pixel lower = At(frame, 160, 150), upper = At(frame, 160, 90);
    EXPECT_EQ((std::array{lower.r, lower.g, lower.b}), (std::array{0, 128, 0})) << "green texel, greyed by half";
    EXPECT_EQ((std::array{upper.r, upper.g, upper.b}), (std::array{128, 0, 0})) << "white texel, red vertex colour";
    // The mesh's upper half is red at 128, while the canvas image beneath is red at 255, so the
    // value tells which of the two is in front.
    EXPECT_EQ(At(frame, 100, 110).r, 128) << "the canvas below is covered";
    EXPECT_EQ(At(frame, 220, 110).b, 255) << "the canvas above covers it";
    EXPECT_EQ(CountNonBlack(frame, 0, 0, Width, 60), 0);

    engine::NullRenderer::Instance().Render(test.runtime);  // draws nothing, and nothing fails
}

/// A quad whose left corners are red and right corners blue.
class TwoColourImage : public engine::Image {
protected:
    // Ignores the rectangle and emits fixed positions about the centre, in the order bottom left,
    // top left, top right, bottom right. They match the 200 by 100 rectangle that the test gives
    // it.
    void OnPopulateMesh(engine::UiMesh& mesh) const override {
        const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
        mesh.AddQuad({engine::UiVertex{{-100, -50}, {0, 0}, {}, red}, engine::UiVertex{{-100, 50}, {0, 1}, {}, red},
                      engine::UiVertex{{100, 50}, {1, 1}, {}, blue}, engine::UiVertex{{100, -50}, {1, 0}, {}, blue}});
    }
};

// The colour runs evenly from red to blue across 200 pixels. At x 65 only about 3 percent of the
// way is covered, so red is near 248 and blue near 7, well within the limits used.
TEST_F(SdlRendererTest, VertexColoursTintTheGraphicsColourAtEachCorner) {
    ASSERT_TRUE(renderer);
    MakeRect(canvas, "Gradient", {200, 100}).GetObject().AddComponent<TwoColourImage>().SetColor({1, 1, 1, 1});
    const Texture frame = Draw();  // x 60..260
    EXPECT_GT(At(frame, 65, 120).r, 200);
    EXPECT_LT(At(frame, 65, 120).b, 50);
    EXPECT_GT(At(frame, 255, 120).b, 200);
    EXPECT_LT(At(frame, 255, 120).r, 50);
}

/// One copy of the frame, scaled by 2 about the middle at full opacity, through the blur pass.
class DoublingStep : public engine::PostRenderStep {
public:
    // Each rate array has one entry, which is what makes it a single copy. The centre is given in
    // fractions of the frame, so 0.5 is the middle whatever its size.
    DoublingStep() {
        material_.SetFloatArray(engine::PictureBlit::ScaleRateProperty, {2});
        material_.SetFloatArray(engine::PictureBlit::AlphaRateProperty, {1});
        material_.SetVector(engine::PictureBlit::CenterProperty, {0.5f, 0.5f, 0, 0});
    }
    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination,
                       engine::Renderer& renderer) override {
        // The pass works from source to destination and gets the material by address. The material
        // is a member so that it lives as long as the step does.
        renderer.Blit(source, destination, &material_, 0);
    }

private:
    engine::Material material_{engine::PictureBlit::PostBlurShader};
};

// Doubling about (160, 120) moves the image's left edge from 110 to 60 and its top from 95 to 70.
// The point x 80 is therefore black before, red with the step, and black again once the step is
// disabled, while x 40 lies outside both sizes.
TEST_F(SdlRendererTest, PostStepsRunOverTheDrawnFrame) {
    ASSERT_TRUE(renderer);
    AddImage(canvas, {100, 50}, {}, {1, 0, 0, 1});  // x 110..210, y from top 95..145
    EXPECT_EQ(At(Draw(), 80, 120).r, 0);
    auto& step = test.runtime.CreateObject("MainCamera").AddComponent<DoublingStep>();
    const Texture doubled = Draw();  // x 60..260, y from top 70..170
    EXPECT_EQ(At(doubled, 80, 120).r, 255);
    EXPECT_EQ(At(doubled, 160, 75).r, 255);
    EXPECT_EQ(At(doubled, 40, 120).r, 0);
    step.SetEnabled(false);
    EXPECT_EQ(At(Draw(), 80, 120).r, 0);
}

/// A rectangle whose four corners share one colour.
class OneColourQuad : public engine::Image {
public:
    // A plain field: assigning it does nothing else, so the test follows each change with a
    // SetColor call before drawing.
    engine::Color corners = engine::Color::White();

protected:
    void OnPopulateMesh(engine::UiMesh& mesh) const override {
        mesh.AddQuad({engine::UiVertex{{-50, -25}, {0, 0}, {}, corners}, engine::UiVertex{{-50, 25}, {0, 1}, {}, corners},
                      engine::UiVertex{{50, 25}, {1, 1}, {}, corners}, engine::UiVertex{{50, -25}, {1, 0}, {}, corners}});
    }
};

// Wraps one row of texels as a sprite covering the whole texture. The caller must pass four bytes
// for each of the width texels, as nothing here checks the length.
std::shared_ptr<engine::Sprite> SpriteOf(int width, std::vector<std::uint8_t> rgba) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = 1;
    texture->rgba = std::move(rgba);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(width), 1};
    return sprite;
}

// The corner colour times the graphic's colour is (0.5, 1, 1, 0.5) * (1, 0.5, 1, 1) = (0.5, 0.5,
// 1, 0.5), the same as the second setup gives with white corners. Both frames must agree byte for
// byte, not just roughly.
TEST_F(SdlRendererTest, CornersOfOneColourTintARectangleAsTheGraphicsColourWould) {
    ASSERT_TRUE(renderer);
    auto& quad = MakeRect(canvas, "Quad", {100, 50}).GetObject().AddComponent<OneColourQuad>();
    quad.SetSprite(SpriteOf(1, {255, 255, 255, 255}));
    quad.corners = {0.5f, 1, 1, 0.5f};
    quad.SetColor({1, 0.5f, 1, 1});
    const Texture cornered = Draw();
    quad.corners = engine::Color::White();
    quad.SetColor({0.5f, 0.5f, 1, 0.5f});
    const Texture plain = Draw();
    // These two checks keep the comparison from passing on two equally wrong frames. At half alpha
    // over black, red should be near 64 and blue near 128.
    EXPECT_LT(At(cornered, 160, 120).r, 100);
    EXPECT_GT(At(cornered, 160, 120).b, 100);
    EXPECT_EQ(cornered.rgba, plain.rgba);
}

// A 96 wide rectangle holds exactly 12 copies of an 8 wide sprite, starting at x 112, 120 and so
// on up to 200. A stretched sprite would show one red half and one blue half instead and fail at
// the early tiles.
TEST_F(SdlRendererTest, ATiledImageRepeatsItsSpriteAcrossItsRectangle) {
    ASSERT_TRUE(renderer);
    engine::Image& image = AddImage(canvas, {96, 20}, {}, engine::Color::White());  // x 112..208
    std::vector<std::uint8_t> redThenBlue;
    // Four texels of red and then four of blue. The blue channel is the complement of the red one,
    // so each texel has exactly one colour channel lit.
    for (const std::uint8_t red : {255, 255, 255, 255, 0, 0, 0, 0})
        redThenBlue.insert(redThenBlue.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
    image.SetSprite(SpriteOf(8, std::move(redThenBlue)));  // 8 x 1 units at its native size
    image.SetType(engine::ImageType::Tiled);
    const Texture frame = Draw();
    for (int tile = 0; tile < 12; ++tile) {
        const int left = 112 + 8 * tile;
        // Offsets 1 and 6 lie inside the red texels 0..3 and the blue texels 4..7, clear of the
        // borders where neighbouring colours meet.
        EXPECT_EQ(At(frame, left + 1, 120).r, 255) << "tile " << tile;
        EXPECT_EQ(At(frame, left + 6, 120).b, 255) << "tile " << tile;
        EXPECT_EQ(At(frame, left + 6, 120).r, 0) << "tile " << tile;
    }
    EXPECT_EQ(CountNonBlack(frame, 0, 0, 110, Height), 0);
    EXPECT_EQ(CountNonBlack(frame, 210, 0, Width, Height), 0);
}

TEST_F(SdlRendererTest, AFrameLeftUndrawnKeepsTheLastPictureAndStillRunsItsRenderPhase) {
    ASSERT_TRUE(renderer);
    engine::ManualClock clock;
    // This runtime is given the renderer, so Step itself draws and no explicit Render call
    // follows. That is needed here, as the test is about which steps draw.
    engine::Runtime runtime(clock, *renderer);
    engine::Image& image = AddImage(MakeCanvas(runtime, {Width, Height}), {100, 50}, {}, {1, 0, 0, 1});
    int renderPhases = 0;
    runtime.AddPhaseHook(engine::FramePhase::Render, [&] { ++renderPhases; });
    // The predicate sees the running runtime, and only the second frame satisfies it. Captures
    // after frames 1 and 3 must then show black and the old red picture.
    renderer->DrawOnlyWhen([](const engine::Runtime& running) { return running.FrameCount() == 2; });
    runtime.Step();
    EXPECT_EQ(At(renderer->Capture(), 160, 120).r, 0) << "frame 1 is not drawn";
    runtime.Step();
    EXPECT_EQ(At(renderer->Capture(), 160, 120).r, 255);
    // The change to blue happens before the undrawn third frame. Red staying in the capture proves
    // that the old picture was kept and not redrawn.
    image.SetColor({0, 0, 1, 1});
    runtime.Step();
    EXPECT_EQ(At(renderer->Capture(), 160, 120).r, 255) << "frame 3 is not drawn";
    // The hook counts all three frames, so skipping the drawing must not skip the phase and the
    // work others hang on it.
    EXPECT_EQ(renderPhases, 3);
}

/// Copies the frame on, counting the frames it ran in.
class CountingStep : public engine::PostRenderStep {
public:
    int runs = 0;
    void OnRenderImage(const engine::RenderTexture& source, engine::RenderTexture& destination,
                       engine::Renderer& renderer) override {
        ++runs;
        // With no material the blit is a plain copy. The step has to write the destination itself,
        // since the final check looks for the picture after it has passed through here.
        renderer.Blit(source, destination, nullptr, 0);
    }
};

// Three frames are stepped and one is drawn, so the step must run exactly once. Running it on a
// skipped frame would process an already finished picture again.
TEST_F(SdlRendererTest, AFrameLeftUndrawnRunsNoPostSteps) {
    ASSERT_TRUE(renderer);
    engine::ManualClock clock;
    engine::Runtime runtime(clock, *renderer);
    AddImage(MakeCanvas(runtime, {Width, Height}), {100, 50}, {}, {1, 0, 0, 1});
    auto& step = runtime.CreateObject("MainCamera").AddComponent<CountingStep>();
    renderer->DrawOnlyWhen([](const engine::Runtime& running) { return running.FrameCount() == 2; });
    for (int frame = 0; frame < 3; ++frame) runtime.Step();
    EXPECT_EQ(step.runs, 1);
    EXPECT_EQ(At(renderer->Capture(), 160, 120).r, 255) << "the drawn frame went through the step";
}

// Both images share one sprite and differ only in position and in the sign of their x scale. Their
// centres are at x 100 and 220, and the probes sit 5 pixels inside each end, far from the change
// of colour in the middle.
TEST_F(SdlRendererTest, AnImageMirroredOnOneAxisShowsItsSpriteMirrored) {
    ASSERT_TRUE(renderer);
    // red, red, blue, blue
    const auto sprite = SpriteOf(4, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    engine::Image& upright = AddImage(canvas, {90, 40}, {-60, 0}, engine::Color::White());
    engine::Image& mirrored = AddImage(canvas, {90, 40}, {60, 0}, engine::Color::White());
    upright.SetSprite(sprite);
    mirrored.SetSprite(sprite);
    mirrored.GetObject().SetLocalScale({-1, 1, 1});
    const Texture frame = Draw();
    // Upright: x 55..145 from red to blue; mirrored: x 175..265 from blue to red.
    EXPECT_EQ(At(frame, 60, 120).r, 255);
    EXPECT_EQ(At(frame, 140, 120).b, 255);
    EXPECT_EQ(At(frame, 180, 120).b, 255);
    EXPECT_EQ(At(frame, 260, 120).r, 255);
    EXPECT_EQ(At(frame, 260, 120).b, 0);
}

// Turned by 90 degrees, the 100 by 20 bar covers x 150..170 and y 70..170. The probes 40 above and
// below the centre are inside it, and those 40 to the left and right would be lit only if the turn
// were ignored.
TEST_F(SdlRendererTest, ATurnedImageIsDrawnTurned) {
    ASSERT_TRUE(renderer);
    AddImage(canvas, {100, 20}, {}, engine::Color::White()).GetObject().SetLocalEulerZ(90);
    const Texture frame = Draw();
    EXPECT_EQ(At(frame, 160, 120 - 40).r, 255);
    EXPECT_EQ(At(frame, 160, 120 + 40).r, 255);
    EXPECT_EQ(At(frame, 160 - 40, 120).r, 0);
    EXPECT_EQ(At(frame, 160 + 40, 120).r, 0);
}

TEST_F(SdlRendererTest, AWindowWithoutAnAcceleratedRendererDrawsInMemory) {
    // SDL's dummy video driver offers windows without a display or a GPU.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    auto window = engine::SdlRenderer::Windowed("test", Width, Height);
    // The hint is cleared before the assertion, so a failed window does not leave the dummy driver
    // chosen for the tests that follow in the same process.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    ASSERT_TRUE(window) << window.Error();
    EXPECT_EQ((*window)->Width(), Width);
    engine::ManualClock clock;
    engine::Runtime runtime(clock, **window);
    AddImage(MakeCanvas(runtime, {Width, Height}), {100, 50}, {}, {0, 1, 0, 1});
    AddText(MakeCanvas(runtime, {Width, Height}, "Labels"), "窓");
    runtime.Step();
    const Texture frame = (*window)->Capture();
    EXPECT_EQ(At(frame, 160, 120).g, 255);
    EXPECT_GT(CountNonBlack(frame, 0, 150, Width, 210), 50) << "the label";
}

/// A material's colour properties, the identities unless a case sets them.
struct MaterialColours {
    engine::Color multiply = engine::Color::White();
    engine::Color inactive = engine::Color::White();
    engine::Color add = engine::Color::Black();
};

// Sets all three properties even when they are identities, so a case can tell a material with
// neutral colours from no material at all.
std::shared_ptr<engine::Material> MakeMaterial(const MaterialColours& colours) {
    auto material = std::make_shared<engine::Material>("UI/Default");
    material->SetColor(engine::MaterialTint::ColorProperty, colours.multiply);
    material->SetColor(engine::MaterialTint::InactiveColorProperty, colours.inactive);
    material->SetColor(engine::MaterialTint::AddiveColorProperty, colours.add);
    return material;
}

enum class Drawing { Sprite, Plain, TurnedSprite };

struct ImageTintCase {
    const char* name;
    // When false, the image keeps no material of its own and the colours below are not used.
    bool material;
    MaterialColours colours;
    engine::Color color;  ///< the image's
    Drawing drawing;
    Pixel expected;  ///< over black
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in
// failures in place of its raw bytes.
void PrintTo(const ImageTintCase& c, std::ostream* out) { *out << c.name; }

// Inheriting from both gives each case the fixture's renderer, canvas and helpers along with
// GetParam.
struct SdlRendererImageTint : SdlRendererTest, testing::WithParamInterface<ImageTintCase> {};

// An unturned sprite goes through the engine's quad drawing, a plain image is one colour, and a turned
// sprite goes through SDL's triangles, where the addition is a second, additive pass.
TEST_P(SdlRendererImageTint, DrawsTheImageInItsMaterialsColours) {
    ASSERT_TRUE(renderer);
    const ImageTintCase& c = GetParam();
    engine::Image& image = AddImage(canvas, {60, 60}, {}, c.color);
    if (c.material) image.SetMaterial(MakeMaterial(c.colours));
    if (c.drawing != Drawing::Plain) image.SetSprite(testing_support::WhiteSprite(2));
    // A square turned by a quarter covers the same pixels, x 130..190, so turned and unturned
    // cases can share the probe point and the empty margin checked below.
    if (c.drawing == Drawing::TurnedSprite) image.GetObject().SetLocalEulerZ(90);
    const Texture frame = Draw();
    const Pixel centre = At(frame, 160, 120);
    // One step of tolerance allows for rounding that differs between the drawing paths. The alpha
    // in the expected pixel is not compared.
    EXPECT_NEAR(centre.r, c.expected.r, 1);
    EXPECT_NEAR(centre.g, c.expected.g, 1);
    EXPECT_NEAR(centre.b, c.expected.b, 1);
    EXPECT_EQ(CountNonBlack(frame, 0, 0, 125, Height), 0) << "the addition lights only what the image covers";
}

constexpr engine::Color Orange{1, 0.6f, 0.2f, 1};
constexpr engine::Color Grey{0.7f, 0.7f, 0.7f, 1};
constexpr engine::Color Highlight{0.25f, 0.25f, 0.25f, 1};
// Half alpha makes the order of operations visible: the added colour must be scaled by alpha
// together with the image's own.
constexpr engine::Color HalfBrown{0.4f, 0.2f, 0, 0.5f};

// GreyedOut gives green 0.6 * 0.7 * 255 = 107. Highlighted gives green (0.6 + 0.25) * 255 = 217,
// with red held at 255. HalfClearHighlighted gives red (0.4 + 0.25) * 0.5 * 255 = 83. An explicit
// {} in a colour's place builds a default Color and bypasses the member's initialiser, so the
// expected values rely on that default acting as white. The case names become test names and must
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Materials, SdlRendererImageTint,
    testing::Values(ImageTintCase{"NoMaterial", false, {}, Orange, Drawing::Sprite, {255, 153, 51, 255}},
                    ImageTintCase{"IdentityProperties", true, {}, Orange, Drawing::Sprite, {255, 153, 51, 255}},
                    ImageTintCase{"Multiplied", true, {{0.5f, 1, 1, 1}}, Orange, Drawing::Sprite, {128, 153, 51, 255}},
                    ImageTintCase{"GreyedOut", true, {{}, Grey}, Orange, Drawing::Sprite, {179, 107, 36, 255}},
                    ImageTintCase{"TutorialGrey", true, {{}, {0.4f, 0.4f, 0.4f, 1}}, Orange, Drawing::Sprite, {102, 61, 20, 255}},
                    ImageTintCase{"Highlighted", true, {{}, {}, Highlight}, Orange, Drawing::Sprite, {255, 217, 115, 255}},
                    ImageTintCase{"HalfClearHighlighted", true, {{}, {}, Highlight}, HalfBrown, Drawing::Sprite, {83, 57, 32, 255}},
                    ImageTintCase{"PlainGreyedOut", true, {{}, Grey}, Orange, Drawing::Plain, {179, 107, 36, 255}},
                    ImageTintCase{"PlainHighlighted", true, {{}, {}, Highlight}, Orange, Drawing::Plain, {255, 217, 115, 255}},
                    ImageTintCase{"TurnedGreyedOut", true, {{}, Grey}, Orange, Drawing::TurnedSprite, {179, 107, 36, 255}},
                    ImageTintCase{"TurnedHighlighted", true, {{}, {}, Highlight}, Orange, Drawing::TurnedSprite, {255, 217, 115, 255}},
                    ImageTintCase{"TurnedHalfClearHighlighted", true, {{}, {}, Highlight}, HalfBrown, Drawing::TurnedSprite,
                                  {83, 57, 32, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LabelTintCase {
    const char* name;
    MaterialColours colours;
    engine::Color color;  ///< the label's
    // The highest value of each channel over the whole label, which the middle of a thick enough
    // stroke reaches.
    Pixel brightest;      ///< over black
};

void PrintTo(const LabelTintCase& c, std::ostream* out) { *out << c.name; }

struct SdlRendererLabelTint : SdlRendererTest, testing::WithParamInterface<LabelTintCase> {};

TEST_P(SdlRendererLabelTint, DrawsTheLabelInItsMaterialsColours) {
    ASSERT_TRUE(renderer);
    const LabelTintCase& c = GetParam();
    engine::Text& label = AddText(canvas, "色付きの文字");  // x 10..310, y from top 150..210
    label.SetColor(c.color);
    label.SetMaterial(MakeMaterial(c.colours));
    const Texture frame = Draw();
    // Glyph edges are only partly covered and their places depend on the font, so the test takes
    // the maximum of each channel over the label's box and does not probe a fixed pixel.
    Pixel brightest{0, 0, 0, 0};
    for (int y = 150; y < 210; ++y)
        for (int x = 10; x < 310; ++x) {
            const Pixel p = At(frame, x, y);
            brightest = {std::max(brightest.r, p.r), std::max(brightest.g, p.g), std::max(brightest.b, p.b), 255};
        }
    EXPECT_NEAR(brightest.r, c.brightest.r, 1);
    EXPECT_NEAR(brightest.g, c.brightest.g, 1);
    EXPECT_NEAR(brightest.b, c.brightest.b, 1);
    EXPECT_GT(CountNonBlack(frame, 10, 150, 310, 210), 200);
    // A point just inside the box but away from the centred text. It would light up if the added
    // colour filled the label's rectangle and not just its glyphs.
    EXPECT_EQ(At(frame, 12, 152).r + At(frame, 12, 152).g + At(frame, 12, 152).b, 0) << "beside the glyphs";
}

// The Highlighted case uses a black label on a black frame, so all its light comes from the
// addition: 0.25 * 255 = 64 in each channel.
INSTANTIATE_TEST_SUITE_P(Materials, SdlRendererLabelTint,
                         testing::Values(LabelTintCase{"Multiplied", {{0, 1, 0.5f, 1}}, engine::Color::White(), {0, 255, 128, 255}},
                                         LabelTintCase{"GreyedOut", {{}, Grey}, engine::Color::White(), {179, 179, 179, 255}},
                                         LabelTintCase{"Highlighted", {{}, {}, Highlight}, engine::Color::Black(), {64, 64, 64, 255}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One reference picture and the scene that must reproduce it: the sample title alone, or the same
// title with the registration popup added over it.
struct SamplePicture {
    const char* reference;  ///< below tests/engine/fixtures
    bool popup;
};

void PrintTo(const SamplePicture& picture, std::ostream* out) { *out << picture.reference; }

// Does not build on SdlRendererTest, because these pictures need their own 1280 by 720 renderer
// and a runtime holding only the sample screen.
struct SampleScreenPicture : testing::TestWithParam<SamplePicture> {};

// The references were drawn by the renderer that drew every quad as triangles and every glyph apart.
TEST_P(SampleScreenPicture, MatchesItsReferenceWithinASmallTolerance) {
    // The sample bundles are found through the environment. Without the variable the test is
    // skipped, so a direct run of the test program does not fail for want of them.
    const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
    if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    auto made = engine::SdlRenderer::Headless(1280, 720);
    ASSERT_TRUE(made) << made.Error();
    testing_support::TestRuntime test;
    ASSERT_TRUE(testing_support::BuildSampleTitle(test.runtime, bundles));
    if (GetParam().popup) {
        ASSERT_TRUE(testing_support::AddSampleRegistrationPopup(test.runtime, bundles));
    }
    (*made)->Render(test.runtime);
    const Texture drawn = (*made)->Capture();

    const auto reference = testing_support::FixtureFolder(GetParam().reference);
    // Uses the reference's file name but in the temporary folder, so saving a drawn picture cannot
    // overwrite the reference.
    const auto written = std::filesystem::path(testing::TempDir()) / reference.filename();
    auto bytes = engine::ReadFileBytes(reference);
    // A missing file and an undecodable one end up in the same failed result. Either way the drawn
    // picture is saved before the test fails, so that it can be looked at.
    auto decoded = bytes ? engine::DecodePng(*bytes) : engine::Fail("no reference");
    if (!decoded) {
        ASSERT_TRUE((*made)->SavePng(written.string()).Ok());
        FAIL() << reference << ": " << decoded.Error() << "; the drawn picture is in " << written;
    }
    const Texture& expected = **decoded;
    // The loop below indexes both pictures by the drawn one's byte count, so the sizes have to
    // agree before it starts.
    ASSERT_EQ(expected.width, drawn.width);
    ASSERT_EQ(expected.height, drawn.height);
    // The allowance applies to each channel, alpha included: 100 against 102 passes, 100 against
    // 103 is counted. The count is of channels, so one wrong pixel can add up to four.
    constexpr int Tolerance = 2;
    int worst = 0;
    std::size_t over = 0;
    for (std::size_t i = 0; i < drawn.rgba.size(); ++i) {
        const int difference = std::abs(int{drawn.rgba[i]} - int{expected.rgba[i]});
        worst = std::max(worst, difference);
        if (difference > Tolerance) ++over;
    }
    if (over > 0) {
        ASSERT_TRUE((*made)->SavePng(written.string()).Ok());
    }
    EXPECT_EQ(over, 0u) << "channels off by more than " << Tolerance << " (worst " << worst << "); drawn: " << written;
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleScreenPicture,
                         testing::Values(SamplePicture{"SampleTitle.png", false}, SamplePicture{"SamplePopup.png", true}),
                         [](const auto& info) { return info.param.popup ? "RegistrationPopup" : "Title"; });

// Compares the layout's advances with those SDL_ttf reports for the default font at size 40, over
// Latin, kana, kanji, punctuation and symbols. Should they differ, the widths used to lay text out
// would no longer fit the glyphs drawn.
TEST(DefaultFont, CellsMatchTheLayoutAdvances) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(engine::SdlRenderer::DefaultFontPath, 40);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (char32_t c : std::u32string(U"Aa1!あア漢。「〜…★×ＡΩ¥£—")) {
        int minX, maxX, minY, maxY, advance;
        // Only the advance is used; the other outputs are there because the call fills them in. A
        // character without metrics in the font ends the test here.
        ASSERT_EQ(TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance), 0);
        EXPECT_EQ(advance, engine::TextLayout::Advance(c, 40)) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    // The font must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace

namespace {

// Three 60 wide quads lie side by side at x 70..130, 130..190 and 190..250, with u rising from 0
// to 1 along the strip. The rectangle is only 10 by 10, so the test also shows that the mesh is
// not cut to it.
TEST_F(SdlRendererTest, ACanvasMeshDrawsOnlyTheQuadsItsMaterialRevealsAtItsAlpha) {
    ASSERT_TRUE(renderer);
    auto& mesh = MakeRect(canvas, "Arc", {10, 10}).GetObject().AddComponent<engine::CanvasMesh>();
    engine::UiMesh strip;
    for (int q = 0; q < 3; ++q) {
        const float x0 = -90.0f + 60 * q, x1 = x0 + 60;
        const float u0 = q / 3.0f, u1 = (q + 1) / 3.0f;
        // Drawn as (0, 1, 2) and (0, 2, 3), as a ribbon is: no screen-aligned rectangle.
        strip.vertices.push_back({{x0, -20}, {u0, 0}});
        strip.vertices.push_back({{x1, -20}, {u1, 0}});
        strip.vertices.push_back({{x1, 20}, {u1, 1}});
        strip.vertices.push_back({{x0, 20}, {u0, 1}});
        // Each quad adds four vertices, so its indices start at q * 4: the second one uses 4, 5, 6
        // and 4, 6, 7.
        for (int index : {0, 1, 2, 0, 2, 3}) strip.indices.push_back(q * 4 + index);
    }
    mesh.SetMesh(strip);
    auto material = std::make_shared<engine::Material>("Map/Arch");
    // Just above the first quad's end at u 1/3. Even if the cut fell inside the second quad it
    // would reach only about x 131, so the check from x 135 onwards holds either way.
    material->SetFloat(engine::CanvasMesh::RateProperty, 0.34f);
    material->SetFloat(engine::CanvasMesh::AlphaProperty, 0.5f);
    mesh.SetMaterial(material);
    const Texture frame = Draw();  // x 70..250 on the screen, y 100..140
    // The region inspected has 50 * 30 = 1500 pixels, so more than 1000 means that the quad is
    // filled and not merely outlined or half missing.
    EXPECT_GT(CountNonBlack(frame, 75, 105, 125, 135), 1000) << "the first quad";
    EXPECT_EQ(CountNonBlack(frame, 135, 100, 250, 140), 0) << "the unrevealed quads";
    EXPECT_NEAR(At(frame, 100, 120).r, 128, 3) << "half alpha over black";
}


// The quad drawing takes the unturned raw image and SDL's triangles the turned one: turned by 30 degrees
// it shows the same tiles along its slant.
TEST_F(SdlRendererTest, ARepeatingRawImageTilesItsTextureAlikeThroughTheQuadDrawingAndTheTriangles) {
    ASSERT_TRUE(renderer);
    auto texture = std::make_shared<Texture>();
    texture->width = 8;
    texture->height = 1;
    for (const std::uint8_t red : {255, 255, 255, 255, 0, 0, 0, 0})
        texture->rgba.insert(texture->rgba.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
    auto& raw = MakeRect(canvas, "Line", {80, 20}).GetObject().AddComponent<engine::RawImage>();  // x 120..200
    raw.SetTexture(texture);
    raw.SetWrapMode(engine::TextureWrapMode::Repeat);
    // The rectangle starts at u -0.25 and is 2 wide, so u = -0.25 + 2 * (x - 120) / 80. At x 140
    // that is 0.25, a red texel; at x 180 it is 1.25, which wraps to the same 0.25.
    raw.SetUvRect({-0.25f, 0, 2, 1});
    const Texture straight = Draw();
    raw.GetObject().SetLocalEulerZ(30);
    const Texture turned = Draw();
    // u -0.25..1.75 over 80 pixels: blue, red, blue, red, blue, cut at x 130 and 170 where a copy ends.
    struct Band {
        int x;
        bool red;
    };
    for (const Band band : {Band{125, false}, Band{140, true}, Band{160, false}, Band{180, true}, Band{197, false}}) {
        EXPECT_EQ(At(straight, band.x, 120).r, band.red ? 255 : 0) << "x " << band.x;
        EXPECT_EQ(At(straight, band.x, 120).b, band.red ? 0 : 255) << "x " << band.x;
    }
    // Neighbouring pixels on either side of u 0 must have pure colours, which rules out a gap, an
    // overlap or blending where two copies meet.
    EXPECT_EQ(At(straight, 129, 120).b, 255) << "the end of the first copy";
    EXPECT_EQ(At(straight, 130, 120).r, 255) << "the start of the second copy";
    // Turned, the point x along the line is at (160 + lx cos 30, 120 - lx sin 30) from the top, lx = x - 160.
    const auto alongTurned = [&](int x) {
        // The row is found by subtracting, since rows count downwards. For x 180, lx is 20 and the
        // point read is (177, 110).
        const double lx = x - 160, turn = 30 * 3.14159265358979 / 180;
        return At(turned, static_cast<int>(std::lround(160 + lx * std::cos(turn))),
                  static_cast<int>(std::lround(120 - lx * std::sin(turn))));
    };
    for (const Band band : {Band{125, false}, Band{140, true}, Band{160, false}, Band{180, true}, Band{197, false}}) {
        EXPECT_EQ(alongTurned(band.x).r, band.red ? 255 : 0) << "x " << band.x;
        EXPECT_EQ(alongTurned(band.x).b, band.red ? 0 : 255) << "x " << band.x;
    }
    EXPECT_EQ(CountNonBlack(straight, 0, 0, 118, Height), 0);
    EXPECT_EQ(CountNonBlack(straight, 202, 0, Width, Height), 0);
    // At x 185 u is 1.375. Repeating would wrap it to 0.375, a red texel, so blue there shows that
    // the wrap mode really changed.
    raw.SetWrapMode(engine::TextureWrapMode::Clamp);
    raw.GetObject().SetLocalEulerZ(0);
    const Texture clamped = Draw();
    EXPECT_EQ(At(clamped, 185, 120).b, 255) << "past the texture's edge the last texel stays";
}

}  // namespace
