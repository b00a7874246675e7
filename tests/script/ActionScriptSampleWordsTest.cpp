// The sample party member, enemy and boss scripts together show every word that places, moves,
// turns, sizes, shakes, animates, tints and fades objects; the sample boss's alone every boss word.
#include "script/ActionScriptWords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* SampleWordsBoss = "data/sample/Download/Boss/Pack_b50001/Other/action.bytes";
/// The codes of the boss words.
constexpr int32_t SampleWordsBossFirst = 77;
constexpr int32_t SampleWordsBossLast = 100;

constexpr const char* SampleWordsScripts[] = {
    "data/sample/Download/Other/Pack_ActionScript/c00001.bytes",
    "data/sample/Download/Other/Pack_ActionScript/m00001.bytes",
    SampleWordsBoss,
};

constexpr const char* SampleWordsShown[] = {
    // placing and moving
    "pos", "moveTo", "moveToOver", "mvlx", "jumpTo", "path_move", "follow", "head_effect_pos", "parent", "rand_pos",
    // turning, sizing, shaking and shadows
    "rot", "rand_rot", "rotTo", "scale", "scaleTo", "shake", "shake_pro", "span", "shadow_offset", "shadow_scale",
    "tv_stretch",
    // motions, colours, alpha and materials
    "motion", "speed", "motion_time", "play_motion_name", "set_motion_name", "boss_break_switch_motion", "colorTo",
    "colorAddTo", "fade", "keepAlpha", "visible", "prefab_visible", "slot_alphaTo", "slot_colorTo", "damage_color_slot",
    "damage_color_slot_include_name", "change_image", "material", "change_world_shader", "circle_blur",
};

/// The command words of the script's lines: the third field of every line that is neither a comment
/// nor a section tag.
std::set<std::string> SampleWordsOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::set<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string time, subject, word;
        if (!(fields >> time) || time.starts_with('#') || time.starts_with('[')) continue;
        if (fields >> subject >> word) words.insert(word);
    }
    return words;
}

TEST(ActionScriptSampleWordsTest, TheThreeSampleScriptsTogetherUseEveryWord) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "CLIENT_SOURCE_DIR is not set (run through ctest)";
    std::set<std::string> used;
    for (const char* script : SampleWordsScripts) {
        const std::filesystem::path path = std::filesystem::path(source) / script;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        used.merge(SampleWordsOf(path));
    }
    std::vector<std::string> missing;
    for (const char* word : SampleWordsShown)
        if (!used.contains(word)) missing.emplace_back(word);
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST(ActionScriptSampleWordsTest, TheSampleBossScriptUsesEveryBossWord) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "CLIENT_SOURCE_DIR is not set (run through ctest)";
    const std::filesystem::path path = std::filesystem::path(source) / SampleWordsBoss;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const std::set<std::string> used = SampleWordsOf(path);
    std::vector<std::string> missing;
    for (int32_t code = SampleWordsBossFirst; code <= SampleWordsBossLast; ++code) {
        const std::string word(ActionScriptWords::All()[static_cast<std::size_t>(code)].word);
        if (!used.contains(word)) missing.push_back(word);
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
