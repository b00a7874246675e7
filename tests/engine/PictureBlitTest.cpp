/*
 * Checks how PictureBlit draws one texture into another: stretched copies, scaled copies blended
 * over a base copy, and the passes chosen through a material. The helpers Picture, Paint and At
 * build small RGBA pictures and read them back, with rows counted from the top. Centres given to
 * the blits count y from the bottom instead, so the two directions meet in these tests. Most
 * expectations are worked out by hand; one test compares with a slow reference computed per pixel.
 */
#include "engine/PictureBlit.h"

#include "engine/Asset.h"
#include "engine/Material.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using engine::PictureBlit;
using engine::Texture;

using Pixel = std::array<int, 4>;

Texture Picture(int width, int height, Pixel fill) {
    Texture picture;
    picture.width = width;
    picture.height = height;
    for (int i = 0; i < width * height; ++i)
        for (int value : fill) picture.rgba.push_back(static_cast<std::uint8_t>(value));
    return picture;
}

// Reads the four bytes from (row * width + x) * 4: in a picture 8 wide, x 2 in row 3 starts at
// byte 104. The position must lie inside the picture.
Pixel At(const Texture& picture, int x, int yFromTop) {
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * picture.width + x) * 4;
    return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2], picture.rgba[i + 3]};
}

void Paint(Texture& picture, int x, int yFromTop, Pixel colour) {
    const std::size_t i = (static_cast<std::size_t>(yFromTop) * picture.width + x) * 4;
    for (int c = 0; c < 4; ++c) picture.rgba[i + c] = static_cast<std::uint8_t>(colour[c]);
}

