// The full master-data load: its steps in their fixed order and the readers of each step.

#include "content/MasterData.h"

#include "content/MasterDerivedState.h"
#include "content/MasterEventTop.h"
#include "content/MasterExchange.h"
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
#include "content/MasterPointReward.h"
#include "content/MasterPointRewardItem.h"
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
#include "content/MasterSystemMessage.h"
#include "content/MasterTableLoad.h"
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

void createSaveGuestUser() { SeamRegistration<MasterDerivedState>::Get().CreateSaveGuestUser(); }
void createSaveQuest() { SeamRegistration<MasterDerivedState>::Get().CreateSaveQuest(); }

// The steps of the full load in their fixed order, after the clear. A later step may read what an
// earlier one filled: the guest users need guest_user.csv, the quest tree every quest table. The steps
// without a reader (characters, stones, equipment, skills, bosses, shop, formations, banners, battle
// points, appeal icons, archive scenarios) read nothing yet.
using LoadStep = void (*)();
constexpr std::array<LoadStep, 45> LoadSteps{
    createMasterRank,
    nullptr,  // createMasterCharacters
    nullptr,  // createMasterElementStone
    nullptr,  // createMasterEquipment
    nullptr,  // createMasterFormation
    createMasterQuest,
    nullptr,  // createMasterBossAction
    nullptr,  // createMasterBossParts
    nullptr,  // createMasterBossName
    nullptr,  // createMasterShopGem
    nullptr,  // createMasterProducts
    nullptr,  // createMasterProductContent
    nullptr,  // createMasterVirtualMoney
    nullptr,  // createMasterPurchaseAgeLimit
    createMasterItem,
    createMasterMaterial,
    createMasterQuestReward,
    createMasterGuestUser,
    nullptr,  // createMasterCharaAwakeningItem
    nullptr,  // createMasterElementStoneAwakeningItem
    nullptr,  // createMasterCharaActiveSkillGrowth
    nullptr,  // createMasterBossOriginalSkillActive
    nullptr,  // createMasterOriginalSkillActive
    nullptr,  // createMasterOriginalSkillPassive
    nullptr,  // createMasterBossSkillActive
    nullptr,  // createMasterCharaSkillActive
    nullptr,  // createMasterElementSkillActive
    nullptr,  // createMasterElementSkillPassive
    nullptr,  // createMasterEquipmentSkillPassive
    nullptr,  // createMasterArchiveScenario
    createMasterHelp,
    createMasterHelpSub,
    createMasterSystemMessage,
    createMasterEventTop,
    createMasterRewardCharacter,
    createMasterPointReward,
    createMasterPointRewardItem,
    nullptr,  // createMasterBattlePoint
    createMasterGameConstant,
    createLayout,
    createMasterExchange,
    nullptr,  // createMasterBannerLink
    createSaveGuestUser,
    createSaveQuest,
    nullptr,  // createMasterAppealIcon
};

}  // namespace

engine::Result<void> MasterData::ReadMasterData() {
    ClearMasterData();
    try {
        for (const LoadStep step : LoadSteps)
            if (step) step();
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
