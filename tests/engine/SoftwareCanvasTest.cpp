/*
 * Compares the canvas's pixels byte for byte with those of SDL's software renderer or, where SDL
 * offers no model, of a second canvas, and checks how a texture's rows split into runs. The
 * fixture starts the SDL surface and the canvas from the same random bytes; the tests send the
 * same draws to both sides and compare after a draw or, with holding on, after a flush. Rounds
 * mostly draw over what earlier ones left. One seeded generator makes the choices, so a reported
 * round can be repeated, but it depends on the order and number of the calls before it.
 */
#include "engine/SoftwareCanvas.h"

#include "engine/Asset.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <random>
#include <vector>

namespace {

using engine::PixelBox;
using engine::PixelColor;
using engine::SoftwareCanvas;
using engine::StretchedQuad;
using engine::TexelRuns;
using engine::Texture;

constexpr int CanvasWidth = 240, CanvasHeight = 160;

/// The same random picture in an SDL surface drawn by SDL's software renderer and in a copy of its
/// pixels drawn by the canvas.
struct SoftwareCanvasTest : testing::Test {
    // GoogleTest builds a new fixture for each test, so the sequence starts over from this seed
    // every time. An added or removed call shifts the values of the later ones in that test.
    std::mt19937 random{20240611};
    // RGBA32 names the byte order in memory, red first on any processor, which lets the surface be
    // compared with the canvas's bytes without conversion.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, CanvasWidth, CanvasHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // Draws into the surface, so it has to be built after it and, in the destructor, destroyed
    // before it.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(static_cast<std::size_t>(CanvasWidth) * CanvasHeight * 4);
    // Draws into the buffer of pixels, which must therefore be declared first and not be resized;
    // the last argument is the length of a row in bytes.
    SoftwareCanvas canvas{pixels.data(), CanvasWidth, CanvasHeight, CanvasWidth * 4};

    SoftwareCanvasTest() {
        for (auto& byte : pixels) byte = static_cast<std::uint8_t>(random());
        // Copied row by row because SDL may pad a surface's rows, making its pitch larger than the
        // 960 bytes of a canvas row.
        for (int y = 0; y < CanvasHeight; ++y)
            std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, &pixels[y * CanvasWidth * 4], CanvasWidth * 4);
        // This mode governs geometry drawn without a texture; textured draws take the mode that
        // SdlTexture sets on the texture.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~SoftwareCanvasTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // Both ends are included: Between(0, 3) takes random() % 4 and gives 0 to 3. High must not be
    // below low, as a difference of -1 would make the divisor zero.
    int Between(int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); }
    // Steps of a hundredth of a pixel, so edges mostly fall inside pixels and test which pixels a
    // quad counts as covered. Coordinate(1, 300) picks 100 to 30000 and gives 1.00 to 300.00.
    float Coordinate(int low, int high) { return static_cast<float>(Between(low * 100, high * 100)) / 100; }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(random()); }
    PixelColor Tint() { return random() % 2 ? PixelColor{} : PixelColor{Byte(), Byte(), Byte(), Byte()}; }

    /// Texels of every kind of alpha: opaque, clear and between.
    Texture RandomTexture() {
        Texture texture;
        texture.width = Between(1, 40);
        texture.height = Between(1, 40);
        texture.rgba.resize(static_cast<std::size_t>(texture.width) * texture.height * 4);
        for (std::size_t i = 0; i < texture.rgba.size(); ++i) texture.rgba[i] = Byte();
        // Starts at the first alpha byte and steps by a texel. Kind 0 makes it clear, 1 opaque,
        // and 2 and 3 keep the random byte, so about half the texels stay as they came.
        for (std::size_t i = 3; i < texture.rgba.size(); i += 4)
            if (const int kind = Between(0, 3); kind < 2) texture.rgba[i] = kind == 0 ? 0 : 255;
        return texture;
    }

    SDL_Texture* SdlTexture(const Texture& texture) {
        SDL_Texture* made =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width, texture.height);
        SDL_UpdateTexture(made, nullptr, texture.rgba.data(), texture.width * 4);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        return made;
    }

    /// Clips both to the same random box, or to none.
    void RandomClip() {
        // Two calls in three go unclipped. The clip has to be lifted on both sides, since it would
        // otherwise stay from an earlier round.
        if (random() % 3) {
            SDL_RenderSetClipRect(renderer, nullptr);
            canvas.SetClip(std::nullopt);
            return;
        }
        // Stays within the canvas and is never empty: x is at most 120 and so is the width, which
        // puts the right edge at 240 or less; the bottom likewise ends by 160.
        const PixelBox box{Between(0, CanvasWidth / 2), Between(0, CanvasHeight / 2), Between(1, CanvasWidth / 2), Between(1, CanvasHeight / 2)};
        const SDL_Rect rect{box.x, box.y, box.width, box.height};
        SDL_RenderSetClipRect(renderer, &rect);
        canvas.SetClip(box);
    }

    /// Offset of the first byte that differs, or -1.
    long FirstDifference() {
        // SDL queues its draws; until the flush the surface may lack the latest ones.
        SDL_RenderFlush(renderer);
        for (int y = 0; y < CanvasHeight; ++y)
            for (int x = 0; x < CanvasWidth * 4; ++x)
                if (static_cast<std::uint8_t*>(surface->pixels)[y * surface->pitch + x] != pixels[y * CanvasWidth * 4 + x])
                    return y * CanvasWidth * 4L + x;
        return -1;
    }
};

