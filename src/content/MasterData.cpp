/*
 * Hands out references to the collections of one process-wide store and holds operations that
 * empty, refill or query them. The accessors do no lookup, check or locking: callers search the
 * returned collection themselves, and a writer such as ReadResourceMetadata changes the very
 * object that readers see. ClearMasterData and Reset assign new contents to the store in place, so
 * a reference to a collection stays usable after them, while iterators into an emptied one do not.
 * GetQuestGroupAttr joins quests to their recommended rows at the time of the call.
 */
#include "content/MasterData.h"

#include "content/MasterDataReadAhead.h"
#include "content/MasterDataStore.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestRecommended.h"
#include "content/MasterTableLoad.h"
#include "content/TableCsvReader.h"
#include "state/SaveData.h"

#include <exception>
#include <functional>
#include <utility>

// The store is built at the first call. C++ runs that initialisation once even if threads race for
// it, but later access is not synchronised, which is why MasterData belongs to the main thread.
MasterDataStore& MasterDataStore::Shared() {
    static MasterDataStore store;
    return store;
}

namespace {

using Store = MasterDataStore;

Store& TheStore() { return Store::Shared(); }

}  // namespace

// The return types here are taken from the store's members, so a member whose type differs from
// the declaration in the header fails to compile instead of being converted.
decltype(Store::metadataList)& MasterData::metadataList() { return TheStore().metadataList; }
decltype(Store::resourceList)& MasterData::resourceList() { return TheStore().resourceList; }
decltype(Store::appealIcon)& MasterData::appealIcon() { return TheStore().appealIcon; }
decltype(Store::charaList)& MasterData::charaList() { return TheStore().charaList; }
decltype(Store::elementStoneList)& MasterData::elementStoneList() { return TheStore().elementStoneList; }
decltype(Store::equipmentList)& MasterData::equipmentList() { return TheStore().equipmentList; }
decltype(Store::formationPatternList)& MasterData::formationPatternList() { return TheStore().formationPatternList; }
decltype(Store::battleBossAction)& MasterData::battleBossAction() { return TheStore().battleBossAction; }
decltype(Store::battleBossParts)& MasterData::battleBossParts() { return TheStore().battleBossParts; }
decltype(Store::battleBossName)& MasterData::battleBossName() { return TheStore().battleBossName; }
decltype(Store::itemList)& MasterData::itemList() { return TheStore().itemList; }
decltype(Store::materialList)& MasterData::materialList() { return TheStore().materialList; }
decltype(Store::rank)& MasterData::rank() { return TheStore().rank; }
decltype(Store::guestUser)& MasterData::guestUser() { return TheStore().guestUser; }
decltype(Store::masterQuestRecommended)& MasterData::masterQuestRecommended() {
    return TheStore().masterQuestRecommended;
}
// A list, not a map by character: one character may have several rows, and MasterChara takes the
// first of them.
decltype(Store::charaAwakeningItem)& MasterData::charaAwakeningItem() { return TheStore().charaAwakeningItem; }
decltype(Store::elementStoneAwakeningItem)& MasterData::elementStoneAwakeningItem() {
    return TheStore().elementStoneAwakeningItem;
}
decltype(Store::charaActiveSkillGrowth)& MasterData::charaActiveSkillGrowth() {
    return TheStore().charaActiveSkillGrowth;
}
decltype(Store::shopGems)& MasterData::shopGems() { return TheStore().shopGems; }
decltype(Store::shopAppleProducts)& MasterData::shopAppleProducts() { return TheStore().shopAppleProducts; }
decltype(Store::shopGoogleProducts)& MasterData::shopGoogleProducts() { return TheStore().shopGoogleProducts; }
decltype(Store::shopProductContent)& MasterData::shopProductContent() { return TheStore().shopProductContent; }
decltype(Store::virtualMoney)& MasterData::virtualMoney() { return TheStore().virtualMoney; }
decltype(Store::virtualMoneyShopSale)& MasterData::virtualMoneyShopSale() { return TheStore().virtualMoneyShopSale; }
decltype(Store::virtualMoneyShopPack)& MasterData::virtualMoneyShopPack() { return TheStore().virtualMoneyShopPack; }
decltype(Store::purchaseAgeLimit)& MasterData::purchaseAgeLimit() { return TheStore().purchaseAgeLimit; }
decltype(Store::mapSymbol)& MasterData::mapSymbol() { return TheStore().mapSymbol; }
decltype(Store::questEpisode)& MasterData::questEpisode() { return TheStore().questEpisode; }
decltype(Store::quest)& MasterData::quest() { return TheStore().quest; }
decltype(Store::questGroup)& MasterData::questGroup() { return TheStore().questGroup; }
decltype(Store::questCondition)& MasterData::questCondition() { return TheStore().questCondition; }
decltype(Store::questConditionGroup)& MasterData::questConditionGroup() { return TheStore().questConditionGroup; }
decltype(Store::questReward)& MasterData::questReward() { return TheStore().questReward; }
decltype(Store::questEpisodeReward)& MasterData::questEpisodeReward() { return TheStore().questEpisodeReward; }
decltype(Store::questEventPeriod)& MasterData::questEventPeriod() { return TheStore().questEventPeriod; }
decltype(Store::bossOriginalSkillActive)& MasterData::bossOriginalSkillActive() {
    return TheStore().bossOriginalSkillActive;
}
decltype(Store::originalSkillActive)& MasterData::originalSkillActive() { return TheStore().originalSkillActive; }
decltype(Store::originalSkillPassive)& MasterData::originalSkillPassive() { return TheStore().originalSkillPassive; }
decltype(Store::bossSkillActive)& MasterData::bossSkillActive() { return TheStore().bossSkillActive; }
// Reached by two ids: a character's prism_burst_id and the chara_skill_active_id of its growth
// rows.
decltype(Store::charaSkillActive)& MasterData::charaSkillActive() { return TheStore().charaSkillActive; }
decltype(Store::elementSkillActive)& MasterData::elementSkillActive() { return TheStore().elementSkillActive; }
decltype(Store::elementSkillPassive)& MasterData::elementSkillPassive() { return TheStore().elementSkillPassive; }
decltype(Store::equipmentSkillPassive)& MasterData::equipmentSkillPassive() { return TheStore().equipmentSkillPassive; }
decltype(Store::archiveScenario)& MasterData::archiveScenario() { return TheStore().archiveScenario; }
decltype(Store::help)& MasterData::help() { return TheStore().help; }
decltype(Store::helpSub)& MasterData::helpSub() { return TheStore().helpSub; }
decltype(Store::systemMessage)& MasterData::systemMessage() { return TheStore().systemMessage; }
decltype(Store::eventTop)& MasterData::eventTop() { return TheStore().eventTop; }
decltype(Store::rewardCharacter)& MasterData::rewardCharacter() { return TheStore().rewardCharacter; }
decltype(Store::pointReward)& MasterData::pointReward() { return TheStore().pointReward; }
decltype(Store::pointRewardItem)& MasterData::pointRewardItem() { return TheStore().pointRewardItem; }
decltype(Store::battlePoint)& MasterData::battlePoint() { return TheStore().battlePoint; }
decltype(Store::layoutChara)& MasterData::layoutChara() { return TheStore().layoutChara; }
decltype(Store::layoutElementStone)& MasterData::layoutElementStone() { return TheStore().layoutElementStone; }
decltype(Store::layoutEquipment)& MasterData::layoutEquipment() { return TheStore().layoutEquipment; }
decltype(Store::exchange)& MasterData::exchange() { return TheStore().exchange; }
decltype(Store::gameConstant)& MasterData::gameConstant() { return TheStore().gameConstant; }
decltype(Store::bannerLink)& MasterData::bannerLink() { return TheStore().bannerLink; }

