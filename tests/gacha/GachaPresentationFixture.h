/*
 * Sets up a draw's presentation on a runtime that moves only when a test steps it, with no server.
 * SetUp resets the static stores, loads the sample bundle, registers components and builds the
 * scene, then installs a port that notes fade names and passes calls on to the real one. A test
 * calls Present to instantiate the root and queue rewards, then steps frames and reads the
 * opening's time, the jewels' pictures, the recorded fades, the log and the count of ends. The
 * stores, the port and the log sink are shared by the whole process, so TearDown has to release
 * what SetUp installed.
 */
#pragma once
// A draw's presentation on a frame-stepped runtime: the packed sample "Pack_Gacha" (its opening
// animator runs 6.5 s), the base scene's canvases and "MainCamera" with a camera, "SceneManager", the
// script players with change scripts written by the test, the gacha words' port, and materials of the
// four rarities as rewards that get no reveal.

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterMaterial.h"
#include "engine/Animator.h"
#include "engine/BuiltinResources.h"
#include "engine/Camera.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Asset.h"
#include "engine/Image.h"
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
#include "support/TestRuntime.h"
#include "ui/AnimatorExtentions.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gacha_test {

/// Change scripts that end at once, each fading an effect named after its section; stage 3 turns
/// the jewels by the word.
inline constexpr const char* QuickChangeScript = R"([CHANGE01]
0 self change_gacha_effect_fade CHANGE01 0
[CHANGE02_SR]
0 self change_gacha_effect_fade CHANGE02_SR 0
[CHANGE02_UR]
0 self change_gacha_effect_fade CHANGE02_UR 0
[CHANGE02_LE]
0 self change_gacha_effect_fade CHANGE02_LE 0
[CHANGE03_OTHER]
0 self change_gacha_effect_fade CHANGE03_OTHER 0
0 self change_gacha_stone change 0
[CHANGE03_LE]
0 self change_gacha_effect_fade CHANGE03_LE 0
0 self change_gacha_stone center
0 self change_gacha_stone change 0
)";

/// The root's port, writing down the names the fades ask for.
class RecordingRootPort final : public GachaPort {
public:
    engine::Object* GachaRoot() const override { return root.GachaRoot(); }
    int32_t ChangeAnimNo() const override { return root.ChangeAnimNo(); }
    std::vector<int32_t> ChangeNo() const override { return root.ChangeNo(); }
    int32_t OriginMax() const override { return root.OriginMax(); }
    void ChangeGachaEffectStone(const std::string& step, float seconds) override {
        root.ChangeGachaEffectStone(step, seconds);
    }
    void SetEffect(const std::string& name, int32_t jewel, float scale, float z, engine::Object* at) override {
        root.SetEffect(name, jewel, scale, z, at);
    }
    void SetEffectSelf(const std::string& name, float scale) override { root.SetEffectSelf(name, scale); }
    void FadeOutChangeEffect(const std::string& name, float seconds) override {
        // The name is noted before the call goes on, so the list keeps the order of the requests,
        // repeats included, whatever the root then does with them.
        fades.push_back(name);
        root.FadeOutChangeEffect(name, seconds);
    }
    GachaRootPort root;
    std::vector<std::string> fades;
};

// Present belongs after SetUp, since it needs sceneManager and the loaded bundle. A test that
// wants other change scripts calls Scripts first, so that they are in place before the
// presentation's first frame.
class GachaPresentationFixture : public testing::Test {
protected:
    static constexpr int32_t MaterialOf(int32_t rarity) { return 40000 + rarity; }