TEST_F(SoftwareCanvasTest, StretchedQuadsMatchSdlsSoftwareTriangles) {
    for (int round = 0; round < 400; ++round) {
        RandomClip();
        const Texture texture = RandomTexture();
        SDL_Texture* sdlTexture = SdlTexture(texture);
        // Edges as the renderer passes a quad; both pairs swap for a picture turned half round. (SDL
        // fills a quad mirrored on one axis with its vertex colour, which the next test covers.)
        float left = Coordinate(-60, CanvasWidth + 20), right = left + Coordinate(1, 300);
        float top = Coordinate(-60, CanvasHeight + 20), bottom = top + Coordinate(1, 200);
        if (random() % 4 == 0) {
            std::swap(left, right);
            std::swap(top, bottom);
        }
        // Texture coordinates: on texel edges (sprites) or anywhere (fills), either way round.
        auto uv = [&](int size) {
            // The first form gives k / size, the edge of a texel; the second, in thousandths,
            // mostly falls within one. The two ends are drawn independently, so they may be equal
            // or reversed.
            return random() % 2 ? static_cast<float>(Between(0, size)) / static_cast<float>(size)
                                : static_cast<float>(Between(0, 1000)) / 1000;
        };
        const float u0 = uv(texture.width), u1 = uv(texture.width), v0 = 1 - uv(texture.height), v1 = 1 - uv(texture.height);
        const PixelColor tint = Tint();
        const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
        // Corners go bottom left, top left, top right, bottom right, and the indices make
        // triangles 0-1-2 and 2-3-0, which share the diagonal from bottom left to top right. The
        // canvas draws one quad, whose pixels must agree with SDL's along that diagonal too.
        const SDL_Vertex vertices[] = {{{left, bottom}, color, {u0, v1}}, {{left, top}, color, {u0, v0}},
                                       {{right, top}, color, {u1, v0}}, {{right, bottom}, color, {u1, v1}}};
        const int indices[] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer, sdlTexture, vertices, 4, indices, 6);
        SDL_DestroyTexture(sdlTexture);

        // Cuts toward zero, as SDL's software renderer does with the same floats, and the
        // difference shows: with height 10 and uv 0.8f, 1 - 0.8f is just under 0.2, times 10 just
        // under 2, and the quad gets texel 1. Rounding to nearest would give 2 and shift the
        // picture against SDL's.
        const auto texel = [](float coordinate, int size) { return static_cast<int>(coordinate * static_cast<float>(size)); };
        canvas.DrawStretched(texture,
                             StretchedQuad{left, top, right, bottom, texel(u0, texture.width), texel(v0, texture.height),
                                           texel(u1, texture.width), texel(v1, texture.height)},
                             tint);
        ASSERT_EQ(FirstDifference(), -1) << "round " << round << ": " << texture.width << "x" << texture.height << " at "
                                         << left << ".." << right << ", " << top << ".." << bottom << " uv " << u0
                                         << ".." << u1 << ", " << v0 << ".." << v1;
    }
}

TEST_F(SoftwareCanvasTest, PicturesWithClearBordersMatchSdlsSoftwareTrianglesAtAnyScaleAndTurn) {
    for (int round = 0; round < 300; ++round) {
        RandomClip();
        Texture texture = RandomTexture();
        // Each row clear from either side to a random depth, some rows wholly; the rest as it came.
        for (int y = 0; y < texture.height; ++y) {
            // The two depths are independent. At width 10, left 3 and right 4 clear texels 0 to 2
            // and 6 to 9; left 6 and right 5 overlap and clear the whole row.
            const int left = Between(0, texture.width), right = Between(0, texture.width);
            for (int x = 0; x < texture.width; ++x)
                if (x < left || texture.width - 1 - x < right) texture.rgba[(static_cast<std::size_t>(y) * texture.width + x) * 4 + 3] = 0;
        }
        SDL_Texture* sdlTexture = SdlTexture(texture);
        float left = Coordinate(-20, CanvasWidth), right = left + Coordinate(1, 160);
        float top = Coordinate(-20, CanvasHeight), bottom = top + Coordinate(1, 120);
        if (random() % 3 == 0) {
            std::swap(left, right);
            std::swap(top, bottom);
        }
        const PixelColor tint = Tint();
        const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
        const SDL_Vertex vertices[] = {{{left, bottom}, color, {0, 1}}, {{left, top}, color, {0, 0}},
                                       {{right, top}, color, {1, 0}}, {{right, bottom}, color, {1, 1}}};
        const int indices[] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer, sdlTexture, vertices, 4, indices, 6);
        SDL_DestroyTexture(sdlTexture);
        canvas.DrawStretched(texture, StretchedQuad{left, top, right, bottom, 0, 0, texture.width, texture.height}, tint);
        ASSERT_EQ(FirstDifference(), -1) << "round " << round << ": " << texture.width << "x" << texture.height << " at "
                                         << left << ".." << right << ", " << top << ".." << bottom;
    }
}

