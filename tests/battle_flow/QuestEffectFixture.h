#pragma once
// The battle's timed effects on a frame-stepped runtime: a scratch built-in folder holding the packed
// battle bundle or one the test writes, the battle's components registered and the error log kept.

#include "battle/BattleComponents.h"
#include "battle/flow/BattleSystemSpeed.h"
#include "content/AssetBundleCache.h"
#include "engine/Animator.h"
#include "engine/AssetLoaders.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "script/ScriptComponents.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"
#include "state/PlayerCaches.h"
#include "support/FrameBudget.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace battle_flow_testing {

class QuestEffectFixture : public testing::Test {
protected:
    static constexpr const char* BattleBundle = "Download/UiScene/Pack_Battle";

    void SetUp() override {
        ResetEffectStores();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path()));
        engine::ComponentRegistry& registry = test.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterScriptComponents(registry);
        RegisterBattleComponents(registry);
        engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) (errors += line) += '\n';
        });
    }
    void TearDown() override {
        engine::SetLogSink({});
        ResetEffectStores();
    }
    static void ResetEffectStores() {
        AssetBundleCache::Reset();
        PlayerCaches::Reset();
        TimeUtil::Reset();
        TvActionScript::Reset();
    }

    /// The built-in folder of the packed samples; empty outside ctest.
    static std::filesystem::path SampleBundles() {
        const char* samples = std::getenv("CLIENT_SAMPLE_BUNDLES");
        return samples ? std::filesystem::path(samples) : std::filesystem::path();
    }
    /// The packed sample bundle of the content path, copied and loaded; false without packed samples.
    bool UseSample(const std::string& path) const {
        const auto samples = SampleBundles();
        if (samples.empty()) return false;
        const auto relative = path.substr(9) + ".assetbundle";
        const auto target = folder.Path() / "BuildInAndroid" / relative;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(samples / relative, target,
                                   std::filesystem::copy_options::overwrite_existing);
        return AssetBundleCache::LoadAssetBundle(path).Ok();
    }
    /// The battle bundle made of these files, loaded.
    void UseBattleBundle(std::vector<engine::BundleFile> files) const {
        for (auto& file : files) file.kind = engine::AssetLoaders::Default()->KindOfFile(file.name);
        const auto target = folder.Path() / "BuildInAndroid/UiScene/Pack_Battle.assetbundle";
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target, std::ios::binary) << engine::BundleArchive::Write(files);
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(BattleBundle).Ok());
    }
    /// The battle speed as the view applies it, from the stored preference.
    static void ApplyStoredSpeed(int stored) {
        PlayerCaches::SetInt("BattleSystemSpeed", stored);
        TimeUtil::SetAnimationTimeScale(StoredBattleSystemSpeed());
    }
    template <typename T>
    T& AddEffect(const char* name) {
        return test.Create(name).AddComponent<T>();
    }
    /// Frames a wait may take at most: the battle bundle's sprites are read on a worker thread.
    static constexpr int EffectFrames = 30 * 60;

    /// Steps frame by frame until the condition holds; the frames stepped, or -1 once the frames and
    /// their worth of real time are spent.
    int FramesUntil(const std::function<bool()>& condition, int limit = EffectFrames) {
        int frames = 0;
        for (testing_support::FrameBudget budget(limit); budget.Next(); ++frames) {
            if (condition()) return frames;
            test.Step();
            std::this_thread::yield();
        }
        return condition() ? frames : -1;
    }
    /// The first animator below the effect's object: the overlay's.
    static engine::Animator* AnimatorBelow(const engine::Component& effect) {
        return effect.GetObject().GetComponentInChildren<engine::Animator>(true);
    }

    TempFolder folder;
    testing_support::TestRuntime test;
    std::string errors;
};

/// A one-layer controller of the states (each with a clip of the length) and its default state.
inline std::vector<engine::BundleFile> QuestEffectOverlayFiles(const std::string& prefabPath, const std::string& state,
                                                               bool withAnimator = true) {
    const std::string folder = prefabPath.substr(0, prefabPath.find('/'));
    const std::string animator = withAnimator ? R"(,{"type": "Animator", "fields": {"controller": {"asset": ")" + folder +
                                                    R"(/test.controller"}}})"
                                              : "";
    return {
        {prefabPath, {}, {}, R"({"name": "overlay", "components": [{"type": "RectTransform"})" + animator + "]}"},
        {folder + "/test.controller", {}, {},
         R"({"states": [{"name": ")" + state + R"(", "clip": {"asset": ")" + folder + R"(/test.anim"}}], "defaultState": ")" +
             state + R"("})"},
        {folder + "/test.anim", {}, {}, R"({"length": 1, "loop": true, "curves": []})"},
    };
}

}  // namespace battle_flow_testing
