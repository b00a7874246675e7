/*
 * Reads a fixture folder into one Fixtures object and answers lookups from it. Load takes the
 * server settings first, then the starter, party and player states, the API payloads, and the
 * pages with their assets. The first reader that fails ends the load with its message, so the
 * caller gets a fully read object or an error. JSON is checked for shape before it is converted,
 * and states and payloads are kept as dumped text. The lookups defined here return copies, except
 * PageAsset, which points into the object.
 */
#include "devserver/core/Fixtures.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

namespace devserver {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk; the same function reads JSON, HTML and
// pictures, and a picture would not survive line-end translation.
engine::Result<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return engine::Fail(file.string() + ": cannot be read");
    std::stringstream text;
    // For an empty file this sets the fail bit of `text`, but str() still gives "", so an empty
    // file is not an error at this point.
    text << in.rdbuf();
    return text.str();
}

engine::Result<nlohmann::json> ReadObject(const fs::path& file) {
    auto text = ReadFile(file);
    if (!text) return engine::Fail(text.Error());
    // With exceptions turned off, broken text parses to a discarded value, which is no object.
    // Syntax errors and a top-level list therefore both fail in the check below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return engine::Fail(file.string() + ": not a JSON object");
    return json;
}

/// The object of the file as text; each key must hold an object, or a list with `lists`.
engine::Result<std::string> ReadState(const fs::path& file, std::initializer_list<const char*> keys, bool lists) {
    auto state = ReadObject(file);
    if (!state) return engine::Fail(state.Error());
    for (const char* key : keys) {
        // A missing key yields null, which is neither a list nor an object, so every key passed in
        // is required. The reference keeps the temporary from value() alive for the loop body.
        const nlohmann::json& value = state->value(key, nlohmann::json());
        if (lists ? !value.is_array() : !value.is_object())
            return engine::Fail(file.string() + ": '" + key + "' is not " + (lists ? "a list" : "an object"));
    }
    // The whole object is dumped, not just the checked keys, so optional members such as
    // "FreshTutorial" stay in the text.
    return state->dump();
}

/// "<folder>/a/b.json" gives "a/b".
std::string PathKey(const fs::path& file, const fs::path& folder) {
    // generic_string() writes "/" on every platform, so the keys match request paths. Only the
    // last extension goes: "a/b.c.json" gives "a/b.c".
    return fs::relative(file, folder).replace_extension().generic_string();
}

/// Every file with the extension below folder, by path key; nothing when the folder is missing.
engine::Result<std::map<std::string, std::string, std::less<>>> ReadTree(const fs::path& folder,
                                                                        std::string_view extension, bool json) {
    std::map<std::string, std::string, std::less<>> files;
    std::error_code error;
    // The overload with an error code returns false for a missing folder instead of throwing,
    // which makes the folder optional.
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        // The extension is compared exactly, so with ".json" a file "a.JSON" is skipped without an
        // error.
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        if (json) {
            auto object = ReadObject(entry.path());
            if (!object) return engine::Fail(object.Error());
            // Parsing and dumping again rejects a bad payload at load time rather than on the
            // first request, and drops the file's whitespace.
            files[PathKey(entry.path(), folder)] = object->dump();
        } else {
            auto text = ReadFile(entry.path());
            if (!text) return engine::Fail(text.Error());
            // All files taken in one call share one extension, so cutting it off cannot make two
            // files collide on a key.
            files[PathKey(entry.path(), folder)] = std::move(*text);
        }
    }
    // A folder that exists but cannot be opened gives an end iterator: the loop runs zero times
    // and the failure shows only here.
    if (error) return engine::Fail(folder.string() + ": " + error.message());
    return files;
}

/// The pages' stylesheets and pictures, by path with the extension.
engine::Result<std::map<std::string, Fixtures::PageFile, std::less<>>> ReadPageAssets(const fs::path& folder) {
    // The table is both the filter and the source of the content type: a file whose extension is
    // not listed, such as ".html", is left out.
    static const std::map<std::string, std::string> types = {{".css", "text/css; charset=utf-8"},
                                                             {".png", "image/png"},
                                                             {".jpg", "image/jpeg"},
                                                             {".jpeg", "image/jpeg"}};
    std::map<std::string, Fixtures::PageFile, std::less<>> files;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const auto type = types.find(entry.path().extension().string());
        if (!entry.is_regular_file() || type == types.end()) continue;
        auto bytes = ReadFile(entry.path());
        if (!bytes) return engine::Fail(bytes.Error());
        // The extension stays in the key, because "a.png" and "a.jpg" may lie side by side and
        // must remain two entries.
        files[fs::relative(entry.path(), folder).generic_string()] = {std::move(*bytes), type->second};
    }
    if (error) return engine::Fail(folder.string() + ": " + error.message());
    return files;
}

