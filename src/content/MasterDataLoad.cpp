// The full master-data load: its steps in their fixed order and the readers of each step.

#include "content/MasterData.h"

#include "content/MasterAppealIcon.h"
#include "content/MasterArchiveScenario.h"
#include "content/MasterBannerLink.h"
#include "content/MasterBattlePoint.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossName.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "content/MasterBossSkillActive.h"
#include "content/MasterChara.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterCharaAwakeningItem.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterDataSteps.h"
#include "content/MasterDataStore.h"
#include "content/MasterDerivedState.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterElementStoneAwakeningItem.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentGroupTable.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "content/MasterEventTop.h"
#include "content/MasterExchange.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterGameConstant.h"
#include "content/MasterGuestUser.h"
#include "content/MasterHelp.h"
#include "content/MasterHelpSub.h"
#include "content/MasterItem.h"
#include "content/MasterLayoutChara.h"
#include "content/MasterLayoutElementStone.h"
#include "content/MasterLayoutEquipment.h"
#include "content/MasterMapSymbol.h"
#include "content/MasterMaterial.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "content/MasterPointReward.h"
#include "content/MasterPointRewardItem.h"
#include "content/MasterPurchaseAgeLimit.h"
#include "content/MasterQuestCondition.h"
#include "content/MasterQuestConditionGroup.h"
#include "content/MasterQuestEpisodeReward.h"
#include "content/MasterQuestEvent.h"
#include "content/MasterQuestEventEpisode.h"
#include "content/MasterQuestEventPeriod.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestRecommended.h"
#include "content/MasterQuestReward.h"
#include "content/MasterQuestSubEpisode.h"
#include "content/MasterRank.h"
#include "content/MasterRankTable.h"
#include "content/MasterRewardCharacter.h"
#include "content/MasterShopGem.h"
#include "content/MasterShopProduct.h"
#include "content/MasterShopProductContent.h"
#include "content/MasterSystemMessage.h"
#include "content/MasterTableLoad.h"
#include "content/MasterTables.h"
#include "content/MasterVirtualMoney.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "content/TableCsvReader.h"
#include "engine/TaskPool.h"
#include "state/EquipmentGroupTable.h"
#include "state/SeamRegistration.h"

#include <array>
#include <exception>
#include <string>
#include <vector>

