#pragma once
// What the soak's ledger knows of the game before any call: the sample master tables and the
// development server's fixtures, read by the ledger itself from their source files.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

/// A thing a reward, a present or a cost names: its present kind, master id and number.
struct SoakThing {
    std::int64_t type = 0;  ///< item 1, material 2, equipment 3, character 4, element stone 5
    std::int64_t id = 0;
    std::int64_t number = 0;
    bool operator==(const SoakThing&) const = default;
};

struct SoakCharacterRow {
    std::int64_t rarity = 0;
    std::int64_t attackType = 0;
    std::int64_t maxLevel = 0;
    std::int64_t ownAwakeningItem = 0;  ///< 0 without a row of its own
};

struct SoakStoneRow {
    std::int64_t rarity = 0;
    std::int64_t skillMaxLevel = 0;
    std::vector<std::int64_t> passives;  ///< the four passive skills by grade
    std::int64_t ownAwakeningItem = 0;
};

struct SoakEquipmentRow {
    std::int64_t group = 0;
    std::int64_t rarity = 0;
    std::int64_t attackType = 0;
    std::int64_t maxLevel = 0;
    std::int64_t skillMaxLevel = 0;
    std::int64_t sellPrice = 0;
    std::int64_t sellPriceRate = 0;
    std::int64_t experience = 0;
    std::int64_t skillProbability = 0;
    bool enhanceOnly = false;  ///< a material of enhancements alone
};

struct SoakQuestRow {
    std::int64_t ap = 0;
    std::int64_t playerExp = 0;
    std::int64_t exp = 0;
    std::int64_t glint = 0;
    std::int64_t unlockItem = 0;
    std::int64_t unlockItemNumber = 0;
};

/// An event quest: its event period and the points its clear counts.
struct SoakEventQuestRow {
    std::int64_t period = 0;
    std::int64_t clearPoints = 0;
};

/// A point reward of an event period: the total that reaches it and what it sends to the box.
struct SoakPointThreshold {
    std::int64_t points = 0;
    std::vector<SoakThing> rewards;
};

/// The character an event period's points admit until the event ends.
struct SoakRewardCharacter {
    std::int64_t charaId = 0;
    std::int64_t points = 0;
};

/// A reward of the server's quest fixture, by its id in the quest.
struct SoakQuestReward {
    SoakThing thing;
    bool firstClear = false;
};

struct SoakGachaRow {
    std::int64_t group = 0;
    std::int64_t number = 0;
    std::int64_t paidType = 0;  ///< 0 gems, 1 paid gems, 2 an item
    std::int64_t item = 0;
    std::int64_t price = 0;
    std::int64_t dailyLimit = 0;
    std::vector<SoakThing> odds;  ///< every reward its odds groups may give
};

struct SoakProductRow {
    std::int64_t shopId = 0;
    std::int64_t shopType = 0;  ///< 1 gems, 2 a pack
    std::int64_t paid = 0;      ///< the paid gems credited at once
    std::int64_t free = 0;
    std::vector<SoakThing> presents;  ///< what goes to the box (gems as items 1 and 2)
    std::int64_t totalLimit = 0;
    std::int64_t dailyLimit = 0;
};

class SoakTables {
public:
    /// Reads the tables of `masterFolder` ("data/sample/master") and the fixtures of `fixtureFolder`
    /// ("data/devserver"); a table that does not read fails the test that reads it.
    SoakTables(const std::filesystem::path& masterFolder, const std::filesystem::path& fixtureFolder);

    const nlohmann::json& Starter() const { return starter_; }
    /// The action-point maximum of the rank; 0 for a rank the table lacks.
    std::int64_t MaxActionPoints(std::int64_t rank) const;
    /// The rank of the total experience by the table's thresholds.
    std::int64_t RankOf(std::int64_t experience) const;
    const SoakCharacterRow* Character(std::int64_t id) const;
    const SoakStoneRow* Stone(std::int64_t id) const;
    const SoakEquipmentRow* Equipment(std::int64_t id) const;
    const SoakQuestRow* Quest(std::int64_t id) const;
    /// The event terms of a quest; nullptr for a quest of no event period.
    const SoakEventQuestRow* EventQuest(std::int64_t questId) const;
    /// The period's point rewards in table order.
    std::vector<SoakPointThreshold> PointThresholds(std::int64_t period) const;
    /// The period's reward character (its first row); none for a period without one.
    std::optional<SoakRewardCharacter> RewardCharacter(std::int64_t period) const;
    const SoakGachaRow* Gacha(std::int64_t id) const;
    const SoakProductRow* Product(const std::string& platformProductId) const;
    /// The rewards of the server's quest fixture by reward id; none for a quest it lacks.
    std::map<std::int64_t, SoakQuestReward> QuestRewards(std::int64_t questId) const;
    /// The rewards of an episode's first clear, in the fixture's order.
    std::vector<SoakThing> EpisodeRewards(std::int64_t episodeId) const;
    /// The quests whose clear counts for the episode's route 0 and its episode (the fixture's).
    struct QuestPlace {
        std::int64_t group = 0;
        std::int64_t episode = 0;
        bool mainRoute = false;
    };
    std::optional<QuestPlace> PlaceOf(std::int64_t questId) const;
    std::vector<std::int64_t> GroupQuests(std::int64_t group) const;
    /// The experience each character level takes, from level 1 (the server's fixture).
    const std::vector<std::int64_t>& CharacterLevelExp() const { return characterLevelExp_; }
    /// The rewards of a day of a login bonus sheet: row d for day d, rows 7 and 8 for day 7.
    std::vector<SoakThing> SheetDay(std::int64_t sheet, std::int64_t day) const;
    bool HasSheet(std::int64_t sheet) const { return sheets_.contains(sheet); }
    /// A game constant as a number; 0 when the table lacks it or it is no number.
    double Constant(const std::string& name) const;
    /// The constant of the name followed by the rarity's name (R, SR, UR, LE).
    double ConstantOfRarity(const std::string& prefix, std::int64_t rarity) const;
    /// The fixture of an API path ("gacha/start/1"); null when there is none.
    nlohmann::json Fixture(const std::string& path) const;

private:
    nlohmann::json starter_;
    nlohmann::json server_;
    std::filesystem::path fixtureFolder_;
    std::vector<std::pair<std::int64_t, std::int64_t>> ranks_;  ///< (total exp, action points) by rank from 1
    std::map<std::int64_t, SoakCharacterRow> characters_;
    std::map<std::int64_t, SoakStoneRow> stones_;
    std::map<std::int64_t, SoakEquipmentRow> equipment_;
    std::map<std::int64_t, SoakQuestRow> quests_;
    std::map<std::int64_t, SoakEventQuestRow> eventQuests_;
    std::map<std::int64_t, std::vector<SoakPointThreshold>> thresholds_;
    std::map<std::int64_t, SoakRewardCharacter> rewardCharacters_;
    std::map<std::int64_t, SoakGachaRow> gachas_;
    std::map<std::string, SoakProductRow> products_;
    std::map<std::int64_t, std::vector<SoakThing>> sheets_;
    std::map<std::string, std::string> constants_;
    std::vector<std::int64_t> characterLevelExp_;
};

}  // namespace app_test