/// An optional integer setting; 0 when absent.
engine::Result<std::int32_t> IntegerSetting(const nlohmann::json& settings, const char* key, const fs::path& file) {
    // The default applies only when the key is absent. An explicit null is returned as null and
    // fails the check, as does 1.0, which parses as a floating-point number.
    const auto value = settings.value(key, nlohmann::json(0));
    if (!value.is_number_integer()) return engine::Fail(file.string() + ": '" + key + "' is not an integer");
    return value.get<std::int32_t>();
}

/// Whether each key of the object is absent or an integer.
bool IntegersOrAbsent(const nlohmann::json& object, std::initializer_list<const char*> keys) {
    // The argument must already be known to be an object, since value() throws on any other JSON
    // type; the callers test is_object() first.
    return std::all_of(keys.begin(), keys.end(),
                       [&object](const char* key) { return object.value(key, nlohmann::json(0)).is_number_integer(); });
}

engine::Result<std::map<std::int32_t, QuestReward>> ReadQuestRewards(const nlohmann::json& list, const fs::path& file) {
    if (!list.is_array()) return engine::Fail(file.string() + ": a quest's 'rewards' is not a list");
    std::map<std::int32_t, QuestReward> rewards;
    for (const auto& reward : list) {
        // The order of the tests matters: is_object() has to come before the value() calls. The id
        // defaults to null and so is required, while the other terms default to a valid value and
        // may be absent.
        if (!reward.is_object() || !reward.value("id", nlohmann::json()).is_number_integer() ||
            !IntegersOrAbsent(reward, {"type", "rewardId", "number", "dropType"}) ||
            !reward.value("firstClear", nlohmann::json(false)).is_boolean())
            return engine::Fail(file.string() + ": a reward needs an integer id and integer terms");
        // The braces fill QuestReward in member order. A repeated id replaces the earlier reward,
        // so the last one in the list counts.
        rewards[reward["id"].get<std::int32_t>()] = {reward.value("type", 0), reward.value("rewardId", 0),
                                                     reward.value("number", 0), reward.value("dropType", 0),
                                                     reward.value("firstClear", false)};
    }
    return rewards;
}

engine::Result<std::map<std::int64_t, QuestTerms>> ReadQuests(const nlohmann::json& list, const fs::path& file) {
    if (!list.is_array()) return engine::Fail(file.string() + ": 'quests' is not a list");
    std::map<std::int64_t, QuestTerms> quests;
    for (const auto& quest : list) {
        if (!quest.is_object() || !quest.value("id", nlohmann::json()).is_number_integer() ||
            !IntegersOrAbsent(quest, {"ap", "unlockItemId", "unlockItemNum", "playerExp", "exp", "glint", "groupId",
                                      "episodeId"}) ||
            !quest.value("mainRoute", nlohmann::json(false)).is_boolean())
            return engine::Fail(file.string() + ": a quest needs an integer id and ap, and integer unlock items and gains");
        // Absent rewards are read as an empty list and give an empty map, so a quest without them
        // is valid.
        auto rewards = ReadQuestRewards(quest.value("rewards", nlohmann::json::array()), file);
        if (!rewards) return engine::Fail(rewards.Error());
        // The values follow QuestTerms' member order, not the key names: "exp" lands in
        // characterExp. Most members are integers, so reordering the struct without this list
        // would mix them up with no compile error.
        quests[quest["id"].get<std::int64_t>()] = {quest.value("ap", 0),        quest.value("unlockItemId", 0),
                                                   quest.value("unlockItemNum", 0), quest.value("playerExp", 0),
                                                   quest.value("exp", 0),       quest.value("glint", 0),
                                                   std::move(*rewards),         quest.value("groupId", 0),
                                                   quest.value("episodeId", 0), quest.value("mainRoute", false)};
    }
    return quests;
}

// Episodes are stored as they are read, so a failure midway leaves the earlier ones in `fixtures`.
// That does no harm because Load then drops the whole object.
engine::Result<void> ReadEpisodes(const nlohmann::json& list, const fs::path& file, Fixtures& fixtures) {
    if (!list.is_array()) return engine::Fail(file.string() + ": 'episodes' is not a list");
    for (const auto& episode : list) {
        if (!episode.is_object() || !episode.value("id", nlohmann::json()).is_number_integer())
            return engine::Fail(file.string() + ": an episode needs an integer id");
        auto rewards = ReadQuestRewards(episode.value("rewards", nlohmann::json::array()), file);
        if (!rewards) return engine::Fail(rewards.Error());
        fixtures.SetEpisodeRewards(episode["id"].get<std::int32_t>(), std::move(*rewards));
    }
    return {};
}

