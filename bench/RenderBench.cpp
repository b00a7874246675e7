// The cost of drawing one frame with the SDL software renderer at 1280 x 720: the sample title, the
// registration popup over it, a battle-like scene, the home's stage with its layers sliding, the
// battle's gauges in slices; and finding the texel runs of a picture drawn for the first time.
// "frame_share" is the part of a 30 fps frame.

#include "engine/Asset.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Clock.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/SdlRenderer.h"
#include "engine/SoftwareCanvas.h"
#include "engine/Text.h"
#include "support/SampleScreens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int Width = 1280, Height = 720;
constexpr double FrameSeconds = 1.0 / 30;

/// A scene in a runtime that draws nothing by itself, and a renderer that draws it when asked.
struct Stage {
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    std::unique_ptr<engine::SdlRenderer> renderer;

    Stage() {
        if (auto made = engine::SdlRenderer::Headless(Width, Height)) renderer = std::move(made).Value();
    }
};

/// Runs the frames, then reports the mean share of the 30 fps frame that one drawn frame took.
template <typename Frame>
void DrawFrames(benchmark::State& state, Frame&& frame) {
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    state.counters["frame_share"] = benchmark::Counter(spent.count() / FrameSeconds, benchmark::Counter::kAvgIterations);
}

void TitleScreen(benchmark::State& state) {
    Stage stage;
    if (!stage.renderer || !testing_support::BuildSampleTitle(stage.runtime, CLIENT_SAMPLE_BUNDLES))
        return state.SkipWithError("cannot build the sample title");
    DrawFrames(state, [&] { stage.renderer->Render(stage.runtime); });
}
BENCHMARK(TitleScreen)->Unit(benchmark::kMillisecond);

void RegistrationPopupOverTitle(benchmark::State& state) {
    Stage stage;
    if (!stage.renderer || !testing_support::BuildSampleTitle(stage.runtime, CLIENT_SAMPLE_BUNDLES) ||
        !testing_support::AddSampleRegistrationPopup(stage.runtime, CLIENT_SAMPLE_BUNDLES))
        return state.SkipWithError("cannot build the popup");
    DrawFrames(state, [&] { stage.renderer->Render(stage.runtime); });
}
BENCHMARK(RegistrationPopupOverTitle)->Unit(benchmark::kMillisecond);

/// Opaque rows of shifting colour, as a painted background.
std::shared_ptr<engine::Sprite> MakeBackground() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = Width;
    texture->height = Height;
    texture->rgba.resize(static_cast<std::size_t>(Width) * Height * 4);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            std::uint8_t* p = &texture->rgba[(static_cast<std::size_t>(y) * Width + x) * 4];
            p[0] = static_cast<std::uint8_t>(40 + y / 6);
            p[1] = static_cast<std::uint8_t>(60 + (x + y) % 90);
            p[2] = static_cast<std::uint8_t>(90 + x / 10);
            p[3] = 255;
        }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, Width, Height};
    return sprite;
}

/// Four 128-pixel cells of soft-edged discs in one atlas, as character and effect frames.
std::vector<std::shared_ptr<engine::Sprite>> MakeSpriteSheet() {
    constexpr int Cell = 128;
    auto texture = std::make_shared<engine::Texture>();
    texture->width = Cell * 2;
    texture->height = Cell * 2;
    texture->rgba.resize(static_cast<std::size_t>(texture->width) * texture->height * 4);
    for (int y = 0; y < texture->height; ++y)
        for (int x = 0; x < texture->width; ++x) {
            const float dx = static_cast<float>(x % Cell) - Cell / 2.0f, dy = static_cast<float>(y % Cell) - Cell / 2.0f;
            const float edge = std::clamp((Cell / 2.0f - std::sqrt(dx * dx + dy * dy)) / 8, 0.0f, 1.0f);
            const int cell = (y / Cell) * 2 + x / Cell;
            std::uint8_t* p = &texture->rgba[(static_cast<std::size_t>(y) * texture->width + x) * 4];
            p[0] = static_cast<std::uint8_t>(cell & 1 ? 230 : 90);
            p[1] = static_cast<std::uint8_t>(cell & 2 ? 200 : 120);
            p[2] = static_cast<std::uint8_t>(120 + x % Cell);
            p[3] = static_cast<std::uint8_t>(255 * edge);
        }
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int cell = 0; cell < 4; ++cell) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->texture = texture;
        sprite->rect = {static_cast<float>(cell % 2 * Cell), static_cast<float>(cell / 2 * Cell), Cell, Cell};
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

