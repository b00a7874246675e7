/*
 * Keeps all the rows of a load together in one object, so that a load can be filled out of sight
 * and then moved into the shared store by a single assignment. The readers get the store as a
 * parameter, which lets the same steps serve the direct load and the read-ahead. Lists take rows
 * in the order they are read, and maps hold them by key.
 */
#pragma once
// Every collection of the master data: the static store's, or a private one that a load on another
// thread builds and the main thread swaps in.

#include "content/MasterData.h"

struct MasterDataStore {
    /// The store MasterData's getters give. Main thread only.
    static MasterDataStore& Shared();

    // No load step fills this list or the next. MasterDataReadAhead::Take moves both from the
    // shared store into the private one before the assignment, which would otherwise lose them. A
    // new member that the steps do not fill needs the same care there.
    std::vector<MasterMetadata> metadataList;
    std::vector<MasterResource> resourceList;
    MasterData::List<MasterAppealIcon> appealIcon;
    MasterData::Map<int32_t, MasterChara> charaList;
    MasterData::Map<int32_t, MasterElementStone> elementStoneList;
    MasterData::Map<int32_t, MasterEquipment> equipmentList;
    MasterData::Map<int32_t, MasterFormationPattern> formationPatternList;
    MasterData::List<MasterBossAction> battleBossAction;
    MasterData::List<MasterBossParts> battleBossParts;
    MasterData::List<MasterBossName> battleBossName;
    MasterData::Map<int32_t, MasterItem> itemList;
    MasterData::Map<int32_t, MasterMaterial> materialList;
    MasterData::Map<int32_t, MasterRank> rank;
    MasterData::List<MasterGuestUser> guestUser;
    // Keyed by quest_id.
    MasterData::Map<int32_t, MasterQuestRecommended> masterQuestRecommended;
    MasterData::List<MasterCharaAwakeningItem> charaAwakeningItem;
    MasterData::List<MasterElementStoneAwakeningItem> elementStoneAwakeningItem;
    MasterData::List<MasterCharaActiveSkillGrowth> charaActiveSkillGrowth;
    MasterData::List<MasterShopGem> shopGems;
    MasterData::List<MasterShopProduct> shopAppleProducts;
    MasterData::List<MasterShopProduct> shopGoogleProducts;
    MasterData::List<MasterShopProductContent> shopProductContent;
    MasterData::List<MasterVirtualMoney> virtualMoney;
    MasterData::List<MasterVirtualMoneyShopSale> virtualMoneyShopSale;
    MasterData::List<MasterVirtualMoneyShopPack> virtualMoneyShopPack;
    MasterData::List<MasterPurchaseAgeLimit> purchaseAgeLimit;
    MasterData::List<MasterMapSymbol> mapSymbol;
    // Holds the ordinary, sub and event episodes, in that order.
    MasterData::List<MasterQuestEpisode> questEpisode;
    // Filled from three files as well: ordinary, sub and event quests.
    MasterData::List<MasterQuest> quest;
    MasterData::List<MasterQuestGroup> questGroup;
    MasterData::List<MasterQuestCondition> questCondition;
    MasterData::List<MasterQuestConditionGroup> questConditionGroup;
    MasterData::List<MasterQuestReward> questReward;
    // Stays empty after a full load or a read-ahead, until
    // MasterData::createMasterQuestEpisodeReward fills it.
    MasterData::List<MasterQuestEpisodeReward> questEpisodeReward;
    MasterData::Map<int32_t, MasterQuestEventPeriod> questEventPeriod;
    MasterData::Map<int32_t, MasterBossOriginalSkillActive> bossOriginalSkillActive;
    MasterData::Map<int32_t, MasterOriginalSkillActive> originalSkillActive;
    MasterData::Map<int32_t, MasterOriginalSkillPassive> originalSkillPassive;
    MasterData::Map<int32_t, MasterBossSkillActive> bossSkillActive;
    MasterData::Map<int32_t, MasterCharaSkillActive> charaSkillActive;
    MasterData::Map<int32_t, MasterElementSkillActive> elementSkillActive;
    MasterData::Map<int32_t, MasterElementSkillPassive> elementSkillPassive;
    MasterData::Map<int32_t, MasterEquipmentSkillPassive> equipmentSkillPassive;
    MasterData::List<MasterArchiveScenario> archiveScenario;
    MasterData::List<MasterHelp> help;
    MasterData::List<MasterHelpSub> helpSub;
    MasterData::List<MasterSystemMessage> systemMessage;
    MasterData::List<MasterEventTop> eventTop;
    MasterData::List<MasterRewardCharacter> rewardCharacter;
    MasterData::List<MasterPointReward> pointReward;
    MasterData::List<MasterPointRewardItem> pointRewardItem;
    MasterData::List<MasterBattlePoint> battlePoint;
    MasterData::Map<int32_t, MasterLayoutChara> layoutChara;
    MasterData::Map<int32_t, MasterLayoutElementStone> layoutElementStone;
    MasterData::Map<int32_t, MasterLayoutEquipment> layoutEquipment;
    MasterData::List<MasterExchange> exchange;
    // Keyed by the constant's name; the other maps use an int32_t.
    MasterData::Map<std::string, MasterGameConstant> gameConstant;
    MasterData::List<MasterBannerLink> bannerLink;
};
