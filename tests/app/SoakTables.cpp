/*
 * Loads the sample master tables and two server fixtures into maps once, in the constructor, and
 * answers the ledger's lookups from them. Tables are joined by id while they load, so a table that
 * others point to is read before them and the order of the loops matters. A CSV file that does not
 * read or a missing numeric column is recorded as a non-fatal test failure, and loading goes on
 * with no rows or with 0. Quest rewards, episode rewards and quest places are not indexed: those
 * lookups scan the kept server fixture at each call, and Fixture reads its file from disk when
 * asked.
 */
#include "SoakTables.h"

#include "devserver/core/CsvTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that does not read is reported with the reader's error and gives no rows, so the caller's
// loop does not run and the next table gets its turn.
std::vector<devserver::CsvRow> TableRows(const fs::path& file) {
    auto rows = devserver::ReadCsvTable(file);
    EXPECT_TRUE(rows) << rows.Error();
    return rows ? *rows : std::vector<devserver::CsvRow>{};
}

// Only a missing column is reported. from_chars stops at the first character that does not fit and
// leaves `value` as it is when nothing fits or the number overflows: "12" gives 12, "1.5" gives 1,
// and an empty cell gives 0 without a failure.
std::int64_t TableCell(const devserver::CsvRow& row, const char* column) {
    const auto found = row.find(column);
    if (found == row.end()) {
        ADD_FAILURE() << "no column " << column;
        return 0;
    }
    std::int64_t value = 0;
    std::from_chars(found->second.data(), found->second.data() + found->second.size(), value);
    return value;
}

// Unlike TableCell this does not report a missing column, which reads the same as an empty cell.
std::string TableText(const devserver::CsvRow& row, const char* column) {
    const auto found = row.find(column);
    return found == row.end() ? std::string() : found->second;
}

// The last argument of parse turns its exceptions off, so bad text comes back as a discarded
// value, which is reported and replaced by null. A file that does not open reads as empty text and
// ends the same way.
json TableJson(const fs::path& file) {
    std::ifstream in(file);
    json read = json::parse(in, nullptr, false);
    EXPECT_FALSE(read.is_discarded()) << file << " is no JSON";
    return read.is_discarded() ? json() : read;
}

// Takes integers and text alike, so 12 and "12" both give 12; a missing key, null, a boolean or a
// fraction such as 1.5 gives 0. The check for the key has to come first, because [] on a const
// json requires the key to exist.
std::int64_t TableNumber(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    const json& value = object[key];
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_string()) return std::atoll(value.get<std::string>().c_str());
    return 0;
}

// Indexed by rarity - 1, so the order here is the numeric order of the rarities 1 to 4.
constexpr const char* TableRarityNames[] = {"R", "SR", "UR", "LE"};

// The pointer leads into the map itself and must not outlive the SoakTables object that holds it.
template <typename Row>
const Row* TableRow(const std::map<std::int64_t, Row>& rows, std::int64_t id) {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : &found->second;
}

}  // namespace

