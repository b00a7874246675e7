#pragma once
// The treasure-hunt list and road effects on a frame-stepped runtime: the packed sample bundles of the
// treasure hunt and the small thumbnail, the base scene's popup roots, a character manager for the
// walker and material rewards whose master rows the test adds.

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterMaterial.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "gacha/GachaViews.h"
#include "net/GachaStoreRecords.h"
#include "script/CharacterManager.h"
#include "script/ScriptComponents.h"
#include "script/TvActionScript.h"
#include "shell/BaseScene.h"
#include "state/SaveData.h"
#include "state/session/TemporaryData.h"
#include "support/TestRuntime.h"
#include "ui/UiViews.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace gacha_test {

class TreasureListFixture : public testing::Test {
protected:
    static constexpr int32_t RewardMaterial = 41001;

    void SetUp() override {
        const char* samples = std::getenv("CLIENT_SAMPLE_BUNDLES");
        if (!samples) GTEST_SKIP() << "the sample bundles are not packed";
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        TvActionScript::Reset();
        AssetBundleCache::Reset();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(samples).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        for (const char* bundle : {"Download/UiPopup/Pack_TreasureHunt", "Download/UiParts/Pack_TreasureHuntItem",
                                   "Download/UiParts/Pack_Thum205x115"})
            ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(bundle)) << bundle;
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterScriptComponents(test.runtime.Registry());
        RegisterUiViews(test.runtime.Registry());
        RegisterGachaViews(test.runtime.Registry());
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
        MasterData::materialList().insert_or_assign(
            RewardMaterial, std::make_shared<MasterMaterial>(RewardMaterial, "Ore", Rarity::R, ""));
        BuildBaseScene(test.runtime);
        characters = &test.Create("CharacterManager").AddComponent<CharacterManager>();
    }
    void TearDown() override {
        engine::SetLogSink({});
        TvActionScript::Reset();
        AssetBundleCache::Reset();
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
    }

    /// The road list of rewards material rewards: the start row, then reward k with count k.
    static std::vector<net::wire::TreasuresItemList> Road(int rewards) {
        std::vector<net::wire::TreasuresItemList> road;
        road.emplace_back(std::string("0"), 0, std::string("0"), 0, 0, 0);
        for (int k = 1; k <= rewards; ++k)
            road.emplace_back(std::to_string(k), 1, std::string("Material"), RewardMaterial, k, k);
        return road;
    }

    testing_support::TestRuntime test;
    CharacterManager* characters = nullptr;
    std::string logged;
};

}  // namespace gacha_test
