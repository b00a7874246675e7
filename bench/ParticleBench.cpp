// Particles of a busy battle: three emitters each bursting 20 effect particles every 0.1 s, every
// particle a sprite body with a colour and an additive-colour animation over its life of 1.2 s, so
// that about 600 fly at once (emitter time sums frame steps, so some intervals last a fourth frame). The counter frame_share is a frame's time as a share of the 33 ms frame
// at 30 frames a second; particles is the number alive.

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterManager.h"
#include "script/ScriptComponents.h"
#include "script/TvEmitter.h"
#include "script/TvParticle.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr double Frame = 1.0 / engine::Runtime::DefaultFrameRate;

constexpr const char* BenchEmitter = R"(EmitterType=Bench
EmitterProductRadiusX=60
EmitterProductRadiusY=30
Cavity=10
EmitterProductSpanTimeMin=0.1
EmitterProductSpanTimeMax=0.1
EmitterProductCountMin=20
EmitterProductCountMax=21
EmitterProductDuration=-1
EmitterProductMinDegree=30
EmitterProductMaxDegree=150
ParticleMoveEaseType=none
ParticleMoveSpeedMin=120
ParticleMoveSpeedMax=240
ParticleLifeTimeMin=1.2
ParticleLifeTimeMax=1.2
ParticleEffectAnimSpan=2
ParticleEffectRepeat=true
ParticleMainEffect=e00012
ParticleMaterial=EffectDefault
ParticleScaleX=0.5
ParticleScaleY=0.5
ParticleScaleMulRandMin=0.8
ParticleScaleMulRandMax=1.2
ParticleRotateMax=360
Gravity=0.2
ParticleAlphaKillTime=0.3
)";

/// A built-in folder of the packed effect, its materials and template, and the bench's emitter file.
std::filesystem::path BenchBuiltins() {
    const auto folder = std::filesystem::temp_directory_path() / "particle-bench";
    const std::filesystem::path built(CLIENT_BUILTIN_DIR);
    for (const char* file : {"BuildInAndroid/Other/Pack_Material.assetbundle", "BuildInAndroid/Effect/Pack_e00012.assetbundle",
                             "Prefabs/Chara/Effect.prefab"}) {
        std::filesystem::create_directories((folder / file).parent_path());
        std::filesystem::copy_file(built / file, folder / file, std::filesystem::copy_options::overwrite_existing);
    }
    std::ofstream(folder / "BuildInAndroid/Other/Pack_TvParticle.assetbundle", std::ios::binary)
        << engine::BundleArchive::Write({{"Bench.bytes", "text", "", BenchEmitter}});
    return folder;
}

void ThreeBurstingEmitters(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    const auto folder = BenchBuiltins();
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder));
    (void)AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material");
    (void)AssetBundleCache::LoadAssetBundle("Download/Other/Pack_TvParticle");
    {
        engine::ManualClock clock;
        engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
        runtime.GetRandom().Seed(49);
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterScriptComponents(runtime.Registry());
        runtime.CreateObject("CharaMotionSpriteResouces").AddComponent<CharaMotionSpriteResouces>();
        runtime.CreateObject("CharacterManager").AddComponent<CharacterManager>();
        engine::Object& root = runtime.CreateObject("EffectRoot");
        for (int i = 0; i < 3; ++i) {
            engine::Object& object = runtime.CreateObject("Emitter", &root);
            object.SetLocalPosition({static_cast<float>(i - 1) * 300, 0, 0});
            auto& emitter = object.AddComponent<TvEmitter>();
            if (!emitter.Setup("Bench", &root)) state.SkipWithError("the bench's emitter file does not read");
            emitter.setColorTo({1, 0.4f, 0.2f, 1}, 1);
            emitter.setColorAddTo({0.3f, 0.3f, 0, 0}, 1);
        }
        // Two seconds: the first particles have died and the crowd is as large as it gets.
        runtime.Step(60);
        std::chrono::duration<double> stepping{};
        double alive = 0;
        for (auto _ : state) {
            const auto started = std::chrono::steady_clock::now();
            runtime.Step();
            stepping += std::chrono::steady_clock::now() - started;
            alive += static_cast<double>(root.GetComponentsInChildren<TvParticle>().size());
        }
        const auto iterations = static_cast<double>(state.iterations());
        state.counters["frame_share"] = stepping.count() / iterations / Frame;
        state.counters["particles"] = alive / iterations;
    }
    AssetBundleCache::Reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(ThreeBurstingEmitters)->Unit(benchmark::kMicrosecond);

}  // namespace
