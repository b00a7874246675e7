// One frame of the procedural and post effects: an aurora rebuilt over a canvas and a radial blur on
// the camera, at the default screen size, as a share of the 33 ms frame ("frame_share"). The blur ends
// itself after a second; a new one takes its place at once. "Logic" draws nothing (the null renderer)
// but builds the aurora's 200 vertices as a drawn frame would; "Drawn" draws headless through SDL, the
// blur's eight copies of the whole frame included. The argument picks the effects: 1 the aurora,
// 2 the blur, 3 both.

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SdlRenderer.h"
#include "engine/UiMesh.h"
#include "ui/DrawAurora.h"
#include "ui/PostEffectBlur.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int Width = engine::Screen::DefaultWidth, Height = engine::Screen::DefaultHeight;

std::shared_ptr<engine::Sprite> Stripes() {
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int value : {40 + 3 * y, 200, 120 + 2 * x, 160}) texture->rgba.push_back(static_cast<std::uint8_t>(value));
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 64, 64};
    return sprite;
}

constexpr int WithAurora = 1, WithBlur = 2;

/// The aurora on the main canvas and a blur on the camera, as the argument picks them, stepped once a frame.
void RunFrames(benchmark::State& state, engine::Renderer& renderer, bool buildMesh) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    AssetBundleCache::UseBuiltinResources(
        std::make_shared<engine::BuiltinResources>(std::filesystem::path(CLIENT_SAMPLE_BUNDLES).parent_path()));
    if (!AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material")) {
        state.SkipWithError("the sample material bundle is missing");
        return;
    }
    engine::ManualClock clock;
    engine::Runtime runtime(clock, renderer);
    engine::Object& canvas = runtime.CreateObject("MainCanvas");
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({Width, Height});
    canvas.AddComponent<engine::Canvas>();
    canvas.SetLocalPosition({Width / 2.0f, Height / 2.0f, 0});
    engine::Object& ribbon = canvas.CreateChild("Aurora");
    ribbon.AddComponent<engine::RectTransform>().SetSizeDelta({1400, 600});
    auto& aurora = ribbon.AddComponent<DrawAurora>();
    aurora.SetSprite(Stripes());
    ribbon.SetActive((state.range(0) & WithAurora) != 0);
    engine::Object& camera = runtime.CreateObject("MainCamera");
    engine::Ref<PostEffectBlur> blur;
    for (auto _ : state) {
        if (!blur && (state.range(0) & WithBlur)) blur = &camera.AddComponent<PostEffectBlur>();
        runtime.Step();
        if (buildMesh && (state.range(0) & WithAurora)) benchmark::DoNotOptimize(aurora.BuildMesh());
    }
    state.counters["frame_share"] =
        benchmark::Counter(1.0 / 30, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    AssetBundleCache::Reset();
    engine::SetLogSink({});
}

void Logic(benchmark::State& state) { RunFrames(state, engine::NullRenderer::Instance(), true); }
BENCHMARK(Logic)->Arg(WithAurora | WithBlur)->Unit(benchmark::kMicrosecond);

void Drawn(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::Headless(Width, Height);
    if (!renderer) {
        state.SkipWithError(renderer.Error().c_str());
        return;
    }
    RunFrames(state, **renderer, false);
}
BENCHMARK(Drawn)->Arg(WithAurora)->Arg(WithBlur)->Arg(WithAurora | WithBlur)->Unit(benchmark::kMillisecond);

}  // namespace
