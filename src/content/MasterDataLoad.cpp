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

void createMasterRank(MasterTables& tables) {
    MasterData::rank() = {};
    Load::AddById("rank.csv", MasterData::rank(), &tables);
    SetRankTable(&MasterRankTable::Instance());
}

void createMasterQuest(MasterTables& tables) {
    MasterData::masterQuestRecommended() = {};
    Load::AddTo("quest_recommended.csv", MasterData::masterQuestRecommended(),
                [](const MasterQuestRecommended& row) { return row.quest_id(); }, &tables);
    Load::AppendTo<MasterMapSymbol>("map_symbol.csv", MasterData::mapSymbol(), &tables);
    Load::AppendTo<MasterQuestEpisode>("quest_episode.csv", MasterData::questEpisode(), &tables);
    Load::AppendTo<MasterQuestSubEpisode>("quest_sub_episode.csv", MasterData::questEpisode(), &tables);
    Load::AppendTo<MasterQuestEventEpisode>("quest_event_episode.csv", MasterData::questEpisode(), &tables);
    Load::AppendTo<MasterQuest>("quest.csv", MasterData::quest(), &tables);
    Load::AppendTo<MasterQuest>("quest_sub.csv", MasterData::quest(), &tables);
    Load::AppendTo<MasterQuestEvent>("quest_event.csv", MasterData::quest(), &tables);
    for (const char* file : {"quest_group.csv", "quest_sub_group.csv", "quest_event_group.csv"})
        Load::AppendTo<MasterQuestGroup>(file, MasterData::questGroup(), &tables);
    Load::AppendTo<MasterQuestCondition>("quest_condition.csv", MasterData::questCondition(), &tables);
    Load::AppendTo<MasterQuestConditionGroup>("quest_condition_group.csv", MasterData::questConditionGroup(), &tables);
    Load::AddById("quest_event_period.csv", MasterData::questEventPeriod(), &tables);
}

void createMasterShopGem(MasterTables& tables) {
    Load::AppendTo<MasterShopGem>("shop_gem.csv", MasterData::shopGems(), &tables);
}
void createMasterProducts(MasterTables& tables) {
    Load::AppendTo<MasterShopProduct>("shop_apple_product.csv", MasterData::shopAppleProducts(), &tables);
    Load::AppendTo<MasterShopProduct>("shop_google_product.csv", MasterData::shopGoogleProducts(), &tables);
}
void createMasterProductContent(MasterTables& tables) {
    Load::AppendTo<MasterShopProductContent>("shop_product_content.csv", MasterData::shopProductContent(), &tables);
}
void createMasterVirtualMoney(MasterTables& tables) {
    Load::AppendTo<MasterVirtualMoney>("virtual_money.csv", MasterData::virtualMoney(), &tables);
    Load::AppendTo<MasterVirtualMoneyShopSale>("virtual_money_shop_sale.csv", MasterData::virtualMoneyShopSale(),
                                               &tables);
    Load::AppendTo<MasterVirtualMoneyShopPack>("virtual_money_shop_pack.csv", MasterData::virtualMoneyShopPack(),
                                               &tables);
}
void createMasterPurchaseAgeLimit(MasterTables& tables) {
    Load::AppendTo<MasterPurchaseAgeLimit>("purchase_age_limit.csv", MasterData::purchaseAgeLimit(), &tables);
}

void createMasterQuestReward(MasterTables& tables) {
    MasterData::questReward() = {};
    for (const char* file : {"quest_reward.csv", "quest_sub_reward.csv", "quest_event_reward.csv"})
        Load::AppendTo<MasterQuestReward>(file, MasterData::questReward(), &tables);
}

void createMasterItem(MasterTables& tables) {
    Load::AddTo("item.csv", MasterData::itemList(), [](const MasterItem& row) { return row.item_id(); }, &tables);
}
void createMasterMaterial(MasterTables& tables) {
    Load::AddTo("material.csv", MasterData::materialList(),
                [](const MasterMaterial& row) { return row.material_id(); }, &tables);
}

void createMasterGuestUser(MasterTables& tables) {
    MasterData::guestUser() = {};
    Load::AppendTo<MasterGuestUser>("guest_user.csv", MasterData::guestUser(), &tables);
}