TEST_F(SoftwareCanvasTest, PicturesDrawnAtAboutTheirOwnSizeMatchSdlsSoftwareTriangles) {
    for (int round = 0; round < 200; ++round) {
        RandomClip();
        Texture texture = RandomTexture();
        // A new width changes where rows begin, so the buffer is resized to it and refilled. The
        // refill also replaces RandomTexture's mix: alpha here is any byte, with 0 and 255 rare.
        texture.width = Between(30, 120);
        texture.rgba.resize(static_cast<std::size_t>(texture.width) * texture.height * 4);
        for (auto& byte : texture.rgba) byte = Byte();
        SDL_Texture* sdlTexture = SdlTexture(texture);
        // The picture's own size, a few pixels more or less, upright or turned half round.
        float left = Coordinate(-20, CanvasWidth - 20), right = left + static_cast<float>(texture.width + Between(-3, 3));
        float top = Coordinate(-20, CanvasHeight - 20), bottom = top + static_cast<float>(texture.height + Between(-3, 3));
        if (random() % 4 == 0) {
            std::swap(left, right);
            std::swap(top, bottom);
        }
        const PixelColor tint = Tint();
        const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
        const SDL_Vertex vertices[] = {{{left, bottom}, color, {0, 1}}, {{left, top}, color, {0, 0}},
                                       {{right, top}, color, {1, 0}}, {{right, bottom}, color, {1, 1}}};
        const int indices[] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer, sdlTexture, vertices, 4, indices, 6);
        SDL_DestroyTexture(sdlTexture);
        canvas.DrawStretched(texture, StretchedQuad{left, top, right, bottom, 0, 0, texture.width, texture.height}, tint);
        ASSERT_EQ(FirstDifference(), -1) << "round " << round << ": " << texture.width << "x" << texture.height << " at "
                                         << left << ".." << right << ", " << top << ".." << bottom;
    }
}

// Held quads and clears are drawn a band of rows at a time; the pixels must be those of drawing each
// at once.
TEST_F(SoftwareCanvasTest, HeldQuadsLandAtFlushAsDrawnOneByOne) {
    // The reference draws into its own copy of the same starting pixels and never holds, so it
    // yields what drawing one by one gives. The copy must not be resized while the reference uses
    // it.
    std::vector<std::uint8_t> expected = pixels;
    SoftwareCanvas reference{expected.data(), CanvasWidth, CanvasHeight, CanvasWidth * 4};
    canvas.SetHolding(true);
    for (int round = 0; round < 60; ++round) {
        // Has to live until the Flush that draws the held quads. A draw adds one texture at most,
        // so room for 40 keeps emplace_back from moving those that held quads may still refer to.
        std::vector<Texture> textures;
        textures.reserve(40);
        for (int draw = 0; draw < 40; ++draw) {
            // A third of the draws set a box, a third lift the clip and the rest keep the last
            // one, so held draws must land under the clip they were made with. The box may pass
            // the canvas's edges: x 120 with width 240 ends at 360.
            if (random() % 3 == 0) {
                const PixelBox box{Between(0, CanvasWidth / 2), Between(0, CanvasHeight / 2), Between(1, CanvasWidth),
                                   Between(1, CanvasHeight)};
                canvas.SetClip(box);
                reference.SetClip(box);
            } else if (random() % 2) {
                canvas.SetClip(std::nullopt);
                reference.SetClip(std::nullopt);
            }
            const float left = Coordinate(-40, CanvasWidth), top = Coordinate(-40, CanvasHeight);
            // Negative sizes are allowed: a width of -30 puts right before left and mirrors the
            // quad on one axis. SDL could not serve as a model for that, but the reference is a
            // canvas too.
            const float right = left + Coordinate(-100, 200), bottom = top + Coordinate(-80, 160);
            const PixelColor tint = Tint(), add = random() % 3 ? engine::NoAdd : PixelColor{Byte(), Byte(), Byte(), 0};
            // Fills and copies get one draw in eight each. Case 2 clears in a quarter of its
            // draws, 1 in 32 overall or about once a round, and otherwise falls through to a
            // stretched quad like cases 3 to 7.
            switch (random() % 8) {
                case 0: {
                    const PixelColor color{Byte(), Byte(), Byte(), random() % 2 ? std::uint8_t{255} : Byte()};
                    canvas.Fill(left, top, right, bottom, color);
                    reference.Fill(left, top, right, bottom, color);
                    break;
                }
                case 1: {
                    const Texture& texture = textures.emplace_back(RandomTexture());
                    const int x = Between(-40, CanvasWidth), y = Between(-40, CanvasHeight);
                    canvas.DrawAt(texture, x, y, tint, add);
                    reference.DrawAt(texture, x, y, tint, add);
                    break;
                }
                case 2:
                    if (random() % 4 == 0) {
                        const PixelColor color{Byte(), Byte(), Byte(), Byte()};
                        canvas.Clear(color);
                        reference.Clear(color);
                        break;
                    }
                    [[fallthrough]];
                default: {
                    const Texture& texture = textures.emplace_back(RandomTexture());
                    const StretchedQuad quad{left, top, right, bottom, Between(0, texture.width), Between(0, texture.height),
                                             Between(0, texture.width), Between(0, texture.height)};
                    canvas.DrawStretched(texture, quad, tint, add);
                    reference.DrawStretched(texture, quad, tint, add);
                    break;
                }
            }
        }
        canvas.Flush();
        ASSERT_EQ(pixels, expected) << "round " << round;
    }
}

