#pragma once
// The answers the server gives from files: payloads per API path, web pages, the terms version, the
// state a new user starts with and the ids and versions of the master tables.

#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

/// A reward a quest's drop gives, by its reward id.
struct QuestReward {
    std::int32_t type = 0;  ///< the present kind (RewardGrant)
    std::int32_t rewardId = 0;
    std::int32_t number = 0;
    std::int32_t dropType = 0;  ///< 1 bag, 2 box, 3 glint
    bool firstClear = false;    ///< given on the quest's first clear only
};

/// What starting a quest costs and what clearing it gives.
struct QuestTerms {
    std::int32_t ap = 0;
    std::int32_t unlockItemId = 0;  ///< 0: none
    std::int32_t unlockItemNum = 0;
    std::int32_t playerExp = 0;     ///< added to the user's experience
    std::int32_t characterExp = 0;  ///< added to each character of the current team
    std::int32_t glint = 0;         ///< added to the held item 3
    std::map<std::int32_t, QuestReward> rewards;
    std::int32_t groupId = 0;    ///< the quest group; 0: none
    std::int32_t episodeId = 0;  ///< the group's episode; 0: none
    bool mainRoute = false;      ///< the group is its episode's route 0
};

struct MasterTableVersion {
    std::int32_t id = 0;
    std::int32_t version = 1;
};

class Fixtures {
public:
    /// No fixtures: every path but the handshake is refused, a new user starts empty.
    Fixtures() = default;
    /// Reads the folder:
    /// - "server.json": {"termVersion": text, "continueGemPrice": integer, "apRecoveryGemPrice": integer,
    ///   "maxActionPoint": integer, "masterTables": [{"name", "id", "version"}, ...],
    ///   "quests": [{"id", "ap", "unlockItemId", "unlockItemNum", "playerExp", "exp", "glint", "rewards":
    ///   [{"id", "type", "rewardId", "number", "dropType", "firstClear"}, ...], "groupId", "episodeId",
    ///   "mainRoute"}, ...] (integers and true or false; all but id and ap optional),
    ///   "episodes": [{"id", "rewards": [...]}, ...] (the rewards of the first clear of the episode's
    ///   route 0, as a quest's), "rankExp": [...] (the total experience each rank up to the highest
    ///   reaches the next with), "characterLevelExp": [...] (by level, the experience a character
    ///   needs for the next; the last level is the highest), "banWords": [text, ...] (words a name or
    ///   comment may not contain)}
    /// - "starter.json": {"UserMaster": {...}, "UserData": {...}}, the state of a new user
    /// - "party.json": {"UserCharacterList": [...], "UserPartyList": [...]}, the characters and teams a
    ///   user can be given
    /// - "players/<name>.json": the same shape as "party.json", the characters and teams of a fixture
    ///   player that new users can start as, optionally with "FreshTutorial" (true: the whole tutorial
    ///   to play), "TutorialProgress" (the tutorial's rows the player starts with) or
    ///   "UserVirtualMoneySummary" (the gems the player starts with), "UserQuestEpisodeList" and
    ///   "UserQuestHistoryList" (the episodes and quests the player has cleared)
    /// - "api/<path>.json": the payload `d` of that path, one JSON object
    /// - "pages/<path>.html": a web page under the API host
    /// Every file is optional; one that is not what it should be fails the whole load.
    static engine::Result<Fixtures> Load(const std::filesystem::path& folder);