void createMasterHelp(MasterTables& tables) { Load::AppendTo<MasterHelp>("help.csv", MasterData::help(), &tables); }
void createMasterHelpSub(MasterTables& tables) {
    Load::AppendTo<MasterHelpSub>("help_sub.csv", MasterData::helpSub(), &tables);
}
void createMasterSystemMessage(MasterTables& tables) {
    Load::AppendTo<MasterSystemMessage>("system_message.csv", MasterData::systemMessage(), &tables);
}
void createMasterEventTop(MasterTables& tables) {
    Load::AppendTo<MasterEventTop>("event_top.csv", MasterData::eventTop(), &tables);
}
void createMasterRewardCharacter(MasterTables& tables) {
    Load::AppendTo<MasterRewardCharacter>("reward_character.csv", MasterData::rewardCharacter(), &tables);
}
void createMasterPointReward(MasterTables& tables) {
    Load::AppendTo<MasterPointReward>("point_reward.csv", MasterData::pointReward(), &tables);
}
void createMasterPointRewardItem(MasterTables& tables) {
    Load::AppendTo<MasterPointRewardItem>("point_reward_item.csv", MasterData::pointRewardItem(), &tables);
}

void createMasterGameConstant(MasterTables& tables) {
    Load::AddTo("game_constant.csv", MasterData::gameConstant(),
                [](const MasterGameConstant& row) { return row.name(); }, &tables);
}

void createLayout(MasterTables& tables) {
    MasterData::layoutChara() = {};
    MasterData::layoutElementStone() = {};
    MasterData::layoutEquipment() = {};
    Load::AddById("layout_chara.csv", MasterData::layoutChara(), &tables);
    Load::AddById("layout_element_stone.csv", MasterData::layoutElementStone(), &tables);
    Load::AddById("layout_equipment.csv", MasterData::layoutEquipment(), &tables);
}

void createMasterExchange(MasterTables& tables) {
    Load::AppendTo<MasterExchange>("exchange.csv", MasterData::exchange(), &tables);
}

void createMasterCharacters(MasterTables& tables) {
    MasterData::charaList() = {};
    Load::AddById("chara.csv", MasterData::charaList(), &tables);
}

void createMasterCharaAwakeningItem(MasterTables& tables) {
    MasterData::charaAwakeningItem() = {};
    Load::AppendTo<MasterCharaAwakeningItem>("chara_awakening_item.csv", MasterData::charaAwakeningItem(), &tables);
}

void createMasterCharaActiveSkillGrowth(MasterTables& tables) {
    MasterData::charaActiveSkillGrowth() = {};
    Load::AppendTo<MasterCharaActiveSkillGrowth>("chara_active_skill_growth.csv",
                                                 MasterData::charaActiveSkillGrowth(), &tables);
}

void createMasterCharaSkillActive(MasterTables& tables) {
    Load::AddById("chara_skill_active.csv", MasterData::charaSkillActive(), &tables);
}

void createMasterEquipment(MasterTables& tables) {
    MasterData::equipmentList() = {};
    Load::AddById("equipment.csv", MasterData::equipmentList(), &tables);
    SetEquipmentGroupTable(&MasterEquipmentGroupTable::Instance());
}

void createMasterBossAction(MasterTables& tables) {
    MasterData::battleBossAction() = {};
    Load::ForEachRow("boss_action.csv", [](const TableCsvReader& reader, int32_t) {
        // A line without an action set is left out before any other cell is read.
        if (reader.GetString("ai_label").empty()) return;
        MasterData::battleBossAction().push_back(MasterBossAction::FromRow(reader));
    }, &tables);
}
void createMasterBossParts(MasterTables& tables) {
    MasterData::battleBossParts() = {};
    Load::AppendTo<MasterBossParts>("boss_parts.csv", MasterData::battleBossParts(), &tables);
}
void createMasterBossName(MasterTables& tables) {
    MasterData::battleBossName() = {};
    Load::AppendTo<MasterBossName>("boss_name.csv", MasterData::battleBossName(), &tables);
}
void createMasterBossOriginalSkillActive(MasterTables& tables) {
    Load::AddById("boss_original_skill_active.csv", MasterData::bossOriginalSkillActive(), &tables);
}
void createMasterBossSkillActive(MasterTables& tables) {
    Load::AddById("boss_skill_active.csv", MasterData::bossSkillActive(), &tables);
}