    void SetUp() override {
        const char* samples = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // A skip returns from SetUp at once, yet GoogleTest still runs TearDown, so nothing there
        // may rely on the steps below having happened.
        if (!samples) GTEST_SKIP() << "the sample bundles are not packed";
        MasterData::Reset();
        SaveData::Reset();
        TemporaryData::Reset();
        TvActionScript::Reset();
        AssetBundleCache::Reset();
        // The built-in resources are looked for one directory above the bundles: "/data/samples"
        // gives "/data". A trailing slash in the variable changes that, as the parent path of
        // "/data/samples/" is "/data/samples".
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(samples).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle(GachaRoot::BundlePath));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterScriptComponents(test.runtime.Registry());
        RegisterGachaViews(test.runtime.Registry());
        // The sink captures this fixture and is kept outside it, so it must be replaced before the
        // fixture goes; TearDown does so.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
        // Gives the ids 40001 to 40005 a row each, the ids that Reward builds for rarities 1 to 5.
        for (int32_t rarity = 1; rarity <= 5; ++rarity)
            MasterData::materialList().insert_or_assign(
                MaterialOf(rarity), std::make_shared<MasterMaterial>(MaterialOf(rarity), "Ore", static_cast<Rarity>(rarity), ""));
        // Comes before the lookup of the main camera, which uses the found object directly.
        BuildBaseScene(test.runtime);
        mainCamera = test.runtime.Find(engine::Camera::MainCameraName);
        mainCamera->AddComponent<engine::Camera>();
        sceneManager = &test.Create("SceneManager");
        scripts = &test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        test.Create(std::string(TvActionScript::PlayersRootName));
        // Needs the script resource component made two steps earlier, as Scripts loads through
        // that pointer.
        Scripts(QuickChangeScript);
        SetGachaPort(&port);
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it is withdrawn first,
        // before anything else is taken down.
        SetGachaPort(nullptr);
        engine::SetLogSink({});
        TvActionScript::Reset();
        AssetBundleCache::Reset();
        MasterData::Reset();
        SaveData::Reset();
    }

    /// The change scripts' text.
    void Scripts(std::string text) const {
        // The asset is a local and lives only for this call. The text goes in under the same key
        // each time.
        engine::TextAsset asset;
        asset.bytes = std::move(text);
        scripts->Load(GachaRoot::ChangeScript, &asset);
    }
    static std::shared_ptr<TemporaryReward> Reward(int32_t rarity, bool isNew = true) {
        // The row carries text in its fields, as the wire does: Reward(3) has the id "40003", and
        // the flag is the word "True" or "False".
        net::wire::Reward row;
        row.reward_type = "2";
        row.reward_id = std::to_string(MaterialOf(rarity));
        row.reward_num = "1";
        row.is_new = isNew ? "True" : "False";
        return std::make_shared<TemporaryReward>(row);
    }
    /// The presentation under "SceneManager" with rewards of these rarities, before its first frame.
    GachaRoot& Present(const std::vector<int32_t>& rarities, uint32_t seed = 1) {
        // Seeded before the template is instantiated, so that random choices from then on repeat
        // from run to run; another seed gives a test another course.
        test.runtime.GetRandom().Seed(seed);
        engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(GachaRoot::TemplatePath, sceneManager);
        EXPECT_NE(made, nullptr);
        GachaRoot& root = *made->GetComponent<GachaRoot>();
        for (int32_t rarity : rarities) root.RewardQueue.push_back(Reward(rarity));
        root.End = [this] { ++ends; };
        // Kept for Shows, which searches the jewels below this object; a second Present replaces
        // it.
        presentation = made;
        return root;
    }
    static GachaRoot* Root() { return GachaRoot::Instance(); }
    static engine::Animator* Opening() { return Root() ? Root()->GetComponent<engine::Animator>() : nullptr; }
    // The -1 stands for no root or no animator, which keeps that state apart from an opening at
    // time 0.
    static float OpeningTime() { return Opening() ? AnimatorExtentions::GetTime(*Opening()) : -1; }
    /// Steps until the condition holds, at most the frames; whether it held.
    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        // The condition is tested before each step and once more after the last, so 600 frames
        // mean up to 600 steps and 601 tests. A condition that already holds costs no frame.
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            test.Step();
        }
        return condition();
    }
    /// The jewel's picture: the sample's of the rarity name, or none for "".
    bool Shows(int32_t jewel, const std::string& rarityName) const {
        // Jewel 3 is looked up as "jewel_pivot/jewel_03/image". A missing node or image gives
        // false even for the empty name, so a lost jewel does not pass for a blank one.
        engine::Object* node = presentation ? presentation->Find(fmt::format("jewel_pivot/jewel_{:02}/image", jewel)) : nullptr;
        auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
        if (!image) return false;
        if (rarityName.empty()) return image->GetSprite() == nullptr;
        // The first half keeps a blank jewel from matching a picture that could not be found,
        // where null would equal null.
        return image->GetSprite() && image->GetSprite() == AssetBundleCache::GetSprite(GachaRoot::JewelPicturePrefix + rarityName + ".png");
    }

    // Declared ahead of the port and so destroyed after it: objects still in the runtime outlive
    // the port, one more reason to withdraw it in TearDown.
    testing_support::TestRuntime test;
    RecordingRootPort port;
    TvActionScriptResource* scripts = nullptr;
    engine::Object* mainCamera = nullptr;
    engine::Object* sceneManager = nullptr;
    engine::Object* presentation = nullptr;
    int ends = 0;
    std::string logged;
};

}  // namespace gacha_test
