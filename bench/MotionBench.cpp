// The sprite bodies of a crowded battle: one frame of 300 sprite characters built by the character
// manager from the packed sample bundles, one frame of 300 held colour and alpha animations on such
// characters, and the first read of a character whose motion file holds 60 motions. The counter
// frame_share is a frame's time as a share of the 33 ms frame at 30 frames a second.

#include "FrameShare.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharaColorAnimationBehaviour.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterManager.h"
#include "script/MotionSpriteFile.h"
#include "script/ScriptComponents.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int Characters = 300;
constexpr int Motions = 60;
constexpr int FramesPerMotion = 8;

/// A runtime over the packed sample bundles with the character manager and the motion cache.
struct Stage {
    Stage() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(CLIENT_BUILTIN_DIR));
        (void)AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material");
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterScriptComponents(runtime.Registry());
        runtime.CreateObject("CharaMotionSpriteResouces").AddComponent<CharaMotionSpriteResouces>();
        manager = &runtime.CreateObject("CharacterManager").AddComponent<CharacterManager>();
    }
    ~Stage() { AssetBundleCache::Reset(); }
    /// Players and enemies walking and waiting, in turns.
    void Populate(engine::Object& field) {
        for (int i = 0; i < Characters; ++i)
            manager->LoadCharacterEx(i % 2 ? "m" : "c", 1, "DefaultCharaMaterial", i % 3 ? "wait" : (i % 2 ? "step" : "walk"), &field);
    }
    /// Steps the frames the benchmark asks for; the frame share of the mean.
    void Measure(benchmark::State& state) {
        runtime.Step(2);
        MeasureFrameShare(state, runtime);
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    CharacterManager* manager = nullptr;
};

void SpriteCharacters(benchmark::State& state) {
    Stage stage;
    stage.Populate(stage.runtime.CreateObject("Field"));
    stage.Measure(state);
}
BENCHMARK(SpriteCharacters)->Unit(benchmark::kMicrosecond);

void ColourAndAlphaAnimations(benchmark::State& state) {
    Stage stage;
    engine::Object& field = stage.runtime.CreateObject("Field");
    stage.Populate(field);
    // Held at their end, so that every one of them writes its colour in every frame.
    for (std::size_t i = 0; i < field.ChildCount(); ++i) {
        engine::Object& character = field.Child(i);
        if (i % 2) {
            auto& alpha = character.AddComponent<CharaAlphaAnimationBehaviour>();
            alpha.EndDestroy = false;
            alpha.setData(0.5f, 10, nullptr);
        } else {
            auto& colour = character.AddComponent<CharaColorAnimationBehaviour>();
            colour.EndDestroy = false;
            colour.setData({1, 0.5f, 0.5f, 1}, 10);
        }
    }
    stage.Measure(state);
}
BENCHMARK(ColourAndAlphaAnimations)->Unit(benchmark::kMicrosecond);

/// A character of 60 motions of 8 frames, their 480 sprites cut from the sample sheet.
std::string SixtyMotions(std::vector<engine::BundleFile>& files) {
    std::string text, cuts;
    for (int motion = 0; motion < Motions; ++motion) {
        text += fmt::format("motion{0},anchor,0,0,64,64\n", motion);
        for (int no = 1; no <= FramesPerMotion; ++no) {
            text += fmt::format("motion{},{},0,{},64,64\n", motion, no, no);
            const int cell = (motion * FramesPerMotion + no) % 20;
            cuts += fmt::format(R"({}{{"name": "motion{}-{:02d}", "rect": [{}, {}, 64, 64]}})", cuts.empty() ? "" : ",", motion,
                                no - 1, cell % 5 * 64, cell / 5 * 64);
        }
    }
    const auto picture = engine::ReadFileBytes(std::filesystem::path(CLIENT_SOURCE_DIR) /
                                               "data/sample/Download/Character/Pack_c00001/Image/all_0.png");
    const std::string settings = R"({"sprites": [)" + cuts + "]}";
    files = {{"Other/all_motion.bytes", "text", "", text},
             {"Image/all_0.png", "texture", settings, picture.value_or("")},
             {"Image/all_alpha_0.png", "texture", settings, picture.value_or("")}};
    return text;
}

void FirstReadOfSixtyMotions(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    const auto folder = std::filesystem::temp_directory_path() / "motion-bench";
    std::vector<engine::BundleFile> files;
    SixtyMotions(files);
    std::filesystem::create_directories(folder / "BuildInAndroid/Character");
    std::ofstream(folder / "BuildInAndroid/Character/Pack_c00060.assetbundle", std::ios::binary)
        << engine::BundleArchive::Write(files);
    const auto builtins = std::make_shared<engine::BuiltinResources>(folder);
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    for (auto _ : state) {
        state.PauseTiming();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(builtins);
        engine::Object& holder = runtime.CreateObject("CharaMotionSpriteResouces");
        auto& cache = holder.AddComponent<CharaMotionSpriteResouces>();
        state.ResumeTiming();
        cache.LoadMotionSprite("c00060");
        benchmark::DoNotOptimize(cache.GetMotionFrame("c00060", "motion59"));
        state.PauseTiming();
        runtime.DestroyImmediate(holder);
        state.ResumeTiming();
    }
    AssetBundleCache::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(FirstReadOfSixtyMotions)->Unit(benchmark::kMillisecond);

/// The parse alone, for comparison.
void ParseOfSixtyMotions(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    std::vector<engine::BundleFile> files;
    const std::string text = SixtyMotions(files);
    for (auto _ : state) benchmark::DoNotOptimize(MotionSpriteFile::Parse(text, "c00060"));
}
BENCHMARK(ParseOfSixtyMotions)->Unit(benchmark::kMicrosecond);

}  // namespace