/// A picture of long runs, as sprites are: each row clear, soft-edged and opaque in stretches of
/// random length.
Texture RunsPicture(std::mt19937& random) {
    const auto between = [&random](int low, int high) { return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1)); };
    Texture texture;
    texture.width = between(1, 120);
    texture.height = between(1, 60);
    texture.rgba.resize(static_cast<std::size_t>(texture.width) * texture.height * 4);
    for (std::size_t i = 0; i < texture.rgba.size(); ++i) texture.rgba[i] = static_cast<std::uint8_t>(random());
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width;) {
            // Kind 2 keeps the random alpha but lifts 0 to 1, so that a soft stretch holds no
            // clear texels. Neighbouring stretches may be of the same kind and then form one
            // longer run.
            const int kind = between(0, 2), length = between(1, 40);
            // The inner loop moves the outer loop's x, which has no step of its own; a length of
            // at least 1 makes sure it ends. In a row of 50, x 30 and length 40 stop at 50.
            for (int end = std::min(texture.width, x + length); x < end; ++x) {
                std::uint8_t& alpha = texture.rgba[(static_cast<std::size_t>(y) * texture.width + x) * 4 + 3];
                alpha = kind == 0 ? 0 : kind == 1 ? 255 : std::max<std::uint8_t>(alpha, 1);
            }
        }
    return texture;
}

// Given their textures' runs, held quads skip clear texels and what later opaque ones hide; the pixels
// must still be those of drawing each at once.
TEST_F(SoftwareCanvasTest, HeldQuadsWithTheirTexturesRunsLandAsDrawnOneByOne) {
    std::vector<std::uint8_t> expected = pixels;
    SoftwareCanvas reference{expected.data(), CanvasWidth, CanvasHeight, CanvasWidth * 4};
    canvas.SetHolding(true);
    for (int round = 0; round < 80; ++round) {
        std::vector<Texture> textures;
        std::vector<TexelRuns> runs;
        // The runs are passed by address and may be read as late as Flush, so neither vector may
        // reallocate within a round.
        textures.reserve(40);
        runs.reserve(40);
        if (random() % 2) {
            const PixelColor color{Byte(), Byte(), Byte(), Byte()};
            canvas.Clear(color);
            reference.Clear(color);
        }
        for (int draw = 0; draw < 40; ++draw) {
            if (random() % 4 == 0) {
                const PixelBox box{Between(0, CanvasWidth / 2), Between(0, CanvasHeight / 2), Between(1, CanvasWidth),
                                   Between(1, CanvasHeight)};
                canvas.SetClip(box);
                reference.SetClip(box);
            } else if (random() % 2) {
                canvas.SetClip(std::nullopt);
                reference.SetClip(std::nullopt);
            }
            const float left = Coordinate(-40, CanvasWidth), top = Coordinate(-40, CanvasHeight);
            const float right = left + Coordinate(-60, 240), bottom = top + Coordinate(-40, 160);
            // Mostly opaque tints, so that quads hide one another.
            PixelColor tint = Tint();
            if (random() % 3) tint.a = 255;
            const PixelColor add = random() % 3 ? engine::NoAdd : PixelColor{Byte(), Byte(), Byte(), 0};
            if (random() % 8 == 0) {
                const PixelColor color{Byte(), Byte(), Byte(), random() % 2 ? std::uint8_t{255} : Byte()};
                canvas.Fill(left, top, right, bottom, color);
                reference.Fill(left, top, right, bottom, color);
                continue;
            }
            const Texture& texture = textures.emplace_back(RunsPicture(random));
            const TexelRuns& textureRuns = runs.emplace_back(texture);
            // Whole pictures, parts of them, same-size copies and mirrored ones.
            StretchedQuad quad{left, top, right, bottom, 0, 0, texture.width, texture.height};
            // A third of the quads take random parts. Of the others a third, 2 in 9 overall, are
            // as large on the canvas as in the picture, one texel a pixel from a fractional
            // corner; the rest stretch the whole picture. The negative sizes above give the
            // mirrored ones.
            if (random() % 3 == 0) quad = {left, top, right, bottom, Between(0, texture.width), Between(0, texture.height),
                                           Between(0, texture.width), Between(0, texture.height)};
            else if (random() % 3 == 0) quad.x1 = left + static_cast<float>(texture.width), quad.y1 = top + static_cast<float>(texture.height);
            // Only the canvas under test gets the runs. The reference draws at once and without
            // them, so a visible texel skipped by mistake shows up as a difference.
            canvas.DrawStretched(texture, quad, tint, add, &textureRuns);
            reference.DrawStretched(texture, quad, tint, add);
        }
        canvas.Flush();
        ASSERT_EQ(pixels, expected) << "round " << round;
    }
}