TEST(PictureBlitTest, ACopyStretchesToTheTargetsSize) {
    Texture source = Picture(2, 2, {0, 0, 0, 255});
    Paint(source, 1, 0, {255, 0, 0, 255});  // top right
    // Each source pixel covers a block of 2 x 2 here, so the red one fills x 2..3 in rows 0..1.
    // The fill of 9 would show wherever the copy left a pixel unwritten.
    Texture target = Picture(4, 4, {9, 9, 9, 9});
    PictureBlit::Copy(source, target);
    EXPECT_EQ(At(target, 3, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(target, 2, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(target, 1, 1), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(At(target, 3, 2), (Pixel{0, 0, 0, 255}));
}

TEST(PictureBlitTest, AHalfScaledCopyAboutTheMiddleCoversTheMiddleHalfAtItsOpacity) {
    Texture source = Picture(8, 8, {0, 0, 0, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) Paint(source, x, y, {200, 0, 0, 255});  // the left half red
    Texture target = Picture(8, 8, {0, 0, 0, 0});
    PictureBlit::ScaledCopies(source, target, {0.5f}, {0.5f}, {0.5f, 0.5f});
    // The copy spans x and y 2..5: its left half (x 2, 3) red over black, its right half black over red.
    EXPECT_EQ(At(target, 2, 3), (Pixel{200, 0, 0, 255}));
    EXPECT_EQ(At(target, 4, 3)[0], 0);
    EXPECT_EQ(At(target, 1, 3), (Pixel{200, 0, 0, 255})) << "outside the copy the base copy shows";
    EXPECT_EQ(At(target, 6, 3), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(At(target, 3, 4), (Pixel{200, 0, 0, 255})) << "red over red";
    EXPECT_EQ(At(target, 5, 3), (Pixel{0, 0, 0, 255}));
    // Black over red at half opacity, where the copy's black half lies over the base's red half.
    Texture flipped = Picture(8, 8, {200, 0, 0, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) Paint(flipped, x, y, {0, 0, 0, 255});
    PictureBlit::ScaledCopies(flipped, target, {0.5f}, {0.5f}, {0.25f, 0.5f});
    // About (2, 4): the copy spans x 1..4; its black half (x 3) lies over the base's red.
    EXPECT_EQ(At(target, 3, 3)[0], 100);
}

TEST(PictureBlitTest, SeveralCopiesMatchTheirBlendsOneByOneTheLastFirst) {
    constexpr int Width = 40, Height = 30;
    Texture source = Picture(Width, Height, {0, 0, 0, 255});
    // Colours change with x and y, so a copy that is shifted or scaled wrongly gives other values.
    // The largest, 100 + 2 * 39 = 178, still fits a byte.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) Paint(source, x, y, {3 * x, 4 * y, 100 + 2 * x - y, 255});
    const std::vector<float> scales{1, 0.9f, 0.8f}, alphas{0.25f, 0.2f, 0.15f};
    const engine::Vector2 centre{0.4f, 0.6f};
    Texture target = Picture(Width, Height, {0, 0, 0, 0});
    PictureBlit::ScaledCopies(source, target, scales, alphas, centre);
    // The reference: each copy's nearest source pixel blended over the pixel, the last copy first.
    const auto sample = [&](int x, int y, float scale, int channel) -> double {
        // Goes backwards from a target pixel's middle to the source: its distance from the centre
        // is divided by the scale. With scale 0.8, x 0 gives 0.4 + (0.0125 - 0.4) / 0.8 = -0.084,
        // which is outside the source.
        const double u = centre.x + ((x + 0.5) / Width - centre.x) / scale;
        const double fromTop = (1 - centre.y) + ((y + 0.5) / Height - (1 - centre.y)) / scale;
        // Channels are never negative, so -1 can mark a pixel the copy does not cover; the blend
        // below then skips it.
        if (u < 0 || u >= 1 || fromTop < 0 || fromTop >= 1) return -1;
        return At(source, static_cast<int>(u * Width), static_cast<int>(fromTop * Height))[channel];
    };
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                double value = At(source, x, y)[channel];
                for (std::size_t k = scales.size(); k-- > 0;)
                    if (const double s = sample(x, y, scales[k], channel); s >= 0) value += (s - value) * alphas[k];
                // Neighbouring rows differ by 4 in the second channel, so the tolerance allows for
                // rounding and a sample taken one row off.
                EXPECT_NEAR(At(target, x, y)[channel], value, 4) << x << ", " << y << " channel " << channel;
            }
    EXPECT_EQ(At(target, 20, 15)[3], 255) << "opaque over opaque stays opaque";
}

TEST(PictureBlitTest, TheBlurPassDrawsTheMaterialsCopiesAndOtherPassesCopy) {
    Texture source = Picture(4, 4, {0, 0, 0, 255});
    Paint(source, 0, 0, {255, 255, 255, 255});
    engine::Material blur{PictureBlit::PostBlurShader};
    // One copy at double size and full opacity: where it covers the target, it replaces the base.
    // The white corner pixel grows to 2 x 2, so (1, 1) is white and (2, 2) is not.
    blur.SetFloatArray(PictureBlit::ScaleRateProperty, {2});
    blur.SetFloatArray(PictureBlit::AlphaRateProperty, {1});
    blur.SetVector(PictureBlit::CenterProperty, {0, 1, 0, 0});  // the top-left corner
    Texture target = Picture(4, 4, {0, 0, 0, 0});
    PictureBlit::Pass(source, target, &blur, 0);
    EXPECT_EQ(At(target, 1, 1), (Pixel{255, 255, 255, 255})) << "the corner pixel doubled about the corner";
    EXPECT_EQ(At(target, 2, 2), (Pixel{0, 0, 0, 255}));

    Texture copied = Picture(4, 4, {0, 0, 0, 0});
    PictureBlit::Pass(source, copied, &blur, 1);
    EXPECT_EQ(copied.rgba, source.rgba);
    PictureBlit::Pass(source, copied, nullptr, 0);
    EXPECT_EQ(copied.rgba, source.rgba);
}

TEST(PictureBlitTest, CopiesWithoutScaleOrPartnerAndAnEmptySourceAreSafe) {
    Texture source = Picture(4, 4, {10, 20, 30, 255});
    Texture target = Picture(4, 4, {0, 0, 0, 0});
    // The first three scales have an alpha but no usable size, and the fourth has no alpha. What
    // remains is the plain base copy.
    PictureBlit::ScaledCopies(source, target, {0, -1, std::nanf(""), 1}, {1, 1, 1}, {0.5f, 0.5f});
    EXPECT_EQ(target.rgba, source.rgba);
    PictureBlit::ScaledCopies(source, target, {1}, {1}, {1e30f, -1e30f});
    EXPECT_EQ(target.rgba, source.rgba);
    // The target still holds the source's colours here, so zeros show that copying an empty
    // picture clears it.
    PictureBlit::Copy(Texture{}, target);
    EXPECT_EQ(At(target, 0, 0), (Pixel{0, 0, 0, 0}));
}

}  // namespace