engine::Object& Place(engine::Object& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
    engine::Object& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return node;
}

/// A full-screen background, 200 sprites of 64 to 256 pixels, 10 gauges, 40 labels (20 of them damage
/// numbers that change every frame) and a fading canvas group holding a quarter of the sprites.
struct BattleScene {
    std::vector<engine::Text*> changingTexts;
    std::vector<engine::Image*> gauges;
    engine::CanvasGroup* fading = nullptr;

    explicit BattleScene(engine::Runtime& runtime) {
        engine::Object& canvas = runtime.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({Width, Height});
        canvas.AddComponent<engine::Canvas>();
        canvas.SetLocalPosition({Width / 2.0f, Height / 2.0f, 0});
        Place(canvas, "Background", {Width, Height}, {}).AddComponent<engine::Image>().SetSprite(MakeBackground());

        engine::Object& effects = Place(canvas, "Effects", {Width, Height}, {});
        fading = &effects.AddComponent<engine::CanvasGroup>();
        const auto sheet = MakeSpriteSheet();
        unsigned seed = 2024;
        auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<float>((seed >> 8) % static_cast<unsigned>(range));
        };
        for (int i = 0; i < 200; ++i) {
            engine::Object& parent = i % 4 == 0 ? effects : canvas;
            const float size = 64 + next(193);
            engine::Object& body = Place(parent, "Body", {size, size}, {next(Width) - Width / 2.0f, next(Height) - Height / 2.0f});
            auto& image = body.AddComponent<engine::Image>();
            image.SetSprite(sheet[static_cast<std::size_t>(i) % sheet.size()]);
            image.SetColor({1, 1, 1, i % 3 == 0 ? 0.8f : 1.0f});
        }
        for (int i = 0; i < 10; ++i) {
            const engine::Vector2 at{-500 + static_cast<float>(i % 5) * 250, 300 - static_cast<float>(i / 5) * 40};
            Place(canvas, "GaugeFrame", {210, 24}, at).AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.1f, 0.9f});
            auto& fill = Place(canvas, "GaugeFill", {200, 16}, at).AddComponent<engine::Image>();
            fill.SetColor({0.2f, 0.9f, 0.3f, 1});
            fill.SetType(engine::ImageType::Filled);
            fill.SetFillMethod(engine::FillMethod::Horizontal);
            gauges.push_back(&fill);
        }
        for (int i = 0; i < 40; ++i) {
            const bool changing = i < 20;
            auto& label = Place(changing ? effects : canvas, "Label", {240, 48},
                                {next(Width - 240) - (Width - 240) / 2.0f, next(Height - 48) - (Height - 48) / 2.0f})
                              .AddComponent<engine::Text>();
            label.SetFontSize(changing ? 32 : 22);
            label.SetAlignment(engine::TextAnchor::MiddleCenter);
            label.SetColor(changing ? engine::Color{1, 0.9f, 0.2f, 1} : engine::Color::White());
            label.SetText(changing ? "0" : "攻撃力アップ Lv." + std::to_string(i));
            if (changing) changingTexts.push_back(&label);
        }
    }

    void Advance(int frame) {
        for (std::size_t i = 0; i < changingTexts.size(); ++i)
            changingTexts[i]->SetText(std::to_string((frame * 7919 + static_cast<int>(i) * 104729) % 100000));
        for (std::size_t i = 0; i < gauges.size(); ++i)
            gauges[i]->SetFillAmount(static_cast<float>((frame + static_cast<int>(i) * 13) % 100) / 100);
        fading->SetAlpha(static_cast<float>(frame % 30) / 30);
    }
};

void BattleLikeScene(benchmark::State& state) {
    Stage stage;
    if (!stage.renderer) return state.SkipWithError("no renderer");
    BattleScene scene(stage.runtime);
    stage.runtime.Step();
    int frame = 0;
    DrawFrames(state, [&] {
        scene.Advance(++frame);
        stage.renderer->Render(stage.runtime);
    });
}
BENCHMARK(BattleLikeScene)->Unit(benchmark::kMillisecond);