// Works by exception: the collections to keep are moved into a fresh store, which then replaces
// the old one. A collection added to the store is therefore emptied here unless it gets a line of
// its own below.
void MasterData::ClearMasterData() {
    Store& store = TheStore();
    Store cleared;
    cleared.metadataList = std::move(store.metadataList);
    cleared.resourceList = std::move(store.resourceList);
    cleared.appealIcon = std::move(store.appealIcon);
    cleared.battleBossParts = std::move(store.battleBossParts);
    cleared.battleBossName = std::move(store.battleBossName);
    cleared.masterQuestRecommended = std::move(store.masterQuestRecommended);
    cleared.layoutChara = std::move(store.layoutChara);
    cleared.layoutElementStone = std::move(store.layoutElementStone);
    cleared.layoutEquipment = std::move(store.layoutEquipment);
    // Must follow the moves above, since it overwrites whatever is still in the old store. Dropped
    // rows live on as long as someone else holds a shared_ptr to them.
    store = std::move(cleared);
    // These maps live outside the store, so replacing the store does not touch them.
    SaveData::GuestUserList() = {};
    SaveData::QuestList() = {};
    SaveData::QuestGroupList() = {};
    SaveData::QuestEpisodeList() = {};
    SaveData::MapSymbolList() = {};
}