// Bars drawn as slices a pixel or two wide, of one texel or of a solid colour, side by side: held, the
// slices that go on the last one in its colour and rows join it, and the pixels stay those of each slice
// drawn at once, also where clips cut slices and other quads come between.
TEST_F(SoftwareCanvasTest, HeldSlicesOfOneColourSideBySideLandAsDrawnOneByOne) {
    std::vector<std::uint8_t> expected = pixels;
    SoftwareCanvas reference{expected.data(), CanvasWidth, CanvasHeight, CanvasWidth * 4};
    canvas.SetHolding(true);
    Texture texel;
    texel.width = texel.height = 1;
    texel.rgba = {200, 90, 40, 255};
    Texture softTexel = texel;
    // At alpha 140 the slices let the background through, so a column drawn twice or missed in a
    // joined quad would change the pixels.
    softTexel.rgba[3] = 140;
    const TexelRuns texelRuns(texel), softTexelRuns(softTexel);
    const Texture other = RandomTexture();
    for (int round = 0; round < 60; ++round) {
        if (random() % 2) {
            const PixelColor color{Byte(), Byte(), Byte(), Byte()};
            canvas.Clear(color);
            reference.Clear(color);
        }
        for (int bar = 0; bar < 12; ++bar) {
            if (random() % 4 == 0) {
                const PixelBox box{Between(0, CanvasWidth / 2), Between(0, CanvasHeight / 2), Between(1, CanvasWidth),
                                   Between(1, CanvasHeight)};
                canvas.SetClip(box);
                reference.SetClip(box);
            } else if (random() % 2) {
                canvas.SetClip(std::nullopt);
                reference.SetClip(std::nullopt);
            }
            // Kind 0 is the opaque texel, 1 the soft one and 2 a solid Fill. About half of the
            // textured bars pass their runs, so that joining is tried with and without them.
            const int kind = Between(0, 2);
            const Texture& texture = kind == 1 ? softTexel : texel;
            const TexelRuns* runs = random() % 2 ? (kind == 1 ? &softTexelRuns : &texelRuns) : nullptr;
            PixelColor tint = Tint();
            if (random() % 2) tint.a = 255;
            const float top = Coordinate(-4, CanvasHeight), bottom = top + static_cast<float>(Between(1, 6));
            float left = Coordinate(-10, CanvasWidth);
            for (int slice = Between(1, 60); slice > 0; --slice) {
                const float right = left + static_cast<float>(Between(1, 2));
                // Now and then a slice of another colour, rows or kind, or another quad between slices.
                const int odd = Between(0, 9);
                // Seven slices in ten go on the last one unchanged. An odd of 0 gives another
                // colour, 1 gives one more row, and 2 puts a quad of another picture in between.
                const PixelColor color = odd == 0 ? PixelColor{Byte(), Byte(), Byte(), Byte()} : tint;
                const float sliceBottom = odd == 1 ? bottom + 1 : bottom;
                if (odd == 2) {
                    // Reaches 5 pixels right from the next slice's left edge and 3 rows above and
                    // below the bar. The slices that follow must land on top of it, so they cannot
                    // simply join those held before it.
                    const StretchedQuad quad{left, top - 3, left + 5, bottom + 3, 0, 0, other.width, other.height};
                    canvas.DrawStretched(other, quad, PixelColor{}, engine::NoAdd);
                    reference.DrawStretched(other, quad, PixelColor{}, engine::NoAdd);
                }
                if (kind == 2) {
                    canvas.Fill(left, top, right, sliceBottom, color);
                    reference.Fill(left, top, right, sliceBottom, color);
                } else {
                    const StretchedQuad quad{left, top, right, sliceBottom, 0, 0, 1, 1};
                    canvas.DrawStretched(texture, quad, color, engine::NoAdd, runs);
                    reference.DrawStretched(texture, quad, color, engine::NoAdd);
                }
                // The next slice starts at the very float where this one ended, so the two neither
                // gap nor overlap. With at most 60 slices of width 2, a bar spans up to 120
                // pixels.
                left = right;
            }
        }
        canvas.Flush();
        ASSERT_EQ(pixels, expected) << "round " << round;
    }
}