namespace {

using Load = MasterTableLoad;

// Empties the collection first, so the step gives the same rows when it runs again on a store that
// already holds some. The steps without such a reset count on starting empty: ReadMasterData
// clears the shared store before them, and the read-ahead gives them a private one.
void createMasterRank(MasterDataStore& store, MasterTables& tables) {
    store.rank = {};
    Load::AddById("rank.csv", store.rank, &tables);
}
// Passes a pointer to the table object, not a copy of its rows, so that object must live as long
// as the pointer is in use. It is kept apart from the reading of rank.csv because it changes state
// outside the store, which a worker thread must not do.
void registerRankTable() { SetRankTable(&MasterRankTable::Instance()); }

// Fills eight collections from fourteen tables. The progress tree in SaveData is not made here but
// by createSaveQuest, a much later step. Only the recommendations are emptied first; the other
// collections go on from what the store holds, so a second run without a clear between would
// append the list rows twice.
void createMasterQuest(MasterDataStore& store, MasterTables& tables) {
    store.masterQuestRecommended = {};
    // The lambda gives the map key: a recommendation is found by the quest it belongs to.
    Load::AddTo("quest_recommended.csv", store.masterQuestRecommended,
                [](const MasterQuestRecommended& row) { return row.quest_id(); }, &tables);
    Load::AppendTo<MasterMapSymbol>("map_symbol.csv", store.mapSymbol, &tables);
    // Three row types share one list, and the order of these lines fixes their positions. With 3
    // ordinary, 2 sub and 1 event episode, the sub episodes sit at indexes 3 and 4 and the event
    // episode at 5.
    Load::AppendTo<MasterQuestEpisode>("quest_episode.csv", store.questEpisode, &tables);
    Load::AppendTo<MasterQuestSubEpisode>("quest_sub_episode.csv", store.questEpisode, &tables);
    Load::AppendTo<MasterQuestEventEpisode>("quest_event_episode.csv", store.questEpisode, &tables);
    // Sub quests have the same row type as ordinary ones, while event quests are MasterQuestEvent
    // rows in the same list. The list does not record which file a row came from.
    Load::AppendTo<MasterQuest>("quest.csv", store.quest, &tables);
    Load::AppendTo<MasterQuest>("quest_sub.csv", store.quest, &tables);
    Load::AppendTo<MasterQuestEvent>("quest_event.csv", store.quest, &tables);
    // The three group files share one row type, so a loop over the names is enough. A file added
    // here must also be named in this step's entry in LoadSteps, or it is not among the tables
    // extracted ahead.
    for (const char* file : {"quest_group.csv", "quest_sub_group.csv", "quest_event_group.csv"})
        Load::AppendTo<MasterQuestGroup>(file, store.questGroup, &tables);
    Load::AppendTo<MasterQuestCondition>("quest_condition.csv", store.questCondition, &tables);
    Load::AppendTo<MasterQuestConditionGroup>("quest_condition_group.csv", store.questConditionGroup, &tables);
    Load::AddById("quest_event_period.csv", store.questEventPeriod, &tables);
}

void createMasterShopGem(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterShopGem>("shop_gem.csv", store.shopGems, &tables);
}
// Both product tables are read on every platform and kept in separate lists, so the choice between
// them is left to the code that uses the products.
void createMasterProducts(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterShopProduct>("shop_apple_product.csv", store.shopAppleProducts, &tables);
    Load::AppendTo<MasterShopProduct>("shop_google_product.csv", store.shopGoogleProducts, &tables);
}
void createMasterProductContent(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterShopProductContent>("shop_product_content.csv", store.shopProductContent, &tables);
}
void createMasterVirtualMoney(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterVirtualMoney>("virtual_money.csv", store.virtualMoney, &tables);
    Load::AppendTo<MasterVirtualMoneyShopSale>("virtual_money_shop_sale.csv", store.virtualMoneyShopSale,
                                               &tables);
    Load::AppendTo<MasterVirtualMoneyShopPack>("virtual_money_shop_pack.csv", store.virtualMoneyShopPack,
                                               &tables);
}
void createMasterPurchaseAgeLimit(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterPurchaseAgeLimit>("purchase_age_limit.csv", store.purchaseAgeLimit, &tables);
}

// The list is emptied once, before the loop. A reset inside it would keep the event rewards alone:
// files of 5, 2 and 1 rows must leave 8 rows, not 1.
void createMasterQuestReward(MasterDataStore& store, MasterTables& tables) {
    store.questReward = {};
    for (const char* file : {"quest_reward.csv", "quest_sub_reward.csv", "quest_event_reward.csv"})
        Load::AppendTo<MasterQuestReward>(file, store.questReward, &tables);
}

// Items, like the materials below, are keyed by a column of their own instead of a plain id, so
// the key function is passed in.
void createMasterItem(MasterDataStore& store, MasterTables& tables) {
    Load::AddTo("item.csv", store.itemList, [](const MasterItem& row) { return row.item_id(); }, &tables);
}
void createMasterMaterial(MasterDataStore& store, MasterTables& tables) {
    Load::AddTo("material.csv", store.materialList,
                [](const MasterMaterial& row) { return row.material_id(); }, &tables);
}

// Only reads the rows. The guest users in SaveData are made from them by createSaveGuestUser, so
// this step has to stay ahead of that one in LoadSteps.
void createMasterGuestUser(MasterDataStore& store, MasterTables& tables) {
    store.guestUser = {};
    Load::AppendTo<MasterGuestUser>("guest_user.csv", store.guestUser, &tables);
}

void createMasterHelp(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterHelp>("help.csv", store.help, &tables);
}
void createMasterHelpSub(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterHelpSub>("help_sub.csv", store.helpSub, &tables);
}
void createMasterSystemMessage(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterSystemMessage>("system_message.csv", store.systemMessage, &tables);
}
void createMasterEventTop(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterEventTop>("event_top.csv", store.eventTop, &tables);
}
void createMasterRewardCharacter(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterRewardCharacter>("reward_character.csv", store.rewardCharacter, &tables);
}
void createMasterPointReward(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterPointReward>("point_reward.csv", store.pointReward, &tables);
}
void createMasterPointRewardItem(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterPointRewardItem>("point_reward_item.csv", store.pointRewardItem, &tables);
}

// The one collection with a text key: a constant is looked up by its name.
void createMasterGameConstant(MasterDataStore& store, MasterTables& tables) {
    Load::AddTo("game_constant.csv", store.gameConstant,
                [](const MasterGameConstant& row) { return row.name(); }, &tables);
}

// All three maps are emptied before the first read. When one read throws, the layouts not reached
// yet are therefore empty, not left over from an earlier load beside new ones.
void createLayout(MasterDataStore& store, MasterTables& tables) {
    store.layoutChara = {};
    store.layoutElementStone = {};
    store.layoutEquipment = {};
    Load::AddById("layout_chara.csv", store.layoutChara, &tables);
    Load::AddById("layout_element_stone.csv", store.layoutElementStone, &tables);
    Load::AddById("layout_equipment.csv", store.layoutEquipment, &tables);
}

void createMasterExchange(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterExchange>("exchange.csv", store.exchange, &tables);
}

void createMasterCharacters(MasterDataStore& store, MasterTables& tables) {
    store.charaList = {};
    Load::AddById("chara.csv", store.charaList, &tables);
}

void createMasterCharaAwakeningItem(MasterDataStore& store, MasterTables& tables) {
    store.charaAwakeningItem = {};
    Load::AppendTo<MasterCharaAwakeningItem>("chara_awakening_item.csv", store.charaAwakeningItem, &tables);
}

void createMasterCharaActiveSkillGrowth(MasterDataStore& store, MasterTables& tables) {
    store.charaActiveSkillGrowth = {};
    Load::AppendTo<MasterCharaActiveSkillGrowth>("chara_active_skill_growth.csv",
                                                 store.charaActiveSkillGrowth, &tables);
}

void createMasterCharaSkillActive(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("chara_skill_active.csv", store.charaSkillActive, &tables);
}

void createMasterEquipment(MasterDataStore& store, MasterTables& tables) {
    store.equipmentList = {};
    Load::AddById("equipment.csv", store.equipmentList, &tables);
}
// Works as registerRankTable does, for the equipment groups. In a direct load it runs right after
// equipment.csv is read; after a read-ahead it runs once all tables are in place.
void registerEquipmentGroupTable() { SetEquipmentGroupTable(&MasterEquipmentGroupTable::Instance()); }

// Keeps the file's order but not its row numbers, because some rows are left out. An index into
// battleBossAction must not be taken for a line of boss_action.csv.
void createMasterBossAction(MasterDataStore& store, MasterTables& tables) {
    store.battleBossAction = {};
    // ForEachRow is used in place of AppendTo because rows have to be filtered. The return inside
    // the lambda ends the current row only, and the loop goes on with the next.
    Load::ForEachRow("boss_action.csv", [&store](const TableCsvReader& reader, int32_t) {
        // A line without an action set is left out before any other cell is read.
        if (reader.GetString("ai_label").empty()) return;
        // FromRow reads from the row the reader stands on. For rows with the labels "a", empty and
        // "b", this runs twice, and "b" lands at index 1 although it is the third row.
        store.battleBossAction.push_back(MasterBossAction::FromRow(reader));
    }, &tables);
}
void createMasterBossParts(MasterDataStore& store, MasterTables& tables) {
    store.battleBossParts = {};
    Load::AppendTo<MasterBossParts>("boss_parts.csv", store.battleBossParts, &tables);
}
void createMasterBossName(MasterDataStore& store, MasterTables& tables) {
    store.battleBossName = {};
    Load::AppendTo<MasterBossName>("boss_name.csv", store.battleBossName, &tables);
}
void createMasterBossOriginalSkillActive(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("boss_original_skill_active.csv", store.bossOriginalSkillActive, &tables);
}
void createMasterBossSkillActive(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("boss_skill_active.csv", store.bossSkillActive, &tables);
}

void createMasterArchiveScenario(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterArchiveScenario>("archive_scenario.csv", store.archiveScenario, &tables);
}
void createMasterBattlePoint(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterBattlePoint>("battle_point.csv", store.battlePoint, &tables);
}
void createMasterBannerLink(MasterDataStore& store, MasterTables& tables) {
    Load::AppendTo<MasterBannerLink>("banner.csv", store.bannerLink, &tables);
}
// Comes after the two SaveData builds in the step order, so in a direct load those builds run
// before these rows exist. After a read-ahead the builds come last and the rows are already there.
void createMasterAppealIcon(MasterDataStore& store, MasterTables& tables) {
    store.appealIcon = {};
    Load::AppendTo<MasterAppealIcon>("appeal_icon.csv", store.appealIcon, &tables);
}

void createMasterElementStone(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("element_stone.csv", store.elementStoneList, &tables);
}
void createMasterElementStoneAwakeningItem(MasterDataStore& store, MasterTables& tables) {
    store.elementStoneAwakeningItem = {};
    Load::AppendTo<MasterElementStoneAwakeningItem>("element_stone_awakening_item.csv",
                                                    store.elementStoneAwakeningItem, &tables);
}
// A row looks up its original skills when MasterOriginalSkillActiveList is called, through the
// shared store. That call gives the right rows only once original_skill_active.csv is in the
// shared store too.
void createMasterElementSkillActive(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("element_skill_active.csv", store.elementSkillActive, &tables);
}
void createMasterElementSkillPassive(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("element_skill_passive.csv", store.elementSkillPassive, &tables);
}

void createMasterFormation(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("formation_pattern.csv", store.formationPatternList, &tables);
}
void createMasterOriginalSkillActive(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("original_skill_active.csv", store.originalSkillActive, &tables);
}
void createMasterOriginalSkillPassive(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("original_skill_passive.csv", store.originalSkillPassive, &tables);
}
void createMasterEquipmentSkillPassive(MasterDataStore& store, MasterTables& tables) {
    Load::AddById("equipment_skill_passive.csv", store.equipmentSkillPassive, &tables);
}

// Calls whichever builder is registered. The methods of the MasterDerivedState base are empty, so
// with the plain base in place the step succeeds and builds nothing.
void createSaveGuestUser() { SeamRegistration<MasterDerivedState>::Get().CreateSaveGuestUser(); }
// Takes no store, as the builder works from MasterData's own collections. The quest rows must
// therefore be in the shared store by now; rows still held in a private store would not be seen.
void createSaveQuest() { SeamRegistration<MasterDerivedState>::Get().CreateSaveQuest(); }

// The steps of the full load in their fixed order, after the clear, each with the tables it reads,
// which are extracted ahead. A step reads its tables into the collections (any thread, any store) and
// then builds what lives outside them (main thread only). A later step may read what an earlier one
// filled: the guest users need guest_user.csv, the quest tree every quest table.
struct LoadStep {
    // Null for a step that only builds, so it has to be tested before the call.
    void (*read)(MasterDataStore&, MasterTables&);
    // Has to name each file that the read function opens. The two are written separately and
    // nothing compares them, while MasterDataStepFiles knows the files from these lists alone.
    // Empty for a step that only builds.
    std::vector<const char*> tables;
    // Null by default, so an entry that only reads can leave it out.
    void (*build)() = nullptr;
};
// The table is made on the first call and the same object is returned from then on, to worker
// threads as well, so it must stay constant. The size is written out by hand: one entry more than
// 45 does not compile, while too large a size adds entries with null functions and no files, which
// the loops below pass over.
const std::array<LoadStep, 45>& LoadSteps() {
    static const std::array<LoadStep, 45> steps{{
        {createMasterRank, {"rank.csv"}, registerRankTable},
        {createMasterCharacters, {"chara.csv"}},
        {createMasterElementStone, {"element_stone.csv"}},
        {createMasterEquipment, {"equipment.csv"}, registerEquipmentGroupTable},
        {createMasterFormation, {"formation_pattern.csv"}},
        {createMasterQuest,
         {"quest_recommended.csv", "map_symbol.csv", "quest_episode.csv", "quest_sub_episode.csv",
          "quest_event_episode.csv", "quest.csv", "quest_sub.csv", "quest_event.csv", "quest_group.csv",
          "quest_sub_group.csv", "quest_event_group.csv", "quest_condition.csv", "quest_condition_group.csv",
          "quest_event_period.csv"}},
        {createMasterBossAction, {"boss_action.csv"}},
        {createMasterBossParts, {"boss_parts.csv"}},
        {createMasterBossName, {"boss_name.csv"}},
        {createMasterShopGem, {"shop_gem.csv"}},
        {createMasterProducts, {"shop_apple_product.csv", "shop_google_product.csv"}},
        {createMasterProductContent, {"shop_product_content.csv"}},
        {createMasterVirtualMoney, {"virtual_money.csv", "virtual_money_shop_sale.csv", "virtual_money_shop_pack.csv"}},
        {createMasterPurchaseAgeLimit, {"purchase_age_limit.csv"}},
        {createMasterItem, {"item.csv"}},
        {createMasterMaterial, {"material.csv"}},
        {createMasterQuestReward, {"quest_reward.csv", "quest_sub_reward.csv", "quest_event_reward.csv"}},
        {createMasterGuestUser, {"guest_user.csv"}},
        {createMasterCharaAwakeningItem, {"chara_awakening_item.csv"}},
        {createMasterElementStoneAwakeningItem, {"element_stone_awakening_item.csv"}},
        {createMasterCharaActiveSkillGrowth, {"chara_active_skill_growth.csv"}},
        {createMasterBossOriginalSkillActive, {"boss_original_skill_active.csv"}},
        {createMasterOriginalSkillActive, {"original_skill_active.csv"}},
        {createMasterOriginalSkillPassive, {"original_skill_passive.csv"}},
        {createMasterBossSkillActive, {"boss_skill_active.csv"}},
        {createMasterCharaSkillActive, {"chara_skill_active.csv"}},
        {createMasterElementSkillActive, {"element_skill_active.csv"}},
        {createMasterElementSkillPassive, {"element_skill_passive.csv"}},
        {createMasterEquipmentSkillPassive, {"equipment_skill_passive.csv"}},
        {createMasterArchiveScenario, {"archive_scenario.csv"}},
        {createMasterHelp, {"help.csv"}},
        {createMasterHelpSub, {"help_sub.csv"}},
        {createMasterSystemMessage, {"system_message.csv"}},
        {createMasterEventTop, {"event_top.csv"}},
        {createMasterRewardCharacter, {"reward_character.csv"}},
        {createMasterPointReward, {"point_reward.csv"}},
        {createMasterPointRewardItem, {"point_reward_item.csv"}},
        {createMasterBattlePoint, {"battle_point.csv"}},
        {createMasterGameConstant, {"game_constant.csv"}},
        {createLayout, {"layout_chara.csv", "layout_element_stone.csv", "layout_equipment.csv"}},
        {createMasterExchange, {"exchange.csv"}},
        {createMasterBannerLink, {"banner.csv"}},
        {nullptr, {}, createSaveGuestUser},
        {nullptr, {}, createSaveQuest},
        {createMasterAppealIcon, {"appeal_icon.csv"}},
    }};
    return steps;
}

// What a load throws becomes the message the login shows.
template <typename Run>
engine::Result<void> Reported(Run run) {
    try {
        // The readers and builders return nothing, so an exception is their way to report an
        // error. It leaves the loop over the steps at once, and the later steps do not run.
        run();
    } catch (const std::exception& error) {
        // Only types derived from std::exception are turned into a failed result; anything else
        // thrown passes on to the caller.
        return engine::Fail(error.what());
    }
    return {};
}

}  // namespace