/// The sample stage's back and front layers, 1136 units wide, on the 1280 x 720 frame as the home
/// shows them, sliding each frame as the home's ground speed slides them: the sky stands, the clouds'
/// and the ground's texels move, and the other layers move their places.
struct HomeStage {
    struct Sliding {
        engine::Object* layer;
        float unitsPerFrame;
    };
    std::vector<engine::RawImage*> bands;
    std::vector<float> bandTexelsPerFrame;
    std::vector<Sliding> slides;

    bool Build(engine::Runtime& runtime) {
        engine::RegisterEngineComponents(runtime.Registry());
        // The layers' scroll behaviours are the game's and not registered here: Advance stands in for
        // them, and the warnings that they were skipped are dropped.
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        engine::Object& canvas = runtime.CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({Width, Height});
        canvas.AddComponent<engine::Canvas>();
        canvas.SetLocalPosition({Width / 2.0f, Height / 2.0f, 0});
        engine::Object& world = Place(canvas, "Stage", {1136, 640}, {});
        world.SetLocalScale({1.125f, 1.125f, 1});
        for (const char* part : {"bg.prefab", "fg.prefab"})
            if (!testing_support::InstantiateSample(runtime, CLIENT_SAMPLE_BUNDLES, "BgStage/Pack_bg0001", part, &world))
                return false;
        // Units a frame at the home's ground speed of 30 a second; the bands' texels as many of their
        // texture's.
        const std::pair<const char*, float> speeds[] = {{"Clouds", 0.35f}, {"Ground", 1.0f}, {"Mountains", 0.2f},
                                                        {"Mist", 0.5f},   {"Trees", 0.6f},  {"Grass", 1.3f}};
        for (engine::RawImage* band : world.GetComponentsInChildren<engine::RawImage>())
            for (const auto& [name, speed] : speeds)
                if (band->GetObject().Name() == name) {
                    bands.push_back(band);
                    bandTexelsPerFrame.push_back(speed);
                }
        for (engine::Image* image : world.GetComponentsInChildren<engine::Image>())
            for (const auto& [name, speed] : speeds)
                if (image->GetObject().Name().starts_with(name)) slides.push_back({&image->GetObject(), speed});
        runtime.Step();
        return bands.size() == 2 && !slides.empty();
    }

    void Advance() {
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const engine::Rect uv = bands[i]->UvRect();
            const float width = static_cast<float>(bands[i]->GetTexture()->width);
            bands[i]->SetUvRect({std::fmod(uv.x + bandTexelsPerFrame[i] / width, 1.0f), uv.y, uv.width, uv.height});
        }
        for (const Sliding& slide : slides) {
            engine::Vector3 at = slide.layer->LocalPosition();
            at.x -= slide.unitsPerFrame;
            if (at.x <= -1136) at.x += 2272;
            slide.layer->SetLocalPosition(at);
        }
    }
};

void HomeStageSliding(benchmark::State& state) {
    Stage stage;
    HomeStage home;
    if (!stage.renderer || !home.Build(stage.runtime)) return state.SkipWithError("cannot build the sample stage");
    DrawFrames(state, [&] {
        home.Advance();
        stage.renderer->Render(stage.runtime);
    });
}
BENCHMARK(HomeStageSliding)->Unit(benchmark::kMillisecond);

/// A 1 x 1 white picture, as the dims stretch over the screen.
std::shared_ptr<engine::Sprite> MakeWhite() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = 1;
    texture->height = 1;
    texture->rgba.assign(4, 255);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 1, 1};
    return sprite;
}