SoakTables::SoakTables(const fs::path& masterFolder, const fs::path& fixtureFolder) : fixtureFolder_(fixtureFolder) {
    starter_ = TableJson(fixtureFolder / "starter.json");
    server_ = TableJson(fixtureFolder / "server.json");
    // The rank is the row's position, the first row being rank 1, so the order of this table
    // carries meaning.
    for (const auto& row : TableRows(masterFolder / "rank.csv")) ranks_.emplace_back(TableCell(row, "total_exp"), TableCell(row, "action_point"));
    for (const auto& row : TableRows(masterFolder / "chara.csv"))
        characters_[TableCell(row, "id")] = {TableCell(row, "rarity"), TableCell(row, "attack_type"), TableCell(row, "max_level"), 0};
    // Needs characters_ to be filled. The test for 0 keeps the first item found for a character,
    // and rows of unknown characters are passed over.
    for (const auto& row : TableRows(masterFolder / "chara_awakening_item.csv"))
        if (auto found = characters_.find(TableCell(row, "chara_id")); found != characters_.end() && found->second.ownAwakeningItem == 0)
            found->second.ownAwakeningItem = TableCell(row, "item_id");
    for (const auto& row : TableRows(masterFolder / "element_stone.csv"))
        stones_[TableCell(row, "id")] = {TableCell(row, "rarity"),
                                    TableCell(row, "skill_active_max_level"),
                                    {TableCell(row, "skill_passive_id_1"), TableCell(row, "skill_passive_id_2"),
                                     TableCell(row, "skill_passive_id_3"), TableCell(row, "skill_passive_id_4")},
                                    0};
    // The same join for stones, so it has to follow the loop over element_stone.csv.
    for (const auto& row : TableRows(masterFolder / "element_stone_awakening_item.csv"))
        if (auto found = stones_.find(TableCell(row, "element_stone_id")); found != stones_.end() && found->second.ownAwakeningItem == 0)
            found->second.ownAwakeningItem = TableCell(row, "item_id");
    for (const auto& row : TableRows(masterFolder / "equipment.csv"))
        equipment_[TableCell(row, "id")] = {TableCell(row, "equipment_group_id"), TableCell(row, "rarity"), TableCell(row, "attack_type"),
                                       TableCell(row, "max_level"), TableCell(row, "skill_passive_max_level"), TableCell(row, "sell_price"),
                                       TableCell(row, "sell_price_rate"), TableCell(row, "experience"),
                                       TableCell(row, "skill_passive_level_success_prob"), TableCell(row, "is_enhance_only") != 0};
    // The two zeros are the unlock item and its number, which are not read from this table but
    // filled in from the server fixture further down.
    for (const auto& row : TableRows(masterFolder / "quest.csv"))
        quests_[TableCell(row, "id")] = {TableCell(row, "ap"), TableCell(row, "player_exp"), TableCell(row, "exp"), TableCell(row, "glint"), 0, 0};
    // Event quests: a quest's group names its episode, the episode its period.
    std::map<std::int64_t, std::int64_t> groupEpisodes, episodePeriods;
    for (const auto& row : TableRows(masterFolder / "quest_event_group.csv")) groupEpisodes[TableCell(row, "id")] = TableCell(row, "quest_episode_id");
    for (const auto& row : TableRows(masterFolder / "quest_event_episode.csv"))
        episodePeriods[TableCell(row, "id")] = TableCell(row, "quest_event_period_id");
    // Needs both maps above complete. For example, a quest of group 5 finds episode 2 in
    // groupEpisodes, then period 7 in episodePeriods, and gets an event row with period 7. The
    // quest also goes into quests_, where it replaces a quest.csv row of the same id.
    for (const auto& row : TableRows(masterFolder / "quest_event.csv")) {
        const std::int64_t id = TableCell(row, "id");
        quests_[id] = {TableCell(row, "ap"), TableCell(row, "player_exp"), TableCell(row, "exp"), TableCell(row, "glint"),
                       TableCell(row, "unlock_item_id"), TableCell(row, "unlock_item_num")};
        const auto episode = groupEpisodes.find(TableCell(row, "quest_group_id"));
        // A group without an episode takes the end of episodePeriods, so `episode` is not
        // dereferenced and the one check below covers either broken link.
        const auto period = episode == groupEpisodes.end() ? episodePeriods.end() : episodePeriods.find(episode->second);
        // Period 0 counts as none: such a quest stays in quests_, but EventQuest gives nullptr for
        // it.
        if (period != episodePeriods.end() && period->second != 0) eventQuests_[id] = {period->second, TableCell(row, "clear_point_num")};
    }
    std::map<std::int64_t, std::vector<SoakThing>> pointRewards;
    for (const auto& row : TableRows(masterFolder / "point_reward_item.csv"))
        pointRewards[TableCell(row, "reward_group_id")].push_back({TableCell(row, "reward_type"), TableCell(row, "reward_id"), TableCell(row, "number")});
    // The rewards are copied rather than moved, since more than one threshold can name the same
    // reward group. A group without items still gives a threshold, with an empty reward list.
    for (const auto& row : TableRows(masterFolder / "point_reward.csv"))
        thresholds_[TableCell(row, "quest_event_period_id")].push_back({TableCell(row, "point_num"), pointRewards[TableCell(row, "reward_group_id")]});
    for (const auto& row : TableRows(masterFolder / "reward_character.csv"))
        rewardCharacters_.try_emplace(TableCell(row, "quest_event_period_id"), SoakRewardCharacter{TableCell(row, "chara_id"), TableCell(row, "point_num")});
    // Has to follow both quest tables, because the fixture's unlock values replace theirs, even
    // with 0 where the fixture has no such key. Fixture quests found in neither table are ignored.
    for (const json& quest : server_.value("quests", json::array()))
        if (auto found = quests_.find(TableNumber(quest, "id")); found != quests_.end()) {
            found->second.unlockItem = TableNumber(quest, "unlockItemId");
            found->second.unlockItemNumber = TableNumber(quest, "unlockItemNum");
        }
    std::map<std::int64_t, std::vector<SoakThing>> odds;
    // All three tables fill one map, so a group spread over several of them ends up as one list.
    for (const char* table : {"gacha_odds_1.csv", "gacha_odds_2.csv", "gacha_odds_3.csv"})
        for (const auto& row : TableRows(masterFolder / table))
            odds[TableCell(row, "gacha_odds_group_id")].push_back({TableCell(row, "reward_type"), TableCell(row, "reward_id"), 1});
    for (const auto& row : TableRows(masterFolder / "gacha.csv")) {
        SoakGachaRow gacha{TableCell(row, "gacha_group_id"), TableCell(row, "number"), TableCell(row, "paid_type"), TableCell(row, "item_id"),
                           TableCell(row, "price"), TableCell(row, "daily_draw_limit"), {}};
        // Both groups go into one list without removing duplicates: a reward in both, or one group
        // named in both columns, appears twice. A group without rows adds nothing.
        for (const std::int64_t group : {TableCell(row, "gacha_odds_group_id"), TableCell(row, "last_gacha_odds_group_id")}) {
            const auto& rows = odds[group];
            gacha.odds.insert(gacha.odds.end(), rows.begin(), rows.end());
        }
        gachas_[TableCell(row, "id")] = std::move(gacha);
    }
    std::map<std::int64_t, std::int64_t> itemOfMoney;
    for (const auto& row : TableRows(masterFolder / "virtual_money.csv")) itemOfMoney[TableCell(row, "id")] = TableCell(row, "relational_id");
    std::map<std::int64_t, SoakProductRow> byShop;
    // Gems, presents and limits start empty here and are filled by the loops below, which pass
    // over shops this table does not list.
    for (const auto& row : TableRows(masterFolder / "shop_google_product.csv"))
        byShop[TableCell(row, "shop_id")] = {TableCell(row, "shop_id"), TableCell(row, "shop_type"), 0, 0, {}, 0, 0};
    // A row with a present text becomes an item for the box, with the item id virtual_money.csv
    // relates to its currency. Other rows are summed into the gems credited at once: 60 paid, 10
    // free and 5 free make paid 60 and free 15.
    for (const auto& row : TableRows(masterFolder / "shop_product_content.csv")) {
        auto found = byShop.find(TableCell(row, "shop_id"));
        if (found == byShop.end()) continue;
        if (!TableText(row, "present_text").empty())
            found->second.presents.push_back({1, itemOfMoney[TableCell(row, "virtual_money_master_id")], TableCell(row, "amount")});
        else
            (TableCell(row, "is_paid") ? found->second.paid : found->second.free) += TableCell(row, "amount");
    }
    // A shop in neither table keeps limits of 0. If both list it, the sale table is read last and
    // its limits stand.
    for (const char* table : {"virtual_money_shop_pack.csv", "virtual_money_shop_sale.csv"})
        for (const auto& row : TableRows(masterFolder / table))
            if (auto found = byShop.find(TableCell(row, "shop_id")); found != byShop.end()) {
                found->second.totalLimit = TableCell(row, "total_limit");
                found->second.dailyLimit = TableCell(row, "daily_limit");
            }
    // The table is read a second time because products_ holds copies, which may be taken only once
    // contents and limits are in. Product ids that share a shop each get the full row.
    for (const auto& row : TableRows(masterFolder / "shop_google_product.csv"))
        products_[TableText(row, "platform_product_id")] = byShop[TableCell(row, "shop_id")];
    for (const auto& row : TableRows(masterFolder / "login_bonus_reward.csv"))
        sheets_[TableCell(row, "login_bonus_sheet_id")].push_back({TableCell(row, "reward_type"), TableCell(row, "reward_id"), TableCell(row, "reward_num")});
    for (const auto& row : TableRows(masterFolder / "game_constant.csv")) constants_[TableText(row, "name")] = TableText(row, "value");
    // An entry that is no integer is kept as 0 rather than skipped, so index i stays the entry of
    // level i + 1.
    for (const json& exp : server_.value("characterLevelExp", json::array()))
        characterLevelExp_.push_back(exp.is_number_integer() ? exp.get<std::int64_t>() : 0);
}

