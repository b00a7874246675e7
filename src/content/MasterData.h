#pragma once
// Every master table, rebuilt from the downloaded archives at each login and read by every screen.

#include "content/MasterMetadata.h"
#include "content/MasterResource.h"
#include "engine/Result.h"
#include "ui/extensions/Attribute.h"

#include <tsl/ordered_map.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MasterAppealIcon;
class MasterArchiveScenario;
class MasterBannerLink;
class MasterBattlePoint;
class MasterBossAction;
class MasterBossName;
class MasterBossOriginalSkillActive;
class MasterBossParts;
class MasterBossSkillActive;
class MasterChara;
class MasterCharaActiveSkillGrowth;
class MasterCharaAwakeningItem;
class MasterCharaSkillActive;
class MasterElementSkillActive;
class MasterElementSkillPassive;
class MasterElementStone;
class MasterElementStoneAwakeningItem;
class MasterEquipment;
class MasterEquipmentSkillPassive;
class MasterEventTop;
class MasterExchange;
class MasterFormationPattern;
class MasterGameConstant;
class MasterGuestUser;
class MasterHelp;
class MasterHelpSub;
class MasterItem;
class MasterLayoutChara;
class MasterLayoutElementStone;
class MasterLayoutEquipment;
class MasterMapSymbol;
class MasterMaterial;
class MasterOriginalSkillActive;
class MasterOriginalSkillPassive;
class MasterPointReward;
class MasterPointRewardItem;
class MasterPurchaseAgeLimit;
class MasterQuest;
class MasterQuestCondition;
class MasterQuestConditionGroup;
class MasterQuestEpisode;
class MasterQuestEpisodeReward;
class MasterQuestEventPeriod;
class MasterQuestGroup;
class MasterQuestRecommended;
class MasterQuestReward;
class MasterRank;
class MasterRewardCharacter;
class MasterShopGem;
class MasterShopProduct;
class MasterShopProductContent;
class MasterSystemMessage;
class MasterVirtualMoney;
class MasterVirtualMoneyShopPack;
class MasterVirtualMoneyShopSale;

/// Static store, main thread only. Rows are shared and never change; a load puts new rows into the
/// collections, so a row taken before it keeps its values. Lists keep file order (several files of one
/// list one after the other); maps enumerate in row order and refuse a second row with a key.
class MasterData {
public:
    template <typename T>
    using List = std::vector<std::shared_ptr<const T>>;
    template <typename Key, typename T>
    using Map = tsl::ordered_map<Key, std::shared_ptr<const T>>;