/// A popup over the sliding stage, as the home's profile shows one: a half-black dim over the whole
/// screen, a nearly opaque panel, a tall stretched portrait in a frame, buttons and labels. Only the
/// stage under it changes from frame to frame.
void PopupOverHomeStage(benchmark::State& state) {
    Stage stage;
    HomeStage home;
    if (!stage.renderer || !home.Build(stage.runtime)) return state.SkipWithError("cannot build the sample stage");
    engine::Object* canvas = stage.runtime.Find("Canvas");
    if (!canvas) return state.SkipWithError("no canvas");
    auto& dim = Place(*canvas, "Dim", {Width, Height}, {}).AddComponent<engine::Image>();
    dim.SetSprite(MakeWhite());
    dim.SetColor({0, 0, 0, 0.5f});
    engine::Object& panel = Place(*canvas, "Panel", {1125, 698}, {0, -11});
    panel.AddComponent<engine::Image>().SetColor({0.1f, 0.1f, 0.14f, 0.95f});
    Place(panel, "Frame", {242, 573}, {-372, -15}).AddComponent<engine::Image>().SetColor({0.6f, 0.6f, 0.6f, 0.35f});
    const auto sheet = MakeSpriteSheet();
    Place(panel, "Portrait", {231, 563}, {-372, -15}).AddComponent<engine::Image>().SetSprite(sheet[0]);
    for (int i = 0; i < 6; ++i) {
        const engine::Vector2 at{-80 + static_cast<float>(i) * 100, -40};
        Place(panel, "Tab", {95, 48}, at).AddComponent<engine::Image>().SetColor({0.25f, 0.3f, 0.4f, 1});
        auto& label = Place(panel, "TabLabel", {95, 48}, at).AddComponent<engine::Text>();
        label.SetFontSize(24);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        label.SetText("フリー" + std::to_string(i));
    }
    for (int i = 0; i < 6; ++i) {
        auto& line = Place(panel, "Line", {500, 32}, {150, 300 - static_cast<float>(i) * 50}).AddComponent<engine::Text>();
        line.SetFontSize(24);
        line.SetText("味方全員のHPを回復する。 " + std::to_string(i));
    }
    stage.runtime.Step();
    DrawFrames(state, [&] {
        home.Advance();
        stage.renderer->Render(stage.runtime);
    });
}
BENCHMARK(PopupOverHomeStage)->Unit(benchmark::kMillisecond);

/// The battle's gauges as the renderer hands them over: 30 bars, each 60 slices of one white texel a
/// pixel or two wide, tinted, over a full-frame picture; every band drawn again each frame.
void GaugeSlicesOverAPicture(benchmark::State& state) {
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(Width) * Height * 4);
    engine::SoftwareCanvas canvas(frame.data(), Width, Height, Width * 4);
    const auto background = MakeBackground();
    const engine::TexelRuns backgroundRuns(*background->texture);
    engine::Texture white;
    white.width = white.height = 1;
    white.rgba = {255, 255, 255, 255};
    const engine::TexelRuns whiteRuns(white);
    canvas.SetHolding(true);
    DrawFrames(state, [&] {
        canvas.Clear({0, 0, 0, 255});
        canvas.DrawStretched(*background->texture, {0, 0, Width, Height, 0, 0, Width, Height}, {}, engine::NoAdd, &backgroundRuns);
        for (int bar = 0; bar < 30; ++bar) {
            const float top = 20.0f + static_cast<float>(bar % 15) * 46, left = 40.0f + static_cast<float>(bar / 15) * 640;
            const engine::PixelColor tint{static_cast<std::uint8_t>(200 + bar), 64, 51, 255};
            for (int slice = 0; slice < 60; ++slice) {
                const float x = left + static_cast<float>(slice) * 1.5f;
                canvas.DrawStretched(white, {x, top, x + 1.5f, top + 6, 0, 0, 1, 1}, tint, engine::NoAdd, &whiteRuns);
            }
        }
        canvas.DrawnElsewhere();
        canvas.Flush();
        benchmark::DoNotOptimize(frame.data());
    });
}
BENCHMARK(GaugeSlicesOverAPicture)->Unit(benchmark::kMillisecond);

/// A 1024 x 512 picture like a sheet of labels and icons: each row clear, opaque and edge texels in
/// stretches of a few to some dozens, as a new texture is scanned for its runs on its first draw.
void TexelRunsOfANewPicture(benchmark::State& state) {
    engine::Texture picture;
    picture.width = 1024;
    picture.height = 512;
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 200);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const int stretch = (x + y * 3) / (6 + (y % 11) * 4) % 4;
            picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] =
                stretch == 0 || stretch == 2 ? 0 : stretch == 1 ? 255 : static_cast<std::uint8_t>(40 + x % 200);
        }
    DrawFrames(state, [&] {
        engine::TexelRuns runs(picture);
        benchmark::DoNotOptimize(runs.Row(picture.height - 1).size());
    });
}
BENCHMARK(TexelRunsOfANewPicture)->Unit(benchmark::kMillisecond);

}  // namespace