    /// The payload of an API path ("quest/resume") as JSON object text.
    std::optional<std::string> Payload(std::string_view path) const;
    void SetPayload(std::string path, std::string text) { payloads_[std::move(path)] = std::move(text); }
    /// The API paths with a payload that begin with the prefix, in text order.
    std::vector<std::string> PayloadPaths(std::string_view prefix) const;
    std::optional<std::string> Page(std::string_view path) const;
    /// A stylesheet or picture of the pages folder by its path with the extension ("style/page.css"),
    /// and its content type.
    struct PageFile {
        std::string bytes;
        std::string contentType;
    };
    const PageFile* PageAsset(std::string_view path) const;
    /// "X-TERM-VERSION" of "other/term"; empty when not set.
    const std::string& TermVersion() const { return termVersion_; }
    void SetTermVersion(std::string version) { termVersion_ = std::move(version); }
    /// The gems a continue costs; 0 when not set.
    std::int32_t ContinueGemPrice() const { return continueGemPrice_; }
    /// The gems and the action-point maximum of a recovery; 0 when not set.
    std::int32_t ApRecoveryGemPrice() const { return apRecoveryGemPrice_; }
    std::int32_t MaxActionPoint() const { return maxActionPoint_; }
    /// The action-point maximum of a rank: its row of the rank maxima when they are set (the master
    /// table's, SetRankActionPoints), else MaxActionPoint.
    std::int32_t MaxActionPoint(std::int64_t rank) const;
    /// The maxima of the ranks from rank 1 on.
    void SetRankActionPoints(std::vector<std::int32_t> points) { rankActionPoints_ = std::move(points); }
    void SetContinueGemPrice(std::int32_t price) { continueGemPrice_ = price; }
    void SetApRecoveryGemPrice(std::int32_t price) { apRecoveryGemPrice_ = price; }
    void SetMaxActionPoint(std::int32_t points) { maxActionPoint_ = points; }
    /// The terms of a listed quest; without a "quests" list every quest is known and free.
    std::optional<QuestTerms> Quest(std::int64_t questId) const;
    void SetQuests(std::map<std::int64_t, QuestTerms> quests) { quests_ = std::move(quests); }
    /// The listed quests of a quest group.
    std::vector<std::int64_t> GroupQuests(std::int32_t groupId) const;
    /// The rewards of the first clear of the episode's route 0, by row id; none when not listed.
    std::map<std::int32_t, QuestReward> EpisodeRewards(std::int32_t episodeId) const;
    void SetEpisodeRewards(std::int32_t episodeId, std::map<std::int32_t, QuestReward> rewards) {
        episodeRewards_[episodeId] = std::move(rewards);
    }
    /// See "rankExp" and "characterLevelExp" above; empty when not set.
    const std::vector<std::int32_t>& RankExp() const { return rankExp_; }
    const std::vector<std::int32_t>& CharacterLevelExp() const { return characterLevelExp_; }
    void SetRankExp(std::vector<std::int32_t> exp) { rankExp_ = std::move(exp); }
    void SetCharacterLevelExp(std::vector<std::int32_t> exp) { characterLevelExp_ = std::move(exp); }
    /// See "banWords" above; empty when not set.
    const std::vector<std::string>& BanWords() const { return banWords_; }
    void SetBanWords(std::vector<std::string> words) { banWords_ = std::move(words); }
    /// JSON object text with "UserMaster" and "UserData".
    const std::string& StarterState() const { return starterState_; }
    /// JSON object text with "UserCharacterList" and "UserPartyList"; none when not set.
    const std::optional<std::string>& PartyState() const { return partyState_; }
    void SetPartyState(std::string state) { partyState_ = std::move(state); }
    /// The fixture player's JSON object text with "UserCharacterList" and "UserPartyList".
    std::optional<std::string> PlayerState(std::string_view name) const;
    void SetPlayerState(std::string name, std::string state) { playerStates_[std::move(name)] = std::move(state); }
    /// The listed id and version of a master table.
    std::optional<MasterTableVersion> MasterTable(const std::string& name) const;
    std::int32_t HighestMasterTableId() const;

private:
    std::map<std::string, std::string, std::less<>> payloads_;
    std::map<std::string, std::string, std::less<>> pages_;
    std::map<std::string, PageFile, std::less<>> pageAssets_;
    std::map<std::string, MasterTableVersion> masterTables_;
    std::string termVersion_;
    std::int32_t continueGemPrice_ = 0;
    std::int32_t apRecoveryGemPrice_ = 0;
    std::int32_t maxActionPoint_ = 0;
    std::optional<std::map<std::int64_t, QuestTerms>> quests_;
    std::map<std::int32_t, std::map<std::int32_t, QuestReward>> episodeRewards_;
    std::vector<std::int32_t> rankExp_;
    std::vector<std::int32_t> rankActionPoints_;
    std::vector<std::int32_t> characterLevelExp_;
    std::vector<std::string> banWords_;
    std::string starterState_ = R"({"UserMaster":{},"UserData":{}})";
    std::optional<std::string> partyState_;
    std::map<std::string, std::string, std::less<>> playerStates_;
};

}  // namespace devserver
