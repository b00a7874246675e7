// Every sound and action script that the client's code and the sample content name is in the sample
// content: the cue literals of the sources, the action scripts' and story scripts' sounds, the master
// tables' voices and battle music, the templates' music and sounds, each template's action script
// and each fighting character's; and every quest group's battle ground and event episode's route map.
#include "battle/hud/PrismGauge.h"
#include "content/TableCsvReader.h"
#include "engine/FileBytes.h"
#include "platform/CueSheet.h"
#include "script/TvActionScriptResource.h"
#include "support/CaseNames.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A cue that something names, and the sheet it must be found in ("Se/battle": the built sheet
/// "BuildInAndroid/Se/battle.acb"); an empty sheet: the name belongs to none.
struct CueReference {
    std::string where;
    std::string sheet;
    std::string cue;
};

/// The sound service plays a sound effect from the common sheet or the scene's: the game's prefixes
/// tell which scene that is.
struct SeSheetRule {
    std::string_view prefix;
    std::string_view sheet;
};
constexpr SeSheetRule SeSheetRules[] = {
    {"se_cmn", "Se/common"}, {"se_btl_", "Se/battle"}, {"se_boss_", "Se/battle"}, {"se_pc_", "Se/battle"},
    {"se_adv_", "Se/adv"},   {"se_qst_", "Se/menu"},   {"se_mnu_", "Se/menu"},
};

/// Literals of the sources that look like cue names and are none.
const std::map<std::string, std::string, std::less<>> NotCues = {
    {"se_cmn", "the prefix of the common sheet's cues"},
};

fs::path SourceRoot() {
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    return root ? fs::path(root) : fs::path();
}
fs::path SampleRoot() { return SourceRoot() / "data/sample"; }

std::string SeSheet(std::string_view cue) {
    for (const SeSheetRule& rule : SeSheetRules)
        if (cue.starts_with(rule.prefix)) return std::string(rule.sheet);
    return {};
}

CueReference SoundEffect(std::string where, std::string cue) {
    std::string sheet = SeSheet(cue);
    return {std::move(where), std::move(sheet), std::move(cue)};
}
/// Music and jingles are one cue named as its sheet.
CueReference Named(std::string where, std::string_view area, std::string name) {
    return {std::move(where), std::string(area) + "/" + name, name};
}

/// The files below the folder with the extension, in path order.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> FileLines(const fs::path& file) {
    std::vector<std::string> lines;
    const std::string text = engine::ReadFileBytes(file).value_or("");
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string Where(const fs::path& file, std::size_t line) {
    return fmt::format("{}:{}", file.lexically_relative(SourceRoot()).string(), line + 1);
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string::npos) {
        const std::size_t end = line.find_first_of(" \t", at);
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The sources of references.

/// String literals of the sources that are whole cue names of sound effects, music or jingles
/// (literals that only begin one, as "se_btl_prismGauge_", end in "_" and are left out), outside
/// comments; and the cues the code builds.
std::vector<CueReference> CodeCues() {
    static const std::regex literal(R"re("(se_[A-Za-z0-9_]*[A-Za-z0-9]|(?:bgm|me)[0-9]{3})")re");
    std::vector<CueReference> references;
    for (const char* extension : {".cpp", ".h"}) {
        for (const fs::path& file : FilesBelow(SourceRoot() / "src", extension)) {
            const auto lines = FileLines(file);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::string code = lines[i].substr(0, lines[i].find("//"));
                for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
                    const std::string name = (*it)[1];
                    if (NotCues.contains(name)) continue;
                    if (name.starts_with("se_")) references.push_back(SoundEffect(Where(file, i), name));
                    else references.push_back(Named(Where(file, i), name.starts_with("bgm") ? "Bgm" : "Me", name));
                }
            }
        }
    }
    for (int crystal = 1; crystal <= 3; ++crystal)
        references.push_back(SoundEffect(fmt::format("PrismGauge::CrystalSe({})", crystal), PrismGauge::CrystalSe(crystal)));
    return references;
}