std::int64_t SoakTables::MaxActionPoints(std::int64_t rank) const {
    if (rank < 1 || rank > static_cast<std::int64_t>(ranks_.size())) return 0;
    return ranks_[static_cast<std::size_t>(rank - 1)].second;
}

// A row's first value is the total at which its rank is left. With totals of 10, 30 and 60,
// experience 0 gives rank 1, 10 gives 2 and 59 gives 3; 60 would give 4 and is capped at 3. An
// empty table gives 0.
std::int64_t SoakTables::RankOf(std::int64_t experience) const {
    const auto reached = std::count_if(ranks_.begin(), ranks_.end(), [&](const auto& rank) { return rank.first <= experience; });
    return std::min<std::int64_t>(reached + 1, static_cast<std::int64_t>(ranks_.size()));
}

const SoakCharacterRow* SoakTables::Character(std::int64_t id) const { return TableRow(characters_, id); }
const SoakStoneRow* SoakTables::Stone(std::int64_t id) const { return TableRow(stones_, id); }
const SoakEquipmentRow* SoakTables::Equipment(std::int64_t id) const { return TableRow(equipment_, id); }
const SoakQuestRow* SoakTables::Quest(std::int64_t id) const { return TableRow(quests_, id); }
const SoakGachaRow* SoakTables::Gacha(std::int64_t id) const { return TableRow(gachas_, id); }
const SoakEventQuestRow* SoakTables::EventQuest(std::int64_t questId) const { return TableRow(eventQuests_, questId); }