TEST(TexelRunsTest, RowsSplitIntoRunsOfTexelsThatAreNotClearWithLongOpaqueRunsApart) {
    struct Case {
        std::vector<int> alphas;  // of one row
        std::vector<TexelRuns::Run> runs;
    };
    // A run includes from and excludes to: from 3 to 5 is texels 3 and 4.
    const auto opaque = [](int from, int to) { return TexelRuns::Run{from, to, true}; };
    const auto partly = [](int from, int to) { return TexelRuns::Run{from, to, false}; };
    const auto row = [](std::initializer_list<std::pair<int, int>> stretches) {
        std::vector<int> alphas;
        for (auto [alpha, count] : stretches) alphas.insert(alphas.end(), static_cast<std::size_t>(count), alpha);
        return alphas;
    };
    // The limit is 8 texels both ways. Beside other texels that are not clear, 7 opaque ones join
    // them and 8 stand apart; 7 clear texels stay within a run and 8 split it. In the last row,
    // the soft texels from 87, a gap of 5 and the one at 95 make one run, 87 to 96, while the 13
    // clear texels after it set 109 to 114 apart.
    const Case cases[] = {
        {row({{0, 10}}), {}},
        {row({{255, 10}}), {opaque(0, 10)}},
        {row({{0, 3}, {128, 2}, {255, 12}, {40, 2}, {0, 5}}), {partly(3, 5), opaque(5, 17), partly(17, 19)}},
        // Short opaque runs and short clear gaps join the texels around them.
        {row({{128, 2}, {255, 7}, {128, 1}}), {partly(0, 10)}},
        {row({{255, 8}, {0, 7}, {255, 8}}), {opaque(0, 8), partly(8, 15), opaque(15, 23)}},
        {row({{255, 8}, {0, 8}, {255, 8}}), {opaque(0, 8), opaque(16, 24)}},
        {row({{20, 1}, {0, 20}, {20, 1}}), {partly(0, 1), partly(21, 22)}},
        // A short stretch opaque from end to end stays opaque: a one-texel fill stretched over the frame.
        {row({{255, 1}}), {opaque(0, 1)}},
        {row({{0, 9}, {255, 3}}), {opaque(9, 12)}},
        {row({{255, 3}, {0, 9}, {255, 2}, {128, 1}}), {opaque(0, 3), partly(12, 15)}},
        {row({{0, 37}, {255, 50}, {90, 3}, {0, 5}, {60, 1}, {0, 13}, {255, 5}}), {opaque(37, 87), partly(87, 96), opaque(109, 114)}},
    };
    for (const Case& test : cases) {
        Texture texture;
        texture.width = static_cast<int>(test.alphas.size());
        texture.height = 1;
        // Red, green and blue are 7 even where alpha is 0, so the rows split as expected only if
        // alpha alone decides.
        texture.rgba.assign(test.alphas.size() * 4, 7);
        for (std::size_t i = 0; i < test.alphas.size(); ++i) texture.rgba[i * 4 + 3] = static_cast<std::uint8_t>(test.alphas[i]);
        const TexelRuns runs(texture);
        // The sizes have to agree before the loop may index Row(0) by the expected runs.
        ASSERT_EQ(runs.Row(0).size(), test.runs.size()) << testing::PrintToString(test.alphas);
        for (std::size_t i = 0; i < test.runs.size(); ++i) {
            EXPECT_EQ(runs.Row(0)[i].from, test.runs[i].from) << testing::PrintToString(test.alphas);
            EXPECT_EQ(runs.Row(0)[i].to, test.runs[i].to) << testing::PrintToString(test.alphas);
            EXPECT_EQ(runs.Row(0)[i].opaque, test.runs[i].opaque) << testing::PrintToString(test.alphas);
        }
    }
}

TEST_F(SoftwareCanvasTest, AQuadMirroredOnOneAxisShowsTheSamePictureReversed) {
    Texture texture = RandomTexture();
    // Opaque texels hide what the row held before, so the second drawing has nothing of the first
    // to blend with.
    for (std::size_t i = 3; i < texture.rgba.size(); i += 4) texture.rgba[i] = 255;
    const float size = 37;
    canvas.Clear({});
    canvas.DrawStretched(texture, StretchedQuad{0, 0, size, 1, 0, 0, texture.width, texture.height}, PixelColor{});
    // The mirrored quad is drawn over the same 37 pixels, so the upright row is copied out first.
    const std::vector<std::uint8_t> upright(pixels.begin(), pixels.begin() + 37 * 4);
    canvas.DrawStretched(texture, StretchedQuad{size, 0, 0, 1, 0, 0, texture.width, texture.height}, PixelColor{});
    for (int x = 0; x < 37; ++x)
        for (int c = 0; c < 4; ++c) ASSERT_EQ(pixels[x * 4 + c], upright[(36 - x) * 4 + c]) << "pixel " << x;
}