/// The words "play_se" and "play_bgm" of every action script.
std::vector<CueReference> ActionScriptCues() {
    std::vector<CueReference> references;
    for (const fs::path& file : FilesBelow(SampleRoot() / "Download", ".bytes")) {
        const auto lines = FileLines(file);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto words = Words(lines[i]);
            if (words.size() < 4 || words[0].starts_with("#")) continue;
            if (words[2] == "play_se") references.push_back(SoundEffect(Where(file, i), words[3]));
            if (words[2] == "play_bgm") references.push_back(Named(Where(file, i), "Bgm", words[3]));
        }
    }
    return references;
}

/// The sound commands of every story script: sound effects, music (but its volume), jingles and
/// voices, a voice being the cue of the sheet of its speaker.
std::vector<CueReference> StoryCues() {
    static const std::regex command(R"re(<(se|bgm|jingle|cv)=([^ >,]+)([^>,]*))re");
    static const std::regex cue(R"re(\bcue=([^ >,]+))re");
    std::vector<CueReference> references;
    for (const fs::path& file : FilesBelow(SampleRoot() / "Download", ".bytes")) {
        const auto lines = FileLines(file);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::sregex_iterator it(lines[i].begin(), lines[i].end(), command), end; it != end; ++it) {
                const std::string kind = (*it)[1], name = (*it)[2], rest = (*it)[3];
                if (kind == "se") references.push_back(SoundEffect(Where(file, i), name));
                else if (kind == "bgm" && name != "volume") references.push_back(Named(Where(file, i), "Bgm", name));
                else if (kind == "jingle") references.push_back(Named(Where(file, i), "Me", name));
                else if (std::smatch voice; kind == "cv" && std::regex_search(rest, voice, cue))
                    references.push_back({Where(file, i), "VoiceAdvCharacter/" + name, voice[1]});
            }
        }
    }
    return references;
}

/// Calls a visitor for each row of a sample master table; fails the test when it does not read.
void ForEachRow(const std::string& table, const std::function<void(const TableCsvReader&)>& visit) {
    const auto text = engine::ReadFileBytes(SampleRoot() / "master" / table);
    ASSERT_TRUE(text) << table;
    auto reader = TableCsvReader::Load(table, *text);
    ASSERT_TRUE(reader) << reader.Error();
    while (reader->Step()) visit(*reader);
}

/// Every voice of the voice tables, in the sheet of its resource in the table's area; the menu
/// table's message texts are no cues.
std::vector<CueReference> VoiceTableCues() {
    struct VoiceTable {
        const char* table;
        const char* area;
    };
    std::vector<CueReference> references;
    for (const VoiceTable& voices : {VoiceTable{"battle_character_voice.csv", "VoiceBattleCharacter"},
                                     VoiceTable{"battle_monster_voice.csv", "VoiceBattleMonster"},
                                     VoiceTable{"battle_boss_voice.csv", "VoiceBattleBoss"},
                                     VoiceTable{"menu_character_voice.csv", "VoiceMenuCharacter"}}) {
        ForEachRow(voices.table, [&](const TableCsvReader& row) {
            const std::string resource = row.GetString("resource_id");
            for (const std::string& column : row.ColumnNames()) {
                if (column == "resource_id" || column == "parts_label" || column.starts_with("mess_")) continue;
                if (std::string cue = row.GetString(column); !cue.empty())
                    references.push_back({fmt::format("{} {} {}", voices.table, resource, column),
                                          std::string(voices.area) + "/" + resource, std::move(cue)});
            }
        });
    }
    return references;
}

std::string BgmOfNumber(std::int32_t number) { return fmt::format("bgm{:03}", number); }

/// The battle music of every quest group table; 0 is a group without a battle.
std::vector<CueReference> BattleMusicCues() {
    std::vector<CueReference> references;
    for (const char* table : {"quest_group.csv", "quest_event_group.csv", "quest_sub_group.csv"}) {
        ForEachRow(table, [&](const TableCsvReader& row) {
            if (const std::int32_t number = row.GetInt("battle_bgm"); number != 0)
                references.push_back(Named(fmt::format("{} {}", table, row.GetInt("id")), "Bgm", BgmOfNumber(number)));
        });
    }
    return references;
}

/// Calls the visitor with every component of a template, with its object's path.
void ForEachComponent(const nlohmann::json& node, const std::string& path,
                      const std::function<void(const nlohmann::json& component, const std::string& path)>& visit) {
    const std::string here = path + "/" + node.value("name", "");
    for (const auto& component : node.value("components", nlohmann::json::array())) visit(component, here);
    for (const auto& child : node.value("children", nlohmann::json::array())) ForEachComponent(child, here, visit);
}

