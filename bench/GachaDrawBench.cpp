// A ten-draw's presentation on the packed sample bundles, headless with the null renderer: from the
// root's first frame (the draw applied) through the opening, the three change stages of the sample
// "GachaCange" for the promoted jewels and the end wait to the root's end. Reports the mean and the
// worst frame's logic time as shares of the 33 ms frame.

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterMaterial.h"
#include "engine/Asset.h"
#include "engine/BuiltinResources.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "gacha/GachaRoot.h"
#include "gacha/GachaViews.h"
#include "net/ResponseData.h"
#include "script/GachaPort.h"
#include "script/ScriptComponents.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "shell/BaseScene.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryReward.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr double FrameSeconds = 1.0 / 30;
/// Rarities of the ten rewards: the LE is always promoted, the URs and SRs by chance.
constexpr int32_t Rarities[] = {1, 2, 1, 3, 2, 1, 4, 2, 3, 1};

struct DrawScene {
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    GachaRootPort port;
    engine::Object* sceneManager = nullptr;

    DrawScene() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        TvActionScript::Reset();
        AssetBundleCache::Reset();
        const std::filesystem::path builtin(CLIENT_BUILTIN_DIR);
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(builtin));
        if (!AssetBundleCache::LoadResidents() || !AssetBundleCache::LoadAssetBundle(GachaRoot::BundlePath)) {
            std::cerr << "the sample bundles are not in " << CLIENT_BUILTIN_DIR << "\n";
            std::abort();
        }
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterScriptComponents(runtime.Registry());
        RegisterGachaViews(runtime.Registry());
        for (int32_t rarity = 1; rarity <= 4; ++rarity)
            MasterData::materialList().insert_or_assign(
                40000 + rarity, std::make_shared<MasterMaterial>(40000 + rarity, "Ore", static_cast<Rarity>(rarity), ""));
        BuildBaseScene(runtime);
        sceneManager = &runtime.CreateObject("SceneManager");
        auto& scripts = runtime.CreateObject("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        runtime.CreateObject(std::string(TvActionScript::PlayersRootName));
        auto text = engine::ReadFileBytes(std::filesystem::path(CLIENT_SOURCE_DIR) /
                                          "data/sample/Download/Other/Pack_ActionScript/GachaCange.bytes");
        if (!text) std::abort();
        engine::TextAsset asset;
        asset.bytes = *text;
        scripts.Load(GachaRoot::ChangeScript, &asset);
        SetGachaPort(&port);
    }
    ~DrawScene() {
        SetGachaPort(nullptr);
        TvActionScript::Reset();
        AssetBundleCache::Reset();
        SaveData::Reset();
        MasterData::Reset();
        engine::SetLogSink({});
    }
    void Present(uint32_t seed) {
        runtime.GetRandom().Seed(seed);
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(GachaRoot::TemplatePath, sceneManager);
        if (!made) std::abort();
        GachaRoot& root = *made->GetComponent<GachaRoot>();
        for (int32_t rarity : Rarities) {
            net::wire::Reward row;
            row.reward_type = "2";
            row.reward_id = std::to_string(40000 + rarity);
            row.reward_num = "1";
            row.is_new = "True";
            root.RewardQueue.push_back(std::make_shared<TemporaryReward>(row));
        }
    }
};

void BM_GachaTenDrawPresentation(benchmark::State& state) {
    DrawScene scene;
    std::chrono::duration<double> spent{};
    double worst = 0;
    int64_t frames = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        scene.Present(seed++);
        do {
            const auto started = std::chrono::steady_clock::now();
            scene.runtime.Step();
            const std::chrono::duration<double> frame = std::chrono::steady_clock::now() - started;
            spent += frame;
            worst = std::max(worst, frame.count());
            ++frames;
        } while (GachaRoot::Instance() && frames < 100000);
    }
    state.counters["mean_share"] = spent.count() / static_cast<double>(frames) / FrameSeconds;
    state.counters["worst_share"] = worst / FrameSeconds;
    state.counters["frames_per_draw"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GachaTenDrawPresentation)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
