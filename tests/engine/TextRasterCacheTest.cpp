/*
 * Checks the cache that turns labels into pictures with SDL_ttf. RasterFor returns a picture, its
 * frame position and a tint, and the tests compare picture pointers to tell a reused picture from
 * a new one. EndFrame closes a frame and drops the pictures that were not asked for during it, so
 * the number of calls between requests matters. The fixture starts SDL_ttf for each test and shuts
 * it down after the cache is gone.
 */
#include "engine/TextRasterCache.h"

#include "engine/SdlRenderer.h"
#include "engine/Text.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

namespace {

using engine::TextRasterCache;

constexpr int FrameHeight = 240;

struct TextRasterCacheTest : testing::Test {
    // Declared first so that SDL_ttf is up before the other members are built.
    bool started = TTF_Init() == 0;
    testing_support::TestRuntime test;
    engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {320, FrameHeight});
    engine::Text& label = AddLabel("ダメージ 1234");
    // Optional because it is created only after SDL_ttf is known to have started, and has to be
    // emptied before SDL_ttf ends.
    std::optional<TextRasterCache> cache;

    void SetUp() override {
        ASSERT_TRUE(started) << TTF_GetError();
        cache.emplace(engine::SdlRenderer::DefaultFontPath);
    }
    // GoogleTest runs this even when SetUp stopped at its assertion, so the cache may be empty and
    // SDL_ttf may not have started. The cache goes first, since SDL_ttf needs its fonts closed
    // before TTF_Quit.
    void TearDown() override {
        cache.reset();
        if (started) TTF_Quit();
    }

    engine::Text& AddLabel(std::string text) {
        auto& added = testing_support::MakeRect(canvas, "Label", {200, 40}).GetObject().AddComponent<engine::Text>();
        added.SetFontSize(24);
        added.SetText(std::move(text));
        return added;
    }
    // A missing raster fails the test but still gives the caller an empty value, so nothing reads
    // from an empty optional.
    TextRasterCache::Raster Raster(const engine::Text& text) {
        auto raster = cache->RasterFor(text, FrameHeight);
        EXPECT_TRUE(raster);
        return raster.value_or(TextRasterCache::Raster{});
    }
};

TEST_F(TextRasterCacheTest, ALabelIsRasterisedOnceWhileItStaysTheSame) {
    const auto first = Raster(label);
    ASSERT_TRUE(first.picture);
    EXPECT_GT(first.picture->width, 100);
    cache->EndFrame();
    const auto second = Raster(label);
    EXPECT_EQ(second.picture, first.picture);
    EXPECT_EQ(second.x, first.x);
    EXPECT_EQ(cache->Size(), 1u);
}

TEST_F(TextRasterCacheTest, FadingOrRecolouringAOneColourLabelKeepsItsPictureAndChangesItsTint) {
    const auto white = Raster(label);
    label.SetColor({1, 0, 0, 0.5f});
    const auto red = Raster(label);
    // A label of one colour keeps that colour out of its picture and in the tint, so a fade needs
    // no new picture.
    EXPECT_EQ(red.picture, white.picture);
    EXPECT_EQ(red.tint, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(white.tint, engine::Color::White());
}

TEST_F(TextRasterCacheTest, MovingALabelByWholePixelsKeepsItsPicture) {
    const auto before = Raster(label);
    label.GetObject().SetLocalPosition(label.GetObject().LocalPosition() + engine::Vector3{7, -3, 0});
    const auto after = Raster(label);
    EXPECT_EQ(after.picture, before.picture);
    EXPECT_EQ(after.x, before.x + 7);
    EXPECT_EQ(after.y, before.y + 3) << "frame y runs down";
}

TEST_F(TextRasterCacheTest, AChangedTextSizeOrColourMarkupGetsAPictureOfItsOwn) {
    const auto original = Raster(label);
    label.SetText("ダメージ 1235");
    EXPECT_NE(Raster(label).picture, original.picture);
    // The old text is put back so that the size is the only difference from the first picture.
    label.SetText("ダメージ 1234");
    label.SetFontSize(30);
    EXPECT_NE(Raster(label).picture, original.picture);
    label.SetFontSize(24);
    label.SetText("ダメージ <color=#ff0000>1234</color>");
    const auto marked = Raster(label);
    EXPECT_NE(marked.picture, original.picture);
    EXPECT_EQ(marked.tint, engine::Color::White()) << "two colours are drawn into the picture";
    // No frame has ended in between, so all four variants are still held: the original, the
    // changed text, the larger size and the markup.
    EXPECT_EQ(cache->Size(), 4u);
}

TEST_F(TextRasterCacheTest, AFrameEndForgetsThePicturesItDidNotShow) {
    engine::Text& other = AddLabel("攻撃力アップ");
    Raster(label);
    Raster(other);
    cache->EndFrame();
    EXPECT_EQ(cache->Size(), 2u);
    Raster(label);
    cache->EndFrame();
    EXPECT_EQ(cache->Size(), 1u);
    // Nothing was requested since the last frame end, so the remaining picture goes as well.
    cache->EndFrame();
    EXPECT_EQ(cache->Size(), 0u);
}

TEST_F(TextRasterCacheTest, ALabelLooksTheSameWhateverSizesWereDrawnBeforeIt) {
    struct Case {
        int size;
        const char* text;
    };
    const Case cases[] = {{24, "ダメージ 1234"}, {13, "攻撃力アップ"}, {40, "ダメージ <size=18>1234</size> 回復"}, {24, "<b>強化</b> 完了"}};
    // Position, width and pixels are compared together; a missing picture yields zeros and no
    // pixels.
    const auto pixelsOf = [&](TextRasterCache& drawer, const Case& shown) {
        label.SetFontSize(shown.size);
        label.SetText(shown.text);
        const auto raster = drawer.RasterFor(label, FrameHeight);
        EXPECT_TRUE(raster && raster->picture) << shown.text;
        return raster && raster->picture ? std::make_tuple(raster->x, raster->y, raster->picture->width, raster->picture->rgba)
                                         : std::make_tuple(0, 0, 0, std::vector<std::uint8_t>{});
    };
    for (const Case& shown : cases) {
        // A fresh cache gives the reference picture, drawn with no other size before it.
        TextRasterCache alone(engine::SdlRenderer::DefaultFontPath);
        const auto expected = pixelsOf(alone, shown);
        for (const Case& before : cases) pixelsOf(*cache, before);
        EXPECT_EQ(pixelsOf(*cache, shown), expected) << shown.size << " " << shown.text;
        // The first call keeps the pictures just shown and the second drops them. In the next
        // round the shared cache must draw anew, after having handled all the sizes.
        cache->EndFrame();
        cache->EndFrame();
    }
}

TEST_F(TextRasterCacheTest, BlankLabelsAndLabelsWithoutScaleShowNothing) {
    // Mixes ordinary blanks with the ideographic space, which must also count as blank.
    label.SetText(" \u3000 ");
    EXPECT_FALSE(cache->RasterFor(label, FrameHeight));
    label.SetText("見える");
    // A scale of zero on one axis is enough to leave nothing to draw.
    label.GetObject().SetLocalScale({1, 0, 1});
    EXPECT_FALSE(cache->RasterFor(label, FrameHeight));
}

}  // namespace
