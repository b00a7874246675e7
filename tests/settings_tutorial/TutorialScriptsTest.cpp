// The sample tutorial scripts: each main section reads as lines of the tutorial's words and waits, every
// object word it lights is one of the table's, and its lines play on an empty screen.
#include "settings/tutorial/TutorialActionScript.h"

#include "TutorialLinePlayer.h"

#include "battle/flow/PauseManager.h"
#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "script/TimeEvent.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScriptResource.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Maps each command word to the code that SetEventData expects. A script line whose word is
// neither here nor "wait" fails the test.
const std::map<std::string, int32_t>& TutorialScriptWords() {
    static const std::map<std::string, int32_t> words{
        {"tutorial_pause", 125},   {"tutorial_pause_end", 126}, {"tutorial_active_obj", 127},
        {"tutorial_panel_trace_on", 128}, {"tutorial_message", 129}, {"tutorial_start", 130},
        {"tutorial_end", 131}};
    return words;
}

// The object names a tutorial_active_obj line may use as its first parameter. Being a set, it
// would silently swallow a name listed twice, which is why the test first checks that it holds 54.
const std::set<std::string>& TutorialScriptObjectWords() {
    static const std::set<std::string> words{
        "pc1", "pc2", "pc3", "enemy_line1", "enemy_line2", "enemy_line3", "enemy_all", "panel1", "panel2", "panel3",
        "panel4", "panel5", "panel6", "panel7", "panel8", "panel9", "face_icon1", "face_icon2", "face_icon3",
        "formation_icon1", "formation_icon2", "formation_icon3", "enemy_line1_gauge", "enemy_line2_gauge",
        "enemy_line3_gauge", "skill_window", "skill_button", "damage_popup", "boss_ui", "prism",
        "party_button_reccommend", "party_button_save", "party_button_menu", "party_button_quest",
        "party_type_attribute", "party_thum_chara", "party_thum_element", "party_thum_equipment", "next_icon",
        "map_symbol", "mini_chara", "main_episode_button", "chara_episode_button", "event_episode_button",
        "next_episode_button", "attr_icon", "quest_icon", "advantage_attr", "map_thum_chara", "map_thum_friend",
        "map_button_recommend", "map_info", "quest_difficult", "quest_start"};
    return words;
}

// Runs once per sample script, with the script's name as the parameter. SetUp loads only the
// action script bundle and builds no screen, so the object words meet an empty scene.
class TutorialScriptsTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // The skip returns from SetUp and the test body does not run, but TearDown still does, so
        // it must cope with nothing having been loaded.
        if (!bundles) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        AssetBundleCache::Reset();
        // The built-in resources are rooted at the parent of the bundle folder, not at the folder
        // itself.
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(bundles).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_ActionScript"));
        test.Create("TvActionScriptResource").AddComponent<TvActionScriptResource>();
        PauseManager::ClearAll();
    }
    void TearDown() override {
        PauseManager::ClearAll();
        AssetBundleCache::Reset();
    }
    testing_support::TestRuntime test;
};

TEST_P(TutorialScriptsTest, TheMainSectionUsesTheWordsAndBothWaitsAndPlays) {
    ASSERT_EQ(TutorialScriptObjectWords().size(), 54u);
    const auto sections = TvActionScriptResource::Instance()->GetScriptAction(GetParam());
    // Asserted fatally because at() below would throw for a script without this section.
    ASSERT_TRUE(sections->contains("[MAIN]")) << GetParam();
    auto& script = test.Create(GetParam()).AddComponent<TutorialActionScript>();
    tutorial_testing::InstallPlainEvents(script);
    std::set<std::string> used, waits;
    // Counts every line, waits included, since it is raised before the wait check: the first line
    // gets 0, and a line after a wait does not reuse the wait's number.
    int32_t id = 0;
    for (const auto& fields : sections->at("[MAIN]")) {
        auto line = TimeSequenceData::Create(id++, fields);
        ASSERT_TRUE(line) << line.Error();
        const std::string word = line.Value().CommandName();
        // Waits are only collected. They have no entry in the word table and are not handed to the
        // script, so the lines after them play straight away.
        if (word == "wait") {
            waits.insert(line.Value().MainParam0());
            continue;
        }
        const auto code = TutorialScriptWords().find(word);
        ASSERT_NE(code, TutorialScriptWords().end()) << word;
        used.insert(word);
        if (word == "tutorial_active_obj") {
            EXPECT_TRUE(TutorialScriptObjectWords().contains(line.Value().MainParam0())) << line.Value().MainParam0();
        }
        if (word == "tutorial_message") {
            // std::stoi throws on text that does not start with a number, so a malformed message
            // id fails here as well as zero or a negative one.
            EXPECT_GT(std::stoi(line.Value().MainParam0()), 0);
        }
        // The line is moved from here and must not be read afterwards; word was copied out earlier
        // for that reason.
        const auto shared = std::make_shared<const TimeSequenceData>(std::move(line).Value());
        const auto event = script.SetEventData(code->second, shared);
        ASSERT_NE(event, nullptr);
        // Play returns a callable, and the second pair of parentheses runs it. Lines therefore
        // take effect in script order, each before the next one is read.
        event->Play()();
    }
    EXPECT_TRUE(waits.contains("tutorial"));
    // Only these two wait names are allowed, and "tutorial" must occur in each script while
    // "tutorial_prism" may be absent.
    for (const std::string& wait : waits) EXPECT_TRUE(wait == "tutorial" || wait == "tutorial_prism") << wait;
    // Five of the seven words are required; tutorial_pause_end and tutorial_panel_trace_on may be
    // missing from a script.
    for (const char* word : {"tutorial_pause", "tutorial_active_obj", "tutorial_message", "tutorial_start", "tutorial_end"})
        EXPECT_TRUE(used.contains(word)) << word;
    EXPECT_FALSE(script.TutorialWait) << "the script ends its last wait";
}

INSTANTIATE_TEST_SUITE_P(Samples, TutorialScriptsTest, testing::Values("Tutorial_Battle", "Tutorial_Party", "Tutorial_Map"));

}  // namespace