/// An optional list of integers; empty when absent.
engine::Result<std::vector<std::int32_t>> IntegerList(const nlohmann::json& settings, const char* key, const fs::path& file) {
    const auto list = settings.value(key, nlohmann::json::array());
    // all_of is true for an empty list, so both an absent key and [] give an empty vector.
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), [](const auto& entry) { return entry.is_number_integer(); }))
        return engine::Fail(file.string() + ": '" + key + "' is not a list of integers");
    return list.get<std::vector<std::int32_t>>();
}

// `tables` refers to the private masterTables_, which has no setter; Load can pass it because it
// is a member.
engine::Result<void> ReadServerSettings(const fs::path& file, Fixtures& fixtures, std::string& termVersion,
                                        std::map<std::string, MasterTableVersion>& tables) {
    // Without the file every setting keeps its default; in particular there is no quest list, so
    // Quest treats each quest as free.
    if (!fs::exists(file)) return {};
    auto json = ReadObject(file);
    if (!json) return engine::Fail(json.Error());
    const auto term = json->value("termVersion", nlohmann::json(""));
    if (!term.is_string()) return engine::Fail(file.string() + ": 'termVersion' is not text");
    termVersion = term.get<std::string>();
    // Each key is paired with the setter that takes its value, so one loop checks and stores them
    // all. An absent key stores 0, the same as the member's default.
    for (auto [key, setting] : {std::pair{"continueGemPrice", &Fixtures::SetContinueGemPrice},
                                std::pair{"apRecoveryGemPrice", &Fixtures::SetApRecoveryGemPrice},
                                std::pair{"maxActionPoint", &Fixtures::SetMaxActionPoint}}) {
        auto value = IntegerSetting(*json, key, file);
        if (!value) return engine::Fail(value.Error());
        (fixtures.*setting)(*value);
    }
    // Absent and empty differ here: "quests": [] stores an empty map, under which Quest knows no
    // quest, while without the key quests_ stays unset and every quest is known.
    if (json->contains("quests")) {
        auto quests = ReadQuests((*json)["quests"], file);
        if (!quests) return engine::Fail(quests.Error());
        fixtures.SetQuests(std::move(*quests));
    }
    if (auto episodes = ReadEpisodes(json->value("episodes", nlohmann::json::array()), file, fixtures); !episodes)
        return engine::Fail(episodes.Error());
    for (auto [key, setting] : {std::pair{"rankExp", &Fixtures::SetRankExp},
                                std::pair{"characterLevelExp", &Fixtures::SetCharacterLevelExp}}) {
        auto values = IntegerList(*json, key, file);
        if (!values) return engine::Fail(values.Error());
        (fixtures.*setting)(std::move(*values));
    }
    const auto words = json->value("banWords", nlohmann::json::array());
    if (!words.is_array() || !std::all_of(words.begin(), words.end(), [](const auto& word) { return word.is_string(); }))
        return engine::Fail(file.string() + ": 'banWords' is not a list of texts");
    fixtures.SetBanWords(words.get<std::vector<std::string>>());
    const auto list = json->value("masterTables", nlohmann::json::array());
    if (!list.is_array()) return engine::Fail(file.string() + ": 'masterTables' is not a list");
    for (const auto& table : list) {
        if (!table.is_object() || !table.value("name", nlohmann::json()).is_string() ||
            !table.value("id", nlohmann::json()).is_number_integer() ||
            !table.value("version", nlohmann::json(1)).is_number_integer())
            return engine::Fail(file.string() + ": a master table needs a name, an integer id and version");
        // A table listed twice keeps its last entry, and one without a version gets 1.
        tables[table["name"].get<std::string>()] = {table["id"].get<std::int32_t>(), table.value("version", 1)};
    }
    return {};
}

}  // namespace