// Drops the read-ahead as well as the store's contents, but leaves the SaveData maps that
// ClearMasterData empties as they are.
void MasterData::Reset() {
    MasterDataReadAhead::Drop();
    TheStore() = Store{};
}

engine::Result<void> MasterData::ReadResourceMetadata() {
    // Emptied before the file is opened, so a failed read leaves the rows read up to the error,
    // not the previous list.
    resourceList() = {};
    try {
        MasterTableLoad::ForEachRow("resource.csv", [](const TableCsvReader& reader, int32_t) {
            // The cells are read before emplace_back runs, so a bad cell ends the load without
            // adding a half-filled row. The casts do not check that the number names an
            // enumerator.
            resourceList().emplace_back(reader.GetInt("id"), reader.GetInt("os"),
                                        static_cast<ResourceEnums>(reader.GetInt("type")), reader.GetString("name"),
                                        reader.GetString("hash"), reader.GetInt("size"), reader.GetInt("version"),
                                        reader.GetString("uri"));
        });
    } catch (const std::exception& error) {
        // Turns the exceptions of the table reader into a failed Result, so callers test the
        // return value; an exception not derived from std::exception would still pass through.
        return engine::Fail(error.what());
    }
    return {};
}

// Scans the quest list from the front at each call, so the cost grows with the table.
Attribute MasterData::GetQuestGroupAttr(const MasterQuestGroup& group) {
    for (const auto& row : quest()) {
        if (row->quest_group_id() != group.id()) continue;
        const auto recommended = masterQuestRecommended().find(row->id());
        // The group's first quest decides alone. If group 7 holds quests 70 and 71 and just 71 has
        // a recommended row, the answer is still Wind.
        if (recommended == masterQuestRecommended().end()) return Attribute::Wind;
        return static_cast<Attribute>(recommended->second->recommended_attr());
    }
    return Attribute::Wind;
}

// Equality here means the same group, not the same quest: of quests 70 and 71 in group 7, a set
// keeps the one inserted first and refuses the other.
bool MasterData::QuestComparer::operator()(const MasterQuest& x, const MasterQuest& y) const {
    return x.quest_group_id() == y.quest_group_id();
}

// Has to hash the same field that equality compares; otherwise two equal quests could land in
// different buckets and both stay in a set.
std::size_t MasterData::QuestComparer::operator()(const MasterQuest& quest) const {
    return std::hash<int32_t>{}(quest.quest_group_id());
}

bool MasterData::QuestComparer::operator()(const std::shared_ptr<const MasterQuest>& x,
                                           const std::shared_ptr<const MasterQuest>& y) const {
    // With a null on either side the pointers themselves are compared, which is true just when
    // both are null, and neither is dereferenced.
    return x && y ? (*this)(*x, *y) : x == y;
}

std::size_t MasterData::QuestComparer::operator()(const std::shared_ptr<const MasterQuest>& quest) const {
    // A null quest may share the hash 0 with a real one; that costs a comparison but does not
    // merge them, because the equality above tells them apart.
    return quest ? (*this)(*quest) : 0;
}