std::vector<SoakPointThreshold> SoakTables::PointThresholds(std::int64_t period) const {
    const auto found = thresholds_.find(period);
    return found == thresholds_.end() ? std::vector<SoakPointThreshold>{} : found->second;
}

std::optional<SoakRewardCharacter> SoakTables::RewardCharacter(std::int64_t period) const {
    const auto found = rewardCharacters_.find(period);
    if (found == rewardCharacters_.end()) return std::nullopt;
    return found->second;
}

const SoakProductRow* SoakTables::Product(const std::string& platformProductId) const {
    const auto found = products_.find(platformProductId);
    return found == products_.end() ? nullptr : &found->second;
}

// Keyed by reward id, so a repeated id keeps its last entry.
std::map<std::int64_t, SoakQuestReward> SoakTables::QuestRewards(std::int64_t questId) const {
    std::map<std::int64_t, SoakQuestReward> rewards;
    for (const json& quest : server_.value("quests", json::array()))
        if (TableNumber(quest, "id") == questId)
            for (const json& reward : quest.value("rewards", json::array()))
                rewards[TableNumber(reward, "id")] = {{TableNumber(reward, "type"), TableNumber(reward, "rewardId"), TableNumber(reward, "number")},
                                                 reward.value("firstClear", false)};
    return rewards;
}

// A list and not a map, so repeated rewards are all kept, unlike in QuestRewards.
std::vector<SoakThing> SoakTables::EpisodeRewards(std::int64_t episodeId) const {
    std::vector<SoakThing> rewards;
    for (const json& episode : server_.value("episodes", json::array()))
        if (TableNumber(episode, "id") == episodeId)
            for (const json& reward : episode.value("rewards", json::array()))
                rewards.push_back({TableNumber(reward, "type"), TableNumber(reward, "rewardId"), TableNumber(reward, "number")});
    return rewards;
}

// The first entry with the id decides. The empty optional tells a quest the fixture lacks from one
// whose group and episode are 0.
std::optional<SoakTables::QuestPlace> SoakTables::PlaceOf(std::int64_t questId) const {
    for (const json& quest : server_.value("quests", json::array()))
        if (TableNumber(quest, "id") == questId)
            return QuestPlace{TableNumber(quest, "groupId"), TableNumber(quest, "episodeId"), quest.value("mainRoute", false)};
    return std::nullopt;
}

std::vector<std::int64_t> SoakTables::GroupQuests(std::int64_t group) const {
    std::vector<std::int64_t> quests;
    // A quest without a groupId reads as group 0; without the test for 0, asking for group 0 would
    // collect all such quests as if they belonged together.
    for (const json& quest : server_.value("quests", json::array()))
        if (TableNumber(quest, "groupId") == group && group != 0) quests.push_back(TableNumber(quest, "id"));
    return quests;
}

std::vector<SoakThing> SoakTables::SheetDay(std::int64_t sheet, std::int64_t day) const {
    const auto found = sheets_.find(sheet);
    if (found == sheets_.end() || day < 1) return {};
    const std::vector<SoakThing>& rows = found->second;
    std::vector<SoakThing> things;
    if (day <= static_cast<std::int64_t>(rows.size())) things.push_back(rows[static_cast<std::size_t>(day - 1)]);
    // On a sheet of eight rows day 7 gives rows[6] and then rows[7]; on a sheet of seven it gives
    // rows[6] alone.
    if (day == 7 && rows.size() >= 8) things.push_back(rows[7]);
    return things;
}

double SoakTables::Constant(const std::string& name) const {
    const auto found = constants_.find(name);
    if (found == constants_.end()) return 0;
    char* end = nullptr;
    const double value = std::strtod(found->second.c_str(), &end);
    // The whole text has to be consumed: "1.5" gives 1.5, while "1.5x" gives 0 and not the 1.5
    // strtod read.
    return end == found->second.c_str() + found->second.size() ? value : 0;
}

// The range check protects the array index. Rarity 2 with the prefix "x_" looks up "x_SR".
double SoakTables::ConstantOfRarity(const std::string& prefix, std::int64_t rarity) const {
    if (rarity < 1 || rarity > 4) return 0;
    return Constant(prefix + TableRarityNames[rarity - 1]);
}

// A slash in the path becomes a subfolder below "api". A file that does not exist gives null
// without a failure, while one that exists and does not parse is reported by TableJson.
json SoakTables::Fixture(const std::string& path) const {
    const fs::path file = fixtureFolder_ / "api" / (path + ".json");
    if (!fs::exists(file)) return json();
    return TableJson(file);
}

}  // namespace app_test