// Works on a local object that is returned only when every step has passed, so no half-read
// fixtures reach the caller.
engine::Result<Fixtures> Fixtures::Load(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return engine::Fail(folder.string() + ": not a fixture folder");
    Fixtures fixtures;
    if (auto read = ReadServerSettings(folder / "server.json", fixtures, fixtures.termVersion_, fixtures.masterTables_);
        !read)
        return engine::Fail(read.Error());
    // Without this file starterState_ keeps its initial text, in which "UserMaster" and "UserData"
    // are empty objects.
    if (fs::exists(folder / "starter.json")) {
        auto starter = ReadState(folder / "starter.json", {"UserMaster", "UserData"}, false);
        if (!starter) return engine::Fail(starter.Error());
        fixtures.starterState_ = std::move(*starter);
    }
    // Unlike the starter state this has no default text: without the file PartyState() stays
    // empty, which callers can tell from a set one.
    if (fs::exists(folder / "party.json")) {
        auto party = ReadState(folder / "party.json", {"UserCharacterList", "UserPartyList"}, true);
        if (!party) return engine::Fail(party.Error());
        fixtures.partyState_ = std::move(*party);
    }
    if (fs::is_directory(folder / "players", error))
        for (const auto& entry : fs::directory_iterator(folder / "players", error)) {
            // Only files directly in "players" are taken; this iterator does not descend into
            // subfolders.
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            auto player = ReadState(entry.path(), {"UserCharacterList", "UserPartyList"}, true);
            if (!player) return engine::Fail(player.Error());
            // The stem is the player's name: "players/p1.json" is found by PlayerState("p1").
            fixtures.playerStates_[entry.path().stem().string()] = std::move(*player);
        }
    // The keys are relative to "api", so "api/quest/resume.json" answers the path "quest/resume".
    auto payloads = ReadTree(folder / "api", ".json", true);
    if (!payloads) return engine::Fail(payloads.Error());
    fixtures.payloads_ = std::move(*payloads);
    auto pages = ReadTree(folder / "pages", ".html", false);
    if (!pages) return engine::Fail(pages.Error());
    fixtures.pages_ = std::move(*pages);
    // Walks the same folder as the pages a second time: the first pass took the HTML files, this
    // one takes what they link to by stylesheet and picture types.
    auto assets = ReadPageAssets(folder / "pages");
    if (!assets) return engine::Fail(assets.Error());
    fixtures.pageAssets_ = std::move(*assets);
    return fixtures;
}

std::optional<QuestTerms> Fixtures::Quest(std::int64_t questId) const {
    // Default terms cost nothing and give nothing. An empty optional is returned only when a list
    // exists and lacks the quest.
    if (!quests_) return QuestTerms{};
    const auto found = quests_->find(questId);
    if (found == quests_->end()) return std::nullopt;
    return found->second;
}

// Scans all quests and returns ids in ascending order, as the map is ordered by id. Group 0 would
// collect the quests that have no group.
std::vector<std::int64_t> Fixtures::GroupQuests(std::int32_t groupId) const {
    std::vector<std::int64_t> ids;
    if (quests_)
        for (const auto& [id, terms] : *quests_)
            if (terms.groupId == groupId) ids.push_back(id);
    return ids;
}

std::map<std::int32_t, QuestReward> Fixtures::EpisodeRewards(std::int32_t episodeId) const {
    const auto found = episodeRewards_.find(episodeId);
    return found != episodeRewards_.end() ? found->second : std::map<std::int32_t, QuestReward>{};
}

std::vector<std::string> Fixtures::PayloadPaths(std::string_view prefix) const {
    std::vector<std::string> paths;
    // Keys with a common prefix are neighbours in the ordered map, so the walk starts at the first
    // key not below the prefix and stops at the first that lacks it. An empty prefix gives all
    // paths.
    for (auto found = payloads_.lower_bound(prefix); found != payloads_.end() && found->first.starts_with(prefix); ++found)
        paths.push_back(found->first);
    return paths;
}

std::optional<std::string> Fixtures::Payload(std::string_view path) const {
    const auto found = payloads_.find(path);
    if (found == payloads_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> Fixtures::PlayerState(std::string_view name) const {
    const auto found = playerStates_.find(name);
    if (found == playerStates_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> Fixtures::Page(std::string_view path) const {
    const auto found = pages_.find(path);
    if (found == pages_.end()) return std::nullopt;
    return found->second;
}

// The pointer leads into pageAssets_, which avoids copying the bytes; it must not be used after
// this object is gone.
const Fixtures::PageFile* Fixtures::PageAsset(std::string_view path) const {
    const auto found = pageAssets_.find(path);
    return found == pageAssets_.end() ? nullptr : &found->second;
}

std::optional<MasterTableVersion> Fixtures::MasterTable(const std::string& name) const {
    const auto found = masterTables_.find(name);
    if (found == masterTables_.end()) return std::nullopt;
    return found->second;
}

// Gives 0 without any tables; ids 3, 12 and 7 give 12.
std::int32_t Fixtures::HighestMasterTableId() const {
    std::int32_t highest = 0;
    for (const auto& [name, table] : masterTables_) highest = std::max(highest, table.id);
    return highest;
}

// With maxima {50, 52, 54}, rank 2 reads index 1 and gives 52, while ranks 0 and 4 have no row and
// give 0. Without rows every rank gets the one common maximum.
std::int32_t Fixtures::MaxActionPoint(std::int64_t rank) const {
    if (rankActionPoints_.empty()) return maxActionPoint_;
    // The range is checked on the signed 64-bit value before the cast below, as a negative rank
    // would turn into a huge index.
    if (rank < 1 || rank > static_cast<std::int64_t>(rankActionPoints_.size())) return 0;
    return rankActionPoints_[static_cast<std::size_t>(rank - 1)];
}

}  // namespace devserver
