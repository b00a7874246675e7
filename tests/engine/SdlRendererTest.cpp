#include "engine/SdlRenderer.h"

#include "engine/CanvasGroup.h"
#include "engine/Clock.h"
#include "engine/FramePhase.h"
#include "engine/Image.h"
#include "engine/FileBytes.h"
#include "engine/Mask.h"
#include "engine/PngDecoder.h"
#include "engine/Text.h"
#include "engine/TextLayout.h"
#include "support/BundleFixtures.h"
#include "support/SampleScreens.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using engine::Texture;
using testing_support::MakeCanvas;
using testing_support::MakeRect;

constexpr int Width = 320, Height = 240;

struct Pixel {
    int r, g, b, a;
};

Pixel At(const Texture& frame, int x, int yFromTop) {
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * frame.width + x) * 4;
    return {frame.rgba[i], frame.rgba[i + 1], frame.rgba[i + 2], frame.rgba[i + 3]};
}

int CountNonBlack(const Texture& frame, int left = 0, int top = 0, int right = Width, int bottom = Height) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const Pixel p = At(frame, x, y);
            if (p.r + p.g + p.b > 0) ++count;
        }
    return count;
}

struct SdlRendererTest : testing::Test {
    testing_support::TestRuntime test;
    std::unique_ptr<engine::SdlRenderer> renderer = Make();
    engine::Object& canvas = MakeCanvas(test.runtime, {Width, Height});

    static std::unique_ptr<engine::SdlRenderer> Make() {
        auto made = engine::SdlRenderer::Headless(Width, Height);
        EXPECT_TRUE(made.Ok()) << made.Error();
        return made ? std::move(made).Value() : nullptr;
    }
    engine::Image& AddImage(engine::Object& parent, engine::Vector2 size, engine::Vector2 at, engine::Color color) {
        auto& image = MakeRect(parent, "Image", size, at).GetObject().AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }
    engine::Text& AddText(engine::Object& parent, std::string text) {
        auto& label = MakeRect(parent, "Label", {300, 60}, {0, -60}).GetObject().AddComponent<engine::Text>();
        label.SetFontSize(24);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetText(std::move(text));
        return label;
    }
    Texture Draw() {
        test.Step();
        renderer->Render(test.runtime);
        return renderer->Capture();
    }
};

TEST_F(SdlRendererTest, DrawsAnImageAndJapaneseTextIntoAPngOfTheRequestedSize) {
    ASSERT_TRUE(renderer);
    AddImage(canvas, {100, 50}, {0, 40}, {1, 0, 0, 1});  // x 110..210, y from top 55..105
    AddText(canvas, "日本語の<color=#00ff00>テキスト</color>");  // y from top 150..210
    const Texture frame = Draw();

    const Pixel centre = At(frame, 160, 80);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(CountNonBlack(frame, 0, 0, Width, 50), 0);
    EXPECT_GT(CountNonBlack(frame, 0, 150, Width, 210), 200);
    bool green = false;
    for (int y = 150; y < 210; ++y)
        for (int x = 0; x < Width; ++x)
            if (const Pixel p = At(frame, x, y); p.g > 200 && p.r < 50) green = true;
    EXPECT_TRUE(green);

    const std::string path = (std::filesystem::path(testing::TempDir()) / "render_test.png").string();
    ASSERT_TRUE(renderer->SavePng(path).Ok());
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, Width);
    EXPECT_EQ(png->h, Height);
    SDL_FreeSurface(png);
    std::filesystem::remove(path);
}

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
    AddImage(mask.GetObject(), {300, 50}, {}, engine::Color::White());
    const Texture frame = Draw();
    EXPECT_EQ(CountNonBlack(frame, 0, 0, 105, Height), 0);
    EXPECT_EQ(CountNonBlack(frame, 215, 0, Width, Height), 0);
    EXPECT_GT(At(frame, 160, 120).r, 0);
}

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

TEST_F(SdlRendererTest, AFrameLeftUndrawnKeepsTheLastPictureAndStillRunsItsRenderPhase) {
    ASSERT_TRUE(renderer);
    engine::ManualClock clock;
    engine::Runtime runtime(clock, *renderer);
    engine::Image& image = AddImage(MakeCanvas(runtime, {Width, Height}), {100, 50}, {}, {1, 0, 0, 1});
    int renderPhases = 0;
    runtime.AddPhaseHook(engine::FramePhase::Render, [&] { ++renderPhases; });
    renderer->DrawOnlyWhen([](const engine::Runtime& running) { return running.FrameCount() == 2; });
    runtime.Step();
    EXPECT_EQ(At(renderer->Capture(), 160, 120).r, 0) << "frame 1 is not drawn";
    runtime.Step();
    EXPECT_EQ(At(renderer->Capture(), 160, 120).r, 255);
    image.SetColor({0, 0, 1, 1});
    runtime.Step();
    EXPECT_EQ(At(renderer->Capture(), 160, 120).r, 255) << "frame 3 is not drawn";
    EXPECT_EQ(renderPhases, 3);
}

TEST_F(SdlRendererTest, AnImageMirroredOnOneAxisShowsItsSpriteMirrored) {
    ASSERT_TRUE(renderer);
    auto texture = std::make_shared<Texture>();
    texture->width = 4;
    texture->height = 1;
    texture->rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};  // red, red, blue, blue
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 4, 1};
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

struct SamplePicture {
    const char* reference;  ///< below tests/engine/fixtures
    bool popup;
};

void PrintTo(const SamplePicture& picture, std::ostream* out) { *out << picture.reference; }

struct SampleScreenPicture : testing::TestWithParam<SamplePicture> {};

// The references were drawn by the renderer that drew every quad as triangles and every glyph apart.
TEST_P(SampleScreenPicture, MatchesItsReferenceWithinASmallTolerance) {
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
    const auto written = std::filesystem::path(testing::TempDir()) / reference.filename();
    auto bytes = engine::ReadFileBytes(reference);
    auto decoded = bytes ? engine::DecodePng(*bytes) : engine::Fail("no reference");
    if (!decoded) {
        ASSERT_TRUE((*made)->SavePng(written.string()).Ok());
        FAIL() << reference << ": " << decoded.Error() << "; the drawn picture is in " << written;
    }
    const Texture& expected = **decoded;
    ASSERT_EQ(expected.width, drawn.width);
    ASSERT_EQ(expected.height, drawn.height);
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

TEST(DefaultFont, CellsMatchTheLayoutAdvances) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(engine::SdlRenderer::DefaultFontPath, 40);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (char32_t c : std::u32string(U"Aa1!あア漢。「〜…★×ＡΩ")) {
        int minX, maxX, minY, maxY, advance;
        ASSERT_EQ(TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance), 0);
        EXPECT_EQ(advance, engine::TextLayout::Advance(c, 40)) << "U+" << std::hex << static_cast<std::uint32_t>(c);
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