// Joins the lists of all steps in step order: rank.csv, then chara.csv, and so on to
// appeal_icon.csv. The steps that only build add nothing. The names are copied into strings, so
// the result does not depend on the step table.
std::vector<std::string> MasterDataStepFiles() {
    std::vector<std::string> files;
    for (const LoadStep& step : LoadSteps()) files.insert(files.end(), step.tables.begin(), step.tables.end());
    return files;
}

// Reads and builds one step before going on to the next, so a build sees its own tables and those
// of earlier steps, but none of the later ones. After a failure the collections filled so far keep
// their rows, and the builds already done stay in effect.
engine::Result<void> RunMasterDataSteps(MasterDataStore& store, MasterTables& tables, bool builds) {
    return Reported([&] {
        for (const LoadStep& step : LoadSteps()) {
            if (step.read) step.read(store, tables);
            // With builds false, no step touches the seams or SaveData, which is what lets a
            // worker thread run this on a private store.
            if (builds && step.build) step.build();
        }
    });
}

// The second half of a read-ahead. MasterDataReadAhead::Take calls it after moving the private
// collections into the shared store, because the builds work from there. The order is the rank
// table, the equipment groups, the guest users and the quest tree; one that throws keeps those
// after it from running.
engine::Result<void> RunMasterDataBuilds() {
    return Reported([] {
        for (const LoadStep& step : LoadSteps())
            if (step.build) step.build();
    });
}

