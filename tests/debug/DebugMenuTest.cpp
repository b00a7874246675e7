// The debug menu's routine on a fixture content root holding the script "EnhancementMenu": one player
// of that name under "ActionScriptPlayers" playing its "OK" section, however often OK is called,
// "D_PC" tinted white, and the routine going on without either object; the font of debug buttons.
#include "debug/DebugMenu.h"

#include "DebugLogLines.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "pack/BundlePacker.h"
#include "script/ScriptComponents.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"
#include "shell/TimeUtil.h"
#include "support/BundleFixtures.h"
#include "support/TestRuntime.h"
#include "ui/SceneObjectExtentions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Packs a fixture script into a scratch folder, points the asset cache at it and puts a DebugMenu
// into a test runtime. The tests call OK, step frames and then look for players named
// DebugMenu::ScriptName and at the tint of "D_PC". Clock and asset cache are static state shared
// between tests, so both are reset before and after each one.
class DebugMenuTest : public testing::Test {
protected:
    void SetUp() override {
        TimeUtil::Reset();
        AssetBundleCache::Reset();
        const auto root = testing_support::SourceDir();
        ASSERT_TRUE(pack::PackBundleFile(root / "tests/debug/fixtures/Pack_ActionScript",
                                         folder.Path() / "BuildInAndroid/Other/Pack_ActionScript.assetbundle"));
        // The recursive copy creates its target folder but not missing parents, so the path is
        // made first.
        std::filesystem::create_directories(folder.Path() / "Prefabs/Chara");
        std::filesystem::copy(root / "data/builtin/Prefabs/Chara", folder.Path() / "Prefabs/Chara",
                              std::filesystem::copy_options::recursive);
        // Has to follow the packing and copying and come before the load, which asks for the
        // packed file by its "Download/Other" name.
        AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(folder.Path()));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_ActionScript"));
        engine::RegisterEngineComponents(test.runtime.Registry());
        RegisterScriptComponents(test.runtime.Registry());
        test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        menu = &test.Create("MenuButton").AddComponent<DebugMenu>();
    }
    void TearDown() override {
        AssetBundleCache::Reset();
        TimeUtil::Reset();
    }
    /// "D_PC" with a material of its own, tinted grey.
    engine::Object& Tinted() {
        engine::Object& object = test.Create("D_PC");
        object.AddComponent<engine::Image>().SetMaterial(std::make_shared<engine::Material>("UI/Tint"));
        // Starts from grey so that white at the end can come only from the routine.
        SceneObjectExtentions::SetMultiplicativeColor(object, engine::Color{0.5f, 0.5f, 0.5f, 1});
        return object;
    }
    // Looks at direct children alone; a player nested deeper is not counted.
    std::vector<engine::Object*> Players(const engine::Object& root) const {
        std::vector<engine::Object*> found;
        for (engine::Object* child : root.Children())
            if (child->Name() == DebugMenu::ScriptName) found.push_back(child);
        return found;
    }

    // Declared before the runtime and so destroyed after it: the folder outlasts the objects made
    // from its files.
    testing_support::ScratchFolder folder;
    testing_support::TestRuntime test;
    // Not owned; the component belongs to its object in the runtime.
    DebugMenu* menu = nullptr;
};

// One entry per further call of OK: an empty list means a single call, and 0 means another call in
// the same frame.
struct OkCallCase {
    const char* name;
    std::vector<int> framesBetweenCalls;  ///< after the first call
};

class DebugMenuOkCalls : public DebugMenuTest, public testing::WithParamInterface<OkCallCase> {};

TEST_P(DebugMenuOkCalls, LeaveOnePlayerOfTheScriptUnderTheRootAndD_PCWhite) {
    engine::Object& root = test.Create("ActionScriptPlayers");
    engine::Object& tint = Tinted();
    menu->OK();
    for (int frames : GetParam().framesBetweenCalls) {
        test.Step(frames);
        menu->OK();
    }
    // The player comes about ten frames after a call, so 35 frames leave time for the last call's
    // routine to make it and play the section.
    test.Step(35);
    const auto players = Players(root);
    ASSERT_EQ(players.size(), 1u);
    // Together with the count above, this shows that nothing else was left under the root, such as
    // an earlier player under another name.
    EXPECT_EQ(root.Children().size(), 1u);
    auto* player = players[0]->GetComponent<TvActionScript>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(players[0]->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(players[0]->LocalScale().x, 2) << "the OK section played";
    EXPECT_EQ(SceneObjectExtentions::GetMultiplicativeColor(tint), engine::Color::White());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores. The gap of 40 frames in the last case lets the first player appear and
// play before OK is called again.
INSTANTIATE_TEST_SUITE_P(Calls, DebugMenuOkCalls,
                         testing::Values(OkCallCase{"Once", {}}, OkCallCase{"TwiceInOneFrame", {0}},
                                         OkCallCase{"ThriceInOneFrame", {0, 0}}, OkCallCase{"TwiceApart", {4}},
                                         OkCallCase{"AgainAfterTheFirstEnded", {40}}),
                         [](const testing::TestParamInfo<OkCallCase>& info) { return std::string(info.param.name); });

TEST_F(DebugMenuTest, ThePlayerComesAfterAThirdOfASecond) {
    engine::Object& root = test.Create("ActionScriptPlayers");
    menu->OK();
    // A third of a second is ten frames of 1/30 s: after 8 there must be no player, after 8 + 3 =
    // 11 there must be one.
    test.Step(8);
    EXPECT_TRUE(Players(root).empty());
    test.Step(3);
    EXPECT_EQ(Players(root).size(), 1u);
}

TEST_F(DebugMenuTest, WithoutD_PCAndThePlayersRootTheRoutineLogsAndStillPlaysTheScript) {
    // Has to exist before OK is called, since it keeps only lines written during its lifetime.
    debug_testing::DebugLogLines log{test.runtime};
    menu->OK();
    test.Step(20);
    EXPECT_TRUE(log.Contains("no \"D_PC\""));
    EXPECT_TRUE(log.Contains("no \"ActionScriptPlayers\""));
    engine::Object* player = test.runtime.Find(DebugMenu::ScriptName);
    ASSERT_NE(player, nullptr);
    // With no root to hold it, the player stands at the top level, so it is searched by name in
    // the whole runtime.
    EXPECT_EQ(player->Parent(), nullptr);
    EXPECT_FLOAT_EQ(player->LocalScale().x, 2);
}

// Runs without the fixture, on the sample bundles, and therefore resets the asset cache itself at
// both ends.
TEST(DebugMenuPopupButton, GivesItsLabelTheSampleFont) {
    const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
    if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Font"));
    testing_support::TestRuntime test;
    engine::Object& button = test.Create("Text");
    // The label is on the object before the button component is added, and the font is checked
    // without a step, so adding the component must be enough to set it.
    auto& label = button.AddComponent<engine::Text>();
    button.AddComponent<DebugMenuPopupButton>();
    // Rules out that the comparison below passes because both fonts are null.
    EXPECT_NE(label.GetFont(), nullptr);
    EXPECT_EQ(label.GetFont(), AssetBundleCache::GetFont(DebugMenuPopupButton::FontPath));
    AssetBundleCache::Reset();
}

}  // namespace