TEST_F(SoftwareCanvasTest, SolidQuadsMatchSdlsSoftwareTriangles) {
    for (int round = 0; round < 200; ++round) {
        RandomClip();
        float left = Coordinate(-60, CanvasWidth + 20), right = left + Coordinate(1, 300);
        float top = Coordinate(-60, CanvasHeight + 20), bottom = top + Coordinate(1, 200);
        PixelColor color{Byte(), Byte(), Byte(), Byte()};
        // Rounds 0, 10, 20 and so on use alpha 0 and rounds 5, 15, 25 use 255, the two ends that a
        // random byte seldom hits.
        if (round % 5 == 0) color.a = round % 10 == 0 ? 0 : 255;
        const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
        const SDL_Vertex vertices[] = {{{left, bottom}, sdlColor, {}}, {{left, top}, sdlColor, {}},
                                       {{right, top}, sdlColor, {}}, {{right, bottom}, sdlColor, {}}};
        const int indices[] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer, nullptr, vertices, 4, indices, 6);
        canvas.Fill(left, top, right, bottom, color);
        ASSERT_EQ(FirstDifference(), -1) << "round " << round << " at " << left << ".." << right << ", " << top << ".."
                                         << bottom;
    }
}

// One colour over a span goes a register of pixels at a time: every length of the last, partial one.
TEST_F(SoftwareCanvasTest, OneColourSpansOfEveryLengthMatchSdlsSoftwareTriangles) {
    Texture white;
    white.width = white.height = 1;
    white.rgba.assign(4, 255);
    SDL_Texture* sdlWhite = SdlTexture(white);
    // Six alphas, 24 widths and two ways of drawing make 288 quads. No clip is set and left is at
    // most 240 - width, so a span has whole pixel edges and is never cut short.
    for (const std::uint8_t alpha : {1, 77, 128, 242, 254, 255})
        for (int width = 1; width <= 24; ++width)
            for (const bool textured : {false, true}) {
                const PixelColor color{Byte(), Byte(), Byte(), alpha};
                const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
                const float left = static_cast<float>(Between(0, CanvasWidth - width)), right = left + static_cast<float>(width);
                const float top = static_cast<float>(Between(0, CanvasHeight - 4)), bottom = top + 3;
                const SDL_Vertex vertices[] = {{{left, bottom}, sdlColor, {0, 1}}, {{left, top}, sdlColor, {0, 0}},
                                               {{right, top}, sdlColor, {1, 0}}, {{right, bottom}, sdlColor, {1, 1}}};
                const int indices[] = {0, 1, 2, 2, 3, 0};
                SDL_RenderGeometry(renderer, textured ? sdlWhite : nullptr, vertices, 4, indices, 6);
                if (textured) canvas.DrawStretched(white, StretchedQuad{left, top, right, bottom, 0, 0, 1, 1}, color);
                else canvas.Fill(left, top, right, bottom, color);
                ASSERT_EQ(FirstDifference(), -1) << (textured ? "stretched " : "fill ") << width << " wide, alpha " << int{alpha};
            }
    SDL_DestroyTexture(sdlWhite);
}

// Untinted copies SDL blends by another rounding, off by one at most.
TEST_F(SoftwareCanvasTest, TintedCopiesMatchSdlsTintedCopies) {
    for (int round = 0; round < 200; ++round) {
        RandomClip();
        const Texture texture = RandomTexture();
        SDL_Texture* sdlTexture = SdlTexture(texture);
        PixelColor tint = Tint();
        // Lowers 255 to 254, which keeps even the default tint out of the untinted blending that
        // rounds otherwise.
        tint.a = std::min<std::uint8_t>(tint.a, 254);
        // A copy has no vertices to carry a colour, so the tint is set on the texture, before the
        // copy is queued.
        SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(sdlTexture, tint.a);
        const int x = Between(-50, CanvasWidth), y = Between(-50, CanvasHeight);
        const SDL_Rect target{x, y, texture.width, texture.height};
        SDL_RenderCopy(renderer, sdlTexture, nullptr, &target);
        SDL_DestroyTexture(sdlTexture);
        canvas.DrawAt(texture, x, y, tint);
        ASSERT_EQ(FirstDifference(), -1) << "round " << round << ": " << texture.width << "x" << texture.height << " at "
                                         << x << ", " << y;
    }
}