    /// The master list of the last "master/list" answer, in the server's order.
    static std::vector<MasterMetadata>& metadataList();
    static std::vector<MasterResource>& resourceList();
    static List<MasterAppealIcon>& appealIcon();
    static Map<int32_t, MasterChara>& charaList();
    static Map<int32_t, MasterElementStone>& elementStoneList();
    static Map<int32_t, MasterEquipment>& equipmentList();
    static Map<int32_t, MasterFormationPattern>& formationPatternList();
    static List<MasterBossAction>& battleBossAction();
    static List<MasterBossParts>& battleBossParts();
    static List<MasterBossName>& battleBossName();
    static Map<int32_t, MasterItem>& itemList();
    static Map<int32_t, MasterMaterial>& materialList();
    static Map<int32_t, MasterRank>& rank();
    static List<MasterGuestUser>& guestUser();
    /// Keyed by quest_id.
    static Map<int32_t, MasterQuestRecommended>& masterQuestRecommended();
    static List<MasterCharaAwakeningItem>& charaAwakeningItem();
    static List<MasterElementStoneAwakeningItem>& elementStoneAwakeningItem();
    static List<MasterCharaActiveSkillGrowth>& charaActiveSkillGrowth();
    static List<MasterShopGem>& shopGems();
    static List<MasterShopProduct>& shopAppleProducts();
    static List<MasterShopProduct>& shopGoogleProducts();
    static List<MasterShopProductContent>& shopProductContent();
    static List<MasterVirtualMoney>& virtualMoney();
    static List<MasterVirtualMoneyShopSale>& virtualMoneyShopSale();
    static List<MasterVirtualMoneyShopPack>& virtualMoneyShopPack();
    static List<MasterPurchaseAgeLimit>& purchaseAgeLimit();
    static List<MasterMapSymbol>& mapSymbol();
    /// Main, then character, then event episodes.
    static List<MasterQuestEpisode>& questEpisode();
    /// Main, then character, then event quests.
    static List<MasterQuest>& quest();
    static List<MasterQuestGroup>& questGroup();
    static List<MasterQuestCondition>& questCondition();
    static List<MasterQuestConditionGroup>& questConditionGroup();
    static List<MasterQuestReward>& questReward();
    /// Empty after a login load, which does not read its table.
    static List<MasterQuestEpisodeReward>& questEpisodeReward();
    static Map<int32_t, MasterQuestEventPeriod>& questEventPeriod();
    static Map<int32_t, MasterBossOriginalSkillActive>& bossOriginalSkillActive();
    static Map<int32_t, MasterOriginalSkillActive>& originalSkillActive();
    static Map<int32_t, MasterOriginalSkillPassive>& originalSkillPassive();
    static Map<int32_t, MasterBossSkillActive>& bossSkillActive();
    static Map<int32_t, MasterCharaSkillActive>& charaSkillActive();
    static Map<int32_t, MasterElementSkillActive>& elementSkillActive();
    static Map<int32_t, MasterElementSkillPassive>& elementSkillPassive();
    static Map<int32_t, MasterEquipmentSkillPassive>& equipmentSkillPassive();
    static List<MasterArchiveScenario>& archiveScenario();
    static List<MasterHelp>& help();
    static List<MasterHelpSub>& helpSub();
    static List<MasterSystemMessage>& systemMessage();
    static List<MasterEventTop>& eventTop();
    static List<MasterRewardCharacter>& rewardCharacter();
    static List<MasterPointReward>& pointReward();
    static List<MasterPointRewardItem>& pointRewardItem();
    static List<MasterBattlePoint>& battlePoint();
    static Map<int32_t, MasterLayoutChara>& layoutChara();
    static Map<int32_t, MasterLayoutElementStone>& layoutElementStone();
    static Map<int32_t, MasterLayoutEquipment>& layoutEquipment();
    static List<MasterExchange>& exchange();
    static Map<std::string, MasterGameConstant>& gameConstant();
    static List<MasterBannerLink>& bannerLink();

    /// Clears and reads every table in the fixed order, then rebuilds the guest users and the quest
    /// tree of SaveData. The first bad archive, cell, date or repeated key ends the load with its
    /// message: the tables before it keep their rows, the one being read the rows read so far. The
    /// archives are extracted ahead on `threads` threads, this one included; 0: one per core the
    /// process may use.
    static engine::Result<void> ReadMasterData(std::size_t threads = 0);
    /// Empties every collection but metadataList, resourceList, appealIcon, battleBossParts,
    /// battleBossName, masterQuestRecommended and the three layout maps, and the five SaveData maps
    /// that a load rebuilds.
    static void ClearMasterData();
    /// Replaces resourceList by the rows of "resource.csv", in file order.
    static engine::Result<void> ReadResourceMetadata();
    /// The lowercase hex of the content hashes of the 16 tables the server checks before a battle:
    /// 1024 characters. Reads again the archives not checked against their rows in this run.
    static engine::Result<std::string> CalcImportantMasterHash();
    /// The recommended attribute of the group's first quest; Wind when that quest has no recommended
    /// row or the group has no quest.
    static Attribute GetQuestGroupAttr(const MasterQuestGroup& group);

    /// Two quests are equal when their quest_group_id values are: a set keyed with it holds one
    /// quest per quest group (std::unordered_set<std::shared_ptr<const MasterQuest>, QuestComparer,
    /// QuestComparer>). A null quest equals only a null one.
    struct QuestComparer {
        bool operator()(const MasterQuest& x, const MasterQuest& y) const;
        std::size_t operator()(const MasterQuest& quest) const;
        bool operator()(const std::shared_ptr<const MasterQuest>& x, const std::shared_ptr<const MasterQuest>& y) const;
        std::size_t operator()(const std::shared_ptr<const MasterQuest>& quest) const;
    };

    /// Reads "quest_episode_reward.csv" into a new questEpisodeReward; the login load never calls it.
    /// Throws std::runtime_error as the load steps do.
    static void createMasterQuestEpisodeReward();

    /// Tests only: every collection empty, the kept ones included.
    static void Reset();
};