void ForEachTemplateComponent(const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
    for (const fs::path& file : FilesBelow(SampleRoot() / "Download", ".prefab")) {
        const auto json = nlohmann::json::parse(engine::ReadFileBytes(file).value_or(""), nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << file;
        ForEachComponent(json, file.lexically_relative(SourceRoot()).string(), visit);
    }
}

/// The quest map's area music and the sounds that animations play.
std::vector<CueReference> TemplateCues() {
    std::vector<CueReference> references;
    ForEachTemplateComponent([&](const nlohmann::json& component, const std::string& path) {
        const auto fields = component.value("fields", nlohmann::json::object());
        const std::string type = component.value("type", "");
        if (type == "AreaBGM" && fields.contains("BgmNo"))
            references.push_back(Named(path, "Bgm", BgmOfNumber(fields["BgmNo"].get<std::int32_t>())));
        if (type == "AnimationSePlay" && fields.contains("SeName"))
            references.push_back(SoundEffect(path, fields["SeName"].get<std::string>()));
    });
    return references;
}

/// The cue names of a built sheet; none when it is missing or does not read.
std::optional<std::set<std::string>> SheetCues(const std::string& sheet) {
    const char* bundles = std::getenv("CLIENT_SAMPLE_BUNDLES");
    if (!bundles) return std::nullopt;
    const auto bytes = engine::ReadFileBytes(fs::path(bundles) / (sheet + ".acb"));
    if (!bytes) return std::nullopt;
    auto parsed = platform::CueSheet::Parse(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!parsed) return std::nullopt;
    std::set<std::string> names;
    for (const auto& cue : parsed->Cues()) names.insert(cue.name);
    return names;
}

struct CueSource {
    const char* what;
    std::vector<CueReference> (*collect)();
};
void PrintTo(const CueSource& source, std::ostream* out) { *out << source.what; }

class SampleCueReferences : public testing::TestWithParam<CueSource> {};

TEST_P(SampleCueReferences, AreEachInTheSheetTheyPlayFrom) {
    ASSERT_FALSE(SourceRoot().empty()) << "the test runs under CTest, which names the source folder";
    const std::vector<CueReference> references = GetParam().collect();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(references.empty()) << "the walk finds what it looks for";
    std::map<std::string, std::optional<std::set<std::string>>> sheets;
    for (const CueReference& reference : references) {
        if (reference.sheet.empty()) {
            ADD_FAILURE() << reference.where << ": " << reference.cue << " belongs to no sheet";
            continue;
        }
        auto found = sheets.find(reference.sheet);
        if (found == sheets.end()) found = sheets.emplace(reference.sheet, SheetCues(reference.sheet)).first;
        if (!found->second) ADD_FAILURE() << reference.where << ": " << reference.cue << ": no sheet " << reference.sheet;
        else if (!found->second->contains(reference.cue))
            ADD_FAILURE() << reference.where << ": " << reference.cue << " is not in " << reference.sheet;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, SampleCueReferences,
                         testing::Values(CueSource{"Code", &CodeCues}, CueSource{"ActionScripts", &ActionScriptCues},
                                         CueSource{"StoryScripts", &StoryCues}, CueSource{"VoiceTables", &VoiceTableCues},
                                         CueSource{"BattleMusic", &BattleMusicCues},
                                         CueSource{"Templates", &TemplateCues}),
                         testing_support::NameFromWhat{});

// Action scripts.

/// An action script that something names, and the sections it must have.
struct ScriptReference {
    std::string where;
    fs::path file;
    std::vector<std::string> sections;
};

/// The sections a party member's script plays: its attack, its two skills and its prism burst.
const std::vector<std::string> MemberSections = {"ATK", "SKILL", "SKILL2", "BURST"};

/// The scripts that templates play (PlayActionScript) with their start, main and end sections.
std::vector<ScriptReference> TemplateScripts() {
    std::vector<ScriptReference> references;
    ForEachTemplateComponent([&](const nlohmann::json& component, const std::string& path) {
        if (component.value("type", "") != "PlayActionScript") return;
        const auto fields = component.value("fields", nlohmann::json::object());
        ScriptReference reference{path,
                                  SampleRoot() / "Download/Other/Pack_ActionScript" /
                                      (fields.value("ActionScriptFileName", "") + ".bytes"),
                                  {}};
        for (const char* tag : {"StartTagName", "MainTagName", "EndTagName"})
            if (std::string section = fields.value(tag, ""); !section.empty()) reference.sections.push_back(section);
        references.push_back(std::move(reference));
    });
    return references;
}

/// Each character of the master table that has a battle body (a motion file) fights with its own script.
std::vector<ScriptReference> CharacterScripts() {
    std::vector<ScriptReference> references;
    ForEachRow("chara.csv", [&](const TableCsvReader& row) {
        const fs::path bundle = SampleRoot() / fmt::format("Download/Character/Pack_c{:05}", row.GetInt("id"));
        if (fs::exists(bundle / "Other/all_motion.bytes"))
            references.push_back({fmt::format("chara.csv {}", row.GetInt("id")), bundle / "Other/action.bytes", MemberSections});
    });
    return references;
}

struct ScriptSource {
    const char* what;
    std::vector<ScriptReference> (*collect)();
};
void PrintTo(const ScriptSource& source, std::ostream* out) { *out << source.what; }

class SampleScriptReferences : public testing::TestWithParam<ScriptSource> {};

TEST_P(SampleScriptReferences, ExistWithTheSectionsTheyPlay) {
    ASSERT_FALSE(SourceRoot().empty()) << "the test runs under CTest, which names the source folder";
    const std::vector<ScriptReference> references = GetParam().collect();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(references.empty()) << "the walk finds what it looks for";
    for (const ScriptReference& reference : references) {
        const auto text = engine::ReadFileBytes(reference.file);
        if (!text) {
            ADD_FAILURE() << reference.where << ": no script " << reference.file.lexically_relative(SourceRoot()).string();
            continue;
        }
        const auto names = TvActionScriptResource::ActionNames(TvActionScriptResource::Parse(*text));
        for (const std::string& section : reference.sections)
            EXPECT_NE(std::find(names.begin(), names.end(), section), names.end())
                << reference.where << ": " << reference.file.filename().string() << " has no [" << section << "]";
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, SampleScriptReferences,
                         testing::Values(ScriptSource{"Templates", &TemplateScripts},
                                         ScriptSource{"Characters", &CharacterScripts}),
                         testing_support::NameFromWhat{});

// Battle grounds.

TEST(SampleStageReferences, EveryQuestGroupsBattleGroundIsASampleBundle) {
    ASSERT_FALSE(SourceRoot().empty()) << "the test runs under CTest, which names the source folder";
    int grounds = 0;
    for (const char* table : {"quest_group.csv", "quest_event_group.csv", "quest_sub_group.csv"}) {
        ForEachRow(table, [&](const TableCsvReader& row) {
            const std::int32_t number = row.GetInt("battle_bg");
            if (number == 0) return;
            ++grounds;
            EXPECT_TRUE(fs::exists(SampleRoot() / "Download/BgStage" / fmt::format("Pack_bg{:04}", number) / "bg.prefab"))
                << table << " " << row.GetInt("id") << ": no battle ground " << number;
        });
    }
    EXPECT_GT(grounds, 0) << "the walk finds what it looks for";
}

TEST(SampleStageReferences, EveryEventEpisodesRouteMapIsASamplePack) {
    ASSERT_FALSE(SourceRoot().empty()) << "the test runs under CTest, which names the source folder";
    int episodes = 0;
    ForEachRow("quest_event_episode.csv", [&](const TableCsvReader& row) {
        ++episodes;
        const std::string pack = fmt::format("Pack_ev{:05}_ch{:02}_ep01_sym{:03}", row.GetInt("quest_event_period_id"),
                                             row.GetInt("chapter_no"), row.GetInt("map_symbol_id"));
        EXPECT_TRUE(fs::exists(SampleRoot() / "Download/EpisodeEvent" / pack / "routes.prefab"))
            << "quest_event_episode.csv " << row.GetInt("id") << ": no route map " << pack;
    });
    EXPECT_GT(episodes, 0) << "the walk finds what it looks for";
}

}  // namespace