// SDL has no additive colour to compare with: a lit texture must draw as the texture tinted and lit
// beforehand, then drawn untinted.
TEST_F(SoftwareCanvasTest, ALitTextureDrawsAsTheTextureTintedAndLitBeforehand) {
    std::vector<std::uint8_t> expected(pixels.size());
    SoftwareCanvas reference{expected.data(), CanvasWidth, CanvasHeight, CanvasWidth * 4};
    for (int round = 0; round < 300; ++round) {
        const PixelBox box{Between(0, CanvasWidth / 2), Between(0, CanvasHeight / 2), Between(1, CanvasWidth / 2), Between(1, CanvasHeight / 2)};
        canvas.SetClip(box);
        reference.SetClip(box);
        // Both sides must start the round from the same pixels, so this comes before the draws.
        // Copying into the existing buffer keeps the address the reference draws to.
        std::memcpy(expected.data(), pixels.data(), pixels.size());
        const Texture texture = RandomTexture();
        const PixelColor tint = Tint(), add{Byte(), Byte(), Byte(), Byte()};
        Texture lit = texture;
        for (std::size_t i = 0; i < lit.rgba.size(); ++i) {
            // One channel at a time: 200 tinted by 128 is 200 * 128 / 255 = 100, and 60 added
            // gives 160; 240 with a factor of 255 plus 60 is cut to 255. The division drops the
            // fraction, and the canvas must match that. Add's alpha is random but not applied
            // here, so the canvas must ignore it.
            const unsigned factor = std::array{tint.r, tint.g, tint.b, tint.a}[i % 4];
            const unsigned added = i % 4 == 3 ? 0 : std::array{add.r, add.g, add.b}[i % 4];
            lit.rgba[i] = static_cast<std::uint8_t>(std::min(lit.rgba[i] * factor / 255 + added, 255u));
        }
        const int x = Between(-50, CanvasWidth), y = Between(-50, CanvasHeight);
        // Odd rounds copy at the picture's own size. Rounds 2, 6, 10 and so on stretch the whole
        // picture, rounds 0, 4, 8 only its first column of texels.
        if (round % 2) {
            canvas.DrawAt(texture, x, y, tint, add);
            reference.DrawAt(lit, x, y, PixelColor{});
        } else {
            // One texel wide on the screen or stretched across it.
            const StretchedQuad quad{static_cast<float>(x), static_cast<float>(y), x + Coordinate(1, 120), y + Coordinate(1, 120),
                                     0, 0, round % 4 ? texture.width : 1, texture.height};
            canvas.DrawStretched(texture, quad, tint, add);
            reference.DrawStretched(lit, quad, PixelColor{});
        }
        ASSERT_EQ(pixels, expected) << "round " << round << ": " << texture.width << "x" << texture.height << " at " << x << ", "
                                    << y;
    }
}

// A flush from a clear decides every pixel; the bands of the next one that hold the same clear and
// quads keep their pixels. A pixel changed behind the canvas's back shows which bands were drawn.
TEST_F(SoftwareCanvasTest, AFrameFromAClearRedrawsOnlyTheBandsThatChangedSinceTheLastOne) {
    const Texture texture = RandomTexture();
    // The clear and the picture are the same in each frame; only the fill's colour can differ,
    // which confines a change to the bands that hold rows 100 to 119.
    const auto frame = [&](SoftwareCanvas& target, PixelColor fill) {
        target.Clear({10, 20, 30, 255});
        target.DrawStretched(texture, {5.5f, 2, 120.25f, 40}, {}, engine::NoAdd);
        target.Fill(30, 100, 200, 120, fill);
        target.Flush();
    };
    canvas.SetHolding(true);
    frame(canvas, {200, 0, 0, 255});
    // Column 7 lies inside the picture, which starts at 5.5, but left of the fill, which starts at
    // 30. The mark in row 110 can thus vanish only by the clear being drawn again in that band,
    // and the clear's green is 20, not 77.
    const auto marked = [&](int y) { return pixels[(static_cast<std::size_t>(y) * CanvasWidth + 7) * 4 + 1] == 77; };
    const auto mark = [&](int y) { pixels[(static_cast<std::size_t>(y) * CanvasWidth + 7) * 4 + 1] = 77; };
    mark(10);
    mark(110);
    mark(150);
    frame(canvas, {0, 200, 0, 255});
    EXPECT_TRUE(marked(10)) << "the band of the picture is as it was";
    EXPECT_FALSE(marked(110)) << "the band of the fill that changed colour is drawn";
    EXPECT_TRUE(marked(150)) << "a band of the clear alone is as it was";

    std::vector<std::uint8_t> expected(pixels.size());
    SoftwareCanvas reference{expected.data(), CanvasWidth, CanvasHeight, CanvasWidth * 4};
    reference.SetHolding(true);
    frame(reference, {0, 200, 0, 255});
    // The marks in rows 10 and 150 are still there and the next frame equals the last, so without
    // this call their bands would be kept, and the marks with them.
    canvas.DrawnElsewhere();
    frame(canvas, {0, 200, 0, 255});
    EXPECT_EQ(pixels, expected) << "after a drawing behind its back the canvas draws every band";
}

TEST_F(SoftwareCanvasTest, AClearSetsEveryPixelWhateverTheClip) {
    canvas.SetClip(PixelBox{10, 10, 5, 5});
    canvas.Clear({1, 2, 3, 4});
    // The bytes 1, 2, 3 and 4 add up to 10 when the colour is stored as it is, not blended by its
    // alpha of 4; pixels outside the 5 x 5 clip must hold it too.
    for (std::size_t i = 0; i < pixels.size(); i += 4) ASSERT_EQ(pixels[i] + pixels[i + 1] + pixels[i + 2] + pixels[i + 3], 10);
}

}  // namespace
