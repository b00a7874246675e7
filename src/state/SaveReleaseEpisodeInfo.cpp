/*
 * Keeps two independent lists of episode ids as JSON texts in PlayerCaches. Add puts an id on both
 * lists, and afterwards each list is read and cleared on its own. Every change reads the stored
 * text, edits the parsed copy and writes the whole text back, so there is no cached copy to keep
 * in step. Add and ClearEpisode also save the store, while Clear and ClearAllEpisode only delete a
 * key.
 */
#include "state/SaveReleaseEpisodeInfo.h"

#include "engine/Log.h"
#include "state/PlayerCaches.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

constexpr const char* ReleaseEpisodeKey = "release_episode_list";
constexpr const char* ReleaseCharacterEpisodeKey = "release_character_episode_list";

void Debug(const std::string& line) { engine::Log(engine::LogLevel::Info, line); }

// The inner pair makes an object, so the ids 3 and 8 become {"list":[3,8]} and no ids become
// {"list":[]}, which Parse accepts without a warning.
std::string Serialise(const std::vector<int32_t>& list) { return nlohmann::json{{"list", list}}.dump(); }

/// Only this class writes the keys; a text that is not its record reads as an empty list.
std::vector<int32_t> Parse(const std::string& key, const std::string& text) {
    // With exceptions off, broken text gives a discarded value; it is no object, so it ends in the
    // warning below.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    std::vector<int32_t> ids;
    const bool isRecord = json.is_object() && json.contains("list") && json["list"].is_array();
    if (isRecord) {
        for (const auto& id : json["list"]) {
            if (!id.is_number_integer()) break;
            ids.push_back(id.get<int32_t>());
        }
        // The sizes differ when the loop stopped early: [5,"x",7] yields one id out of three, and
        // the whole list is refused rather than cut short.
        if (ids.size() == json["list"].size()) return ids;
    }
    engine::Log(engine::LogLevel::Warning, key + ": not a list of episode ids; read as empty");
    return {};
}

void AddMissing(std::vector<int32_t>& list, int32_t episodeId) {
    if (std::find(list.begin(), list.end(), episodeId) == list.end()) list.push_back(episodeId);
}

}  // namespace

void SaveReleaseEpisodeInfo::Add(int32_t episodeId) {
    // Both lists are read before either is written, and checked separately: an id cleared from one
    // list may still be on the other.
    std::vector<int32_t> episodes = Read();
    std::vector<int32_t> characterEpisodes = ReadEpisode();
    AddMissing(episodes, episodeId);
    AddMissing(characterEpisodes, episodeId);
    const std::string episodesText = Serialise(episodes);
    const std::string characterEpisodesText = Serialise(characterEpisodes);
    Debug(std::string(ReleaseEpisodeKey) + ": " + episodesText);
    Debug(std::string(ReleaseCharacterEpisodeKey) + ": " + characterEpisodesText);
    PlayerCaches::SetString(ReleaseEpisodeKey, episodesText);
    PlayerCaches::SetString(ReleaseCharacterEpisodeKey, characterEpisodesText);
    PlayerCaches::Save();
}

std::vector<int32_t> SaveReleaseEpisodeInfo::Read() const {
    const std::string text = PlayerCaches::GetString(ReleaseEpisodeKey);
    if (text.empty()) {
        Debug(std::string(ReleaseEpisodeKey) + ": Nothing");
        return {};
    }
    Debug(std::string(ReleaseEpisodeKey) + ": " + text);
    return Parse(ReleaseEpisodeKey, text);
}

std::vector<int32_t> SaveReleaseEpisodeInfo::ReadEpisode() const {
    const std::string text = PlayerCaches::GetString(ReleaseCharacterEpisodeKey);
    if (text.empty()) {
        Debug(std::string(ReleaseCharacterEpisodeKey) + ": Nothing");
        return {};
    }
    return Parse(ReleaseCharacterEpisodeKey, text);
}

// Goes through Read, so each call also writes a log line.
bool SaveReleaseEpisodeInfo::Exists() const { return !Read().empty(); }

bool SaveReleaseEpisodeInfo::ExistsEpisode() const { return !ReadEpisode().empty(); }

void SaveReleaseEpisodeInfo::Clear() { PlayerCaches::DeleteKey(ReleaseEpisodeKey); }

void SaveReleaseEpisodeInfo::ClearEpisode(int32_t episodeId) {
    std::vector<int32_t> characterEpisodes = ReadEpisode();
    // When the last id goes, the key stays with an empty list instead of being deleted;
    // ExistsEpisode is false either way.
    std::erase(characterEpisodes, episodeId);
    PlayerCaches::SetString(ReleaseCharacterEpisodeKey, Serialise(characterEpisodes));
    PlayerCaches::Save();
}

void SaveReleaseEpisodeInfo::ClearAllEpisode() { PlayerCaches::DeleteKey(ReleaseCharacterEpisodeKey); }
