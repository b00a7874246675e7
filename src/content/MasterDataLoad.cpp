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
#include "content/MasterVirtualMoney.h"
#include "content/MasterVirtualMoneyShopPack.h"
#include "content/MasterVirtualMoneyShopSale.h"
#include "content/TableCsvReader.h"
#include "state/EquipmentGroupTable.h"
#include "state/SeamRegistration.h"

#include <array>
#include <exception>

namespace {

using Load = MasterTableLoad;

void createMasterRank() {
    MasterData::rank() = {};
    Load::AddById("rank.csv", MasterData::rank());
    SetRankTable(&MasterRankTable::Instance());
}

void createMasterQuest() {
    MasterData::masterQuestRecommended() = {};
    Load::AddTo("quest_recommended.csv", MasterData::masterQuestRecommended(),
                [](const MasterQuestRecommended& row) { return row.quest_id(); });
    Load::AppendTo<MasterMapSymbol>("map_symbol.csv", MasterData::mapSymbol());
    Load::AppendTo<MasterQuestEpisode>("quest_episode.csv", MasterData::questEpisode());
    Load::AppendTo<MasterQuestSubEpisode>("quest_sub_episode.csv", MasterData::questEpisode());
    Load::AppendTo<MasterQuestEventEpisode>("quest_event_episode.csv", MasterData::questEpisode());
    Load::AppendTo<MasterQuest>("quest.csv", MasterData::quest());
    Load::AppendTo<MasterQuest>("quest_sub.csv", MasterData::quest());
    Load::AppendTo<MasterQuestEvent>("quest_event.csv", MasterData::quest());
    for (const char* file : {"quest_group.csv", "quest_sub_group.csv", "quest_event_group.csv"})
        Load::AppendTo<MasterQuestGroup>(file, MasterData::questGroup());
    Load::AppendTo<MasterQuestCondition>("quest_condition.csv", MasterData::questCondition());
    Load::AppendTo<MasterQuestConditionGroup>("quest_condition_group.csv", MasterData::questConditionGroup());
    Load::AddById("quest_event_period.csv", MasterData::questEventPeriod());
}

void createMasterShopGem() { Load::AppendTo<MasterShopGem>("shop_gem.csv", MasterData::shopGems()); }
void createMasterProducts() {
    Load::AppendTo<MasterShopProduct>("shop_apple_product.csv", MasterData::shopAppleProducts());
    Load::AppendTo<MasterShopProduct>("shop_google_product.csv", MasterData::shopGoogleProducts());
}
void createMasterProductContent() {
    Load::AppendTo<MasterShopProductContent>("shop_product_content.csv", MasterData::shopProductContent());
}
void createMasterVirtualMoney() {
    Load::AppendTo<MasterVirtualMoney>("virtual_money.csv", MasterData::virtualMoney());
    Load::AppendTo<MasterVirtualMoneyShopSale>("virtual_money_shop_sale.csv", MasterData::virtualMoneyShopSale());
    Load::AppendTo<MasterVirtualMoneyShopPack>("virtual_money_shop_pack.csv", MasterData::virtualMoneyShopPack());
}
void createMasterPurchaseAgeLimit() {
    Load::AppendTo<MasterPurchaseAgeLimit>("purchase_age_limit.csv", MasterData::purchaseAgeLimit());
}

void createMasterQuestReward() {
    MasterData::questReward() = {};
    for (const char* file : {"quest_reward.csv", "quest_sub_reward.csv", "quest_event_reward.csv"})
        Load::AppendTo<MasterQuestReward>(file, MasterData::questReward());
}

void createMasterItem() {
    Load::AddTo("item.csv", MasterData::itemList(), [](const MasterItem& row) { return row.item_id(); });
}
void createMasterMaterial() {
    Load::AddTo("material.csv", MasterData::materialList(), [](const MasterMaterial& row) { return row.material_id(); });
}

void createMasterGuestUser() {
    MasterData::guestUser() = {};
    Load::AppendTo<MasterGuestUser>("guest_user.csv", MasterData::guestUser());
}

void createMasterHelp() { Load::AppendTo<MasterHelp>("help.csv", MasterData::help()); }
void createMasterHelpSub() { Load::AppendTo<MasterHelpSub>("help_sub.csv", MasterData::helpSub()); }
void createMasterSystemMessage() {
    Load::AppendTo<MasterSystemMessage>("system_message.csv", MasterData::systemMessage());
}
void createMasterEventTop() { Load::AppendTo<MasterEventTop>("event_top.csv", MasterData::eventTop()); }
void createMasterRewardCharacter() {
    Load::AppendTo<MasterRewardCharacter>("reward_character.csv", MasterData::rewardCharacter());
}
void createMasterPointReward() { Load::AppendTo<MasterPointReward>("point_reward.csv", MasterData::pointReward()); }
void createMasterPointRewardItem() {
    Load::AppendTo<MasterPointRewardItem>("point_reward_item.csv", MasterData::pointRewardItem());
}

void createMasterGameConstant() {
    Load::AddTo("game_constant.csv", MasterData::gameConstant(), [](const MasterGameConstant& row) { return row.name(); });
}

void createLayout() {
    MasterData::layoutChara() = {};
    MasterData::layoutElementStone() = {};
    MasterData::layoutEquipment() = {};
    Load::AddById("layout_chara.csv", MasterData::layoutChara());
    Load::AddById("layout_element_stone.csv", MasterData::layoutElementStone());
    Load::AddById("layout_equipment.csv", MasterData::layoutEquipment());
}

void createMasterExchange() { Load::AppendTo<MasterExchange>("exchange.csv", MasterData::exchange()); }

void createMasterCharacters() {
    MasterData::charaList() = {};
    Load::AddById("chara.csv", MasterData::charaList());
}

void createMasterCharaAwakeningItem() {
    MasterData::charaAwakeningItem() = {};
    Load::AppendTo<MasterCharaAwakeningItem>("chara_awakening_item.csv", MasterData::charaAwakeningItem());
}

void createMasterCharaActiveSkillGrowth() {
    MasterData::charaActiveSkillGrowth() = {};
    Load::AppendTo<MasterCharaActiveSkillGrowth>("chara_active_skill_growth.csv",
                                                 MasterData::charaActiveSkillGrowth());
}

void createMasterCharaSkillActive() { Load::AddById("chara_skill_active.csv", MasterData::charaSkillActive()); }

void createMasterEquipment() {
    MasterData::equipmentList() = {};
    Load::AddById("equipment.csv", MasterData::equipmentList());
    SetEquipmentGroupTable(&MasterEquipmentGroupTable::Instance());
}

void createMasterBossAction() {
    MasterData::battleBossAction() = {};
    Load::ForEachRow("boss_action.csv", [](const TableCsvReader& reader, int32_t) {
        // A line without an action set is left out before any other cell is read.
        if (reader.GetString("ai_label").empty()) return;
        MasterData::battleBossAction().push_back(MasterBossAction::FromRow(reader));
    });
}
void createMasterBossParts() {
    MasterData::battleBossParts() = {};
    Load::AppendTo<MasterBossParts>("boss_parts.csv", MasterData::battleBossParts());
}
void createMasterBossName() {
    MasterData::battleBossName() = {};
    Load::AppendTo<MasterBossName>("boss_name.csv", MasterData::battleBossName());
}
void createMasterBossOriginalSkillActive() {
    Load::AddById("boss_original_skill_active.csv", MasterData::bossOriginalSkillActive());
}
void createMasterBossSkillActive() { Load::AddById("boss_skill_active.csv", MasterData::bossSkillActive()); }

void createMasterArchiveScenario() {
    Load::AppendTo<MasterArchiveScenario>("archive_scenario.csv", MasterData::archiveScenario());
}
void createMasterBattlePoint() { Load::AppendTo<MasterBattlePoint>("battle_point.csv", MasterData::battlePoint()); }
void createMasterBannerLink() { Load::AppendTo<MasterBannerLink>("banner.csv", MasterData::bannerLink()); }
void createMasterAppealIcon() {
    MasterData::appealIcon() = {};
    Load::AppendTo<MasterAppealIcon>("appeal_icon.csv", MasterData::appealIcon());
}

void createMasterElementStone() { Load::AddById("element_stone.csv", MasterData::elementStoneList()); }
void createMasterElementStoneAwakeningItem() {
    MasterData::elementStoneAwakeningItem() = {};
    Load::AppendTo<MasterElementStoneAwakeningItem>("element_stone_awakening_item.csv",
                                                    MasterData::elementStoneAwakeningItem());
}
void createMasterElementSkillActive() { Load::AddById("element_skill_active.csv", MasterData::elementSkillActive()); }
void createMasterElementSkillPassive() {
    Load::AddById("element_skill_passive.csv", MasterData::elementSkillPassive());
}

void createMasterFormation() { Load::AddById("formation_pattern.csv", MasterData::formationPatternList()); }
void createMasterOriginalSkillActive() {
    Load::AddById("original_skill_active.csv", MasterData::originalSkillActive());
}
void createMasterOriginalSkillPassive() {
    Load::AddById("original_skill_passive.csv", MasterData::originalSkillPassive());
}
void createMasterEquipmentSkillPassive() {
    Load::AddById("equipment_skill_passive.csv", MasterData::equipmentSkillPassive());
}

void createSaveGuestUser() { SeamRegistration<MasterDerivedState>::Get().CreateSaveGuestUser(); }
void createSaveQuest() { SeamRegistration<MasterDerivedState>::Get().CreateSaveQuest(); }

// The steps of the full load in their fixed order, after the clear. A later step may read what an
// earlier one filled: the guest users need guest_user.csv, the quest tree every quest table.
using LoadStep = void (*)();
constexpr std::array<LoadStep, 45> LoadSteps{
    createMasterRank,
    createMasterCharacters,
    createMasterElementStone,
    createMasterEquipment,
    createMasterFormation,
    createMasterQuest,
    createMasterBossAction,
    createMasterBossParts,
    createMasterBossName,
    createMasterShopGem,
    createMasterProducts,
    createMasterProductContent,
    createMasterVirtualMoney,
    createMasterPurchaseAgeLimit,
    createMasterItem,
    createMasterMaterial,
    createMasterQuestReward,
    createMasterGuestUser,
    createMasterCharaAwakeningItem,
    createMasterElementStoneAwakeningItem,
    createMasterCharaActiveSkillGrowth,
    createMasterBossOriginalSkillActive,
    createMasterOriginalSkillActive,
    createMasterOriginalSkillPassive,
    createMasterBossSkillActive,
    createMasterCharaSkillActive,
    createMasterElementSkillActive,
    createMasterElementSkillPassive,
    createMasterEquipmentSkillPassive,
    createMasterArchiveScenario,
    createMasterHelp,
    createMasterHelpSub,
    createMasterSystemMessage,
    createMasterEventTop,
    createMasterRewardCharacter,
    createMasterPointReward,
    createMasterPointRewardItem,
    createMasterBattlePoint,
    createMasterGameConstant,
    createLayout,
    createMasterExchange,
    createMasterBannerLink,
    createSaveGuestUser,
    createSaveQuest,
    createMasterAppealIcon,
};

}  // namespace

engine::Result<void> MasterData::ReadMasterData() {
    ClearMasterData();
    try {
        for (const LoadStep step : LoadSteps)
            step();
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