void createMasterArchiveScenario(MasterTables& tables) {
    Load::AppendTo<MasterArchiveScenario>("archive_scenario.csv", MasterData::archiveScenario(), &tables);
}
void createMasterBattlePoint(MasterTables& tables) {
    Load::AppendTo<MasterBattlePoint>("battle_point.csv", MasterData::battlePoint(), &tables);
}
void createMasterBannerLink(MasterTables& tables) {
    Load::AppendTo<MasterBannerLink>("banner.csv", MasterData::bannerLink(), &tables);
}
void createMasterAppealIcon(MasterTables& tables) {
    MasterData::appealIcon() = {};
    Load::AppendTo<MasterAppealIcon>("appeal_icon.csv", MasterData::appealIcon(), &tables);
}

void createMasterElementStone(MasterTables& tables) {
    Load::AddById("element_stone.csv", MasterData::elementStoneList(), &tables);
}
void createMasterElementStoneAwakeningItem(MasterTables& tables) {
    MasterData::elementStoneAwakeningItem() = {};
    Load::AppendTo<MasterElementStoneAwakeningItem>("element_stone_awakening_item.csv",
                                                    MasterData::elementStoneAwakeningItem(), &tables);
}
void createMasterElementSkillActive(MasterTables& tables) {
    Load::AddById("element_skill_active.csv", MasterData::elementSkillActive(), &tables);
}
void createMasterElementSkillPassive(MasterTables& tables) {
    Load::AddById("element_skill_passive.csv", MasterData::elementSkillPassive(), &tables);
}

void createMasterFormation(MasterTables& tables) {
    Load::AddById("formation_pattern.csv", MasterData::formationPatternList(), &tables);
}
void createMasterOriginalSkillActive(MasterTables& tables) {
    Load::AddById("original_skill_active.csv", MasterData::originalSkillActive(), &tables);
}
void createMasterOriginalSkillPassive(MasterTables& tables) {
    Load::AddById("original_skill_passive.csv", MasterData::originalSkillPassive(), &tables);
}
void createMasterEquipmentSkillPassive(MasterTables& tables) {
    Load::AddById("equipment_skill_passive.csv", MasterData::equipmentSkillPassive(), &tables);
}

void createSaveGuestUser(MasterTables&) { SeamRegistration<MasterDerivedState>::Get().CreateSaveGuestUser(); }
void createSaveQuest(MasterTables&) { SeamRegistration<MasterDerivedState>::Get().CreateSaveQuest(); }

// The steps of the full load in their fixed order, after the clear, each with the tables it reads,
// which are extracted ahead. A later step may read what an earlier one filled: the guest users need
// guest_user.csv, the quest tree every quest table.
struct LoadStep {
    void (*run)(MasterTables&);
    std::vector<const char*> tables;
};
const std::array<LoadStep, 45>& LoadSteps() {
    static const std::array<LoadStep, 45> steps{{
        {createMasterRank, {"rank.csv"}},
        {createMasterCharacters, {"chara.csv"}},
        {createMasterElementStone, {"element_stone.csv"}},
        {createMasterEquipment, {"equipment.csv"}},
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
        {createSaveGuestUser, {}},
        {createSaveQuest, {}},
        {createMasterAppealIcon, {"appeal_icon.csv"}},
    }};
    return steps;
}

}  // namespace

engine::Result<void> MasterData::ReadMasterData(std::size_t threads) {
    ClearMasterData();
    std::vector<std::string> files;
    for (const LoadStep& step : LoadSteps()) files.insert(files.end(), step.tables.begin(), step.tables.end());
    MasterTables tables(files, threads > 0 ? threads : engine::TaskPool::AvailableCores());
    try {
        for (const LoadStep& step : LoadSteps())
            step.run(tables);
    } catch (const std::exception& error) {
        // The load reports to its caller, the login, which shows the error; tables keep what they read.
        return engine::Fail(error.what());
    }
    return {};
}

void MasterData::createMasterQuestEpisodeReward() {
    questEpisodeReward() = {};
    Load::AppendTo<MasterQuestEpisodeReward>("quest_episode_reward.csv", questEpisodeReward());
}