// Reads straight into the shared store and runs the builds as it goes, so it belongs on the main
// thread.
engine::Result<void> MasterData::ReadMasterData(std::size_t threads) {
    // Has to come first, because many steps add to what the store already holds. The earlier rows
    // are gone even when the load then fails.
    ClearMasterData();
    // Zero threads means one for each available core: where AvailableCores gives 8, a value of 0
    // becomes 8, while 2 stays 2. The steps read through this object, so it has to live until the
    // last of them is done.
    MasterTables tables(MasterDataStepFiles(), threads > 0 ? threads : engine::TaskPool::AvailableCores());
    // The load reports to its caller, the login, which shows the error; tables keep what they read.
    return RunMasterDataSteps(MasterDataStore::Shared(), tables, true);
}

// Not one of the load steps: a full load leaves this list unfilled, and its file is not among
// those extracted ahead. The caller has to ask for it separately, after the load, since a later
// load clears or replaces the store. Nothing here catches an exception, so a read error reaches
// the caller as one and not as a Result.
void MasterData::createMasterQuestEpisodeReward() {
    // The getter returns a reference into the shared store, so this empties the list itself and a
    // repeated call replaces the rows instead of doubling them.
    questEpisodeReward() = {};
    Load::AppendTo<MasterQuestEpisodeReward>("quest_episode_reward.csv", questEpisodeReward());
}
