#pragma once
// Sprite bodies on a frame-stepped runtime: a scratch built-in folder that tests fill with their own
// character bundles or copies of the packed samples, the script components registered, the motion
// cache on its scene object and the log kept.

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/BundleArchive.h"
#include "engine/EngineComponents.h"
#include "engine/FileBytes.h"
#include "engine/Log.h"
#include "net/request/ResultScreens.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/ScriptComponents.h"
#include "shell/TimeUtil.h"
#include "support/BundleFixtures.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace script_test {

struct SpriteCut {
    std::string name;
    float x, y, width, height;
    float pivotX = 0.5f, pivotY = 0.5f;
};

/// The scene manager's active scene, as the test sets it.
struct SceneAnswer final : ResultScreens {
    int32_t ActiveScene() const override { return scene; }
    int32_t scene = SceneTitle;
};

struct MotionFixture : testing::Test {
    void SetUp() override {
        TimeUtil::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path()));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterScriptComponents(test.runtime.Registry());
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
            logged += line;
            logged += '\n';
        });
        cache = &test.Create("CharaMotionSpriteResouces").AddComponent<CharaMotionSpriteResouces>();
    }
    void TearDown() override {
        engine::SetLogSink({});
        AssetBundleCache::Reset();
        TimeUtil::Reset();
    }

    /// The built-in copy of a content path ("Download/Character/Pack_c00001").
    void WriteBundle(const std::string& path, std::vector<engine::BundleFile> files) const {
        for (auto& file : files)
            if (file.kind.empty()) file.kind = engine::AssetLoaders::Default()->KindOfFile(file.name);
        folder.Write(std::filesystem::path("BuildInAndroid") / (path.substr(9) + ".assetbundle"),
                     engine::BundleArchive::Write(files));
    }
    /// A picture (320 x 256) cut into the named sprites.
    static engine::BundleFile Sheet(std::string name, const std::vector<SpriteCut>& cuts) {
        std::string settings = R"({"sprites": [)";
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            const SpriteCut& cut = cuts[i];
            settings += (i ? "," : "") + std::string(R"({"name": ")") + cut.name + R"(", "rect": [)" +
                        std::to_string(cut.x) + "," + std::to_string(cut.y) + "," + std::to_string(cut.width) + "," +
                        std::to_string(cut.height) + R"(], "pivot": [)" + std::to_string(cut.pivotX) + "," +
                        std::to_string(cut.pivotY) + "]}";
        }
        settings += "]}";
        return {std::move(name), {}, settings, Picture()};
    }
    static engine::BundleFile Text(std::string name, std::string text) { return {std::move(name), {}, {}, std::move(text)}; }
    static std::string Picture() {
        const auto bytes = engine::ReadFileBytes(testing_support::SourceDir() /
                                                 "data/sample/Download/Character/Pack_c00001/Image/all_0.png");
        EXPECT_TRUE(bytes) << "the sample sheet is missing";
        return bytes.value_or(std::string());
    }

    /// Copies the packed sample bundle of a content path; false when the samples are not packed.
    bool CopySample(const std::string& path) const {
        const char* samples = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!samples) return false;
        const auto relative = std::filesystem::path("BuildInAndroid") / (path.substr(9) + ".assetbundle");
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        std::filesystem::copy_file(std::filesystem::path(samples) / (path.substr(9) + ".assetbundle"),
                                   folder.Path() / relative, std::filesystem::copy_options::overwrite_existing);
        return true;
    }
    /// The packed materials (loaded) and the sample effect e00012 that particles are made of; false when
    /// the samples are not packed.
    bool UseParticleSamples() const {
        for (const char* bundle : {"Download/Other/Pack_Material", "Download/Effect/Pack_e00012"})
            if (!CopySample(bundle)) return false;
        return AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material").Ok();
    }
    /// The scripts, the sample arc the party member walks and the laser strip of its skill, loaded;
    /// false when the samples are not packed.
    bool UsePartySamples() const {
        for (const char* bundle :
             {"Download/Other/Pack_ActionScript", "Download/Prefabs/Pack_SampleArc", "Download/Effect/Pack_e00031"})
            if (!CopySample(bundle) || !AssetBundleCache::LoadAssetBundle(bundle)) return false;
        return true;
    }
    /// The character, effect, player and emitter templates of the built-in resources.
    void CopyBuiltinTemplates() const {
        for (const char* kind : {"Prefabs/Chara", "Prefabs/Particle"}) {
            const auto target = folder.Path() / kind;
            std::filesystem::create_directories(target);
            std::filesystem::copy(testing_support::SourceDir() / "data/builtin" / kind, target,
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
    }
    /// How many log lines contain the text.
    int Logged(const std::string& text) const {
        int count = 0;
        for (std::size_t at = logged.find(text); at != std::string::npos; at = logged.find(text, at + 1)) ++count;
        return count;
    }

    testing_support::ScratchFolder folder;
    testing_support::TestRuntime test;
    CharaMotionSpriteResouces* cache = nullptr;
    std::string logged;
};

}  // namespace script_test
