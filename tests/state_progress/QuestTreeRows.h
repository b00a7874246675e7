/*
 * Lets a test describe just the episodes, groups and quests it needs by adding rows to the shared
 * MasterData tables. SaveQuestTree::Build then turns the rows into linked nodes in SaveData, where
 * QuestNode, GroupNode and EpisodeNode find them by master id. The order is therefore fixed: rows
 * first, Build next, lookups and changes to the nodes last. QuestTreeTest empties both stores
 * around each test and registers the fake clock and possessions, whose values a test may still
 * change after Build because the rules ask for them when called.
 */
#pragma once
// Quest master rows put straight into MasterData, a tree built from them, and fakes for the clock and
// the possessions the rules read.

#include "content/MasterData.h"
#include "content/MasterMapSymbol.h"
#include "content/MasterQuestCondition.h"
#include "content/MasterQuestEvent.h"
#include "content/MasterQuestEventEpisode.h"
#include "content/MasterQuestEventPeriod.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestSubEpisode.h"
#include "content/MasterRewardCharacter.h"
#include "state/SaveData.h"
#include "state/progress/QuestProgressClock.h"
#include "state/progress/QuestProgressPossessions.h"
#include "state/progress/SaveMapSymbol.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/progress/SaveQuestTree.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quest_rows {

inline void Quest(int32_t id, int32_t groupId, Difficulty difficulty = Difficulty::Normal, int32_t guestGroup = 0) {
    MasterData::quest().push_back(std::make_shared<MasterQuest>(id, groupId, difficulty, 0, 0, 0, 0, 0, guestGroup));
}
inline void EventQuest(int32_t id, int32_t groupId, int32_t unlockItemId, int32_t unlockItemNum = 1) {
    MasterData::quest().push_back(std::make_shared<MasterQuestEvent>(id, groupId, Difficulty::Normal, 0, 0, 0, 0, 0, 0,
                                                                     unlockItemId, unlockItemNum, 0));
}
// Route 0 is the main route of the episode and higher numbers are side routes. An episodeId of 0
// is used for a group that stands alone.
inline void Group(int32_t id, int32_t episodeId, int32_t routeNo, RouteUnlockType unlock = RouteUnlockType::None) {
    MasterData::questGroup().push_back(std::make_shared<MasterQuestGroup>(id, episodeId, routeNo, "", 1, 1, unlock));
}
inline void Episode(int32_t id, int32_t section, int32_t chapter, int32_t symbol = 1, int32_t conditionGroup = 0) {
    MasterData::questEpisode().push_back(
        std::make_shared<MasterQuestEpisode>(id, section, chapter, symbol, conditionGroup, "", 0));
}
// The character id is passed twice, once in the place where a main episode has its section and
// once as the character the episode belongs to.
inline void CharaEpisode(int32_t id, int32_t charaId, int32_t chapter, int32_t unlockEpisode = 0, int32_t unlockLevel = 0) {
    MasterData::questEpisode().push_back(std::make_shared<MasterQuestSubEpisode>(
        id, charaId, chapter, 1, 0, "", 0, charaId, unlockEpisode, unlockLevel));
}
// The period id takes the place of the section. A periodId of 0 means no period, and a limit of 0
// means no clear limit.
inline void EventEpisode(int32_t id, int32_t periodId, int32_t chapter, int32_t limit = 0, int32_t unlockEpisode = 0) {
    MasterData::questEpisode().push_back(std::make_shared<MasterQuestEventEpisode>(
        id, periodId, chapter, 1, 0, "", 0, 0, unlockEpisode, limit, 0));
}
inline void Symbol(int32_t id) { MasterData::mapSymbol().push_back(std::make_shared<MasterMapSymbol>(id, "", 0, 0)); }
inline void Condition(int32_t conditionGroup, int32_t type, int32_t value) {
    // Numbering by table size keeps the ids unique, since rows are only ever appended here: the
    // first condition gets 1, the second 2.
    const auto id = static_cast<int32_t>(MasterData::questCondition().size()) + 1;
    MasterData::questCondition().push_back(std::make_shared<MasterQuestCondition>(id, conditionGroup, type, value));
}
inline void Period(int32_t id, const std::string& startAt, const std::string& endAt) {
    // The start and the end each fill two fields of the row, so the two ranges of a period are the
    // same in these tests. A second call with the same id changes nothing, because emplace keeps
    // the entry that is there.
    MasterData::questEventPeriod().emplace(
        id, std::make_shared<MasterQuestEventPeriod>(id, "", QuestEventType::ScenarioEvent, 0, startAt, startAt, endAt,
                                                     endAt, 0));
}
inline void RewardCharacter(int32_t periodId, int32_t charaId) {
    MasterData::rewardCharacter().push_back(std::make_shared<MasterRewardCharacter>(1, periodId, charaId, 0, 0, ""));
}

inline std::shared_ptr<SaveQuest> QuestNode(int32_t id) { return SaveData::QuestList().at(id); }
inline std::shared_ptr<SaveQuestGroup> GroupNode(int32_t id) { return SaveData::QuestGroupList().at(id); }
inline std::shared_ptr<SaveQuestEpisode> EpisodeNode(int32_t id) { return SaveData::QuestEpisodeList().at(id); }
/// Clears every quest of the group.
inline void ClearGroup(int32_t id) {
    // Sets the flags on the nodes directly, without a history row and without checking that the
    // group is open. Tests can therefore clear groups in an order a player could not.
    for (const auto& quest : GroupNode(id)->children) quest->cleared = true;
}
/// The master ids of tree nodes, in their order.
template <typename Nodes>
std::vector<int32_t> NodeIds(const Nodes& nodes) {
    std::vector<int32_t> ids;
    for (const auto& node : nodes) ids.push_back(node->master->id());
    return ids;
}

// The two times are separate because an episode is shown by the time the quest map started and
// opened by the current time. A test can set them apart to catch a period that ends in between.
struct FakeClock : QuestProgressClock {
    DateTime now = ZeroDateTime();
    DateTime questMapStartAt = ZeroDateTime();
    DateTime GetApplicationTime() const override { return now; }
    DateTime QuestMapStartAt() const override { return questMapStartAt; }
};

/// Owned characters by master id; party entries and guests are told apart by their address.
struct FakePossessions : QuestProgressPossessions {
    std::map<int32_t, OwnedCharacter> owned;
    std::map<const SaveParty*, PartyEntry> entries;
    std::map<const SaveGuestUser*, int32_t> guestGroups;
    std::optional<OwnedCharacter> FindOwnedCharacter(int32_t charaId) const override {
        const auto found = owned.find(charaId);
        return found != owned.end() ? std::optional(found->second) : std::nullopt;
    }
    // An entry the test did not register throws std::out_of_range, so a forgotten registration
    // stops the test and is not read as an empty slot.
    PartyEntry ReadPartyEntry(const SaveParty& entry) const override { return entries.at(&entry); }
    std::optional<int32_t> GuestUserGroupId(const SaveGuestUser& guest) const override {
        const auto found = guestGroups.find(&guest);
        return found != guestGroups.end() ? std::optional(found->second) : std::nullopt;
    }
};

/// A record of a type defined above this library; the fakes only use its address.
template <typename T>
std::shared_ptr<T> Token() {
    // The int exists to give the record an address of its own. The returned pointer shares
    // ownership of that int, so the address stays unique for as long as the token lives. No T is
    // ever constructed, so the result must not be dereferenced.
    const auto storage = std::make_shared<int>(0);
    return std::shared_ptr<T>(storage, reinterpret_cast<T*>(storage.get()));
}

/// Empty master data and mirror, the fakes registered; the test adds rows and calls SaveQuestTree::Build.
struct QuestTreeTest : testing::Test {
    void SetUp() override {
        // Both stores are shared by the whole test program, so rows left by an earlier test would
        // otherwise end up in this test's tree.
        MasterData::Reset();
        SaveData::Reset();
        SetQuestProgressClock(&clock);
        SetQuestProgressPossessions(&possessions);
    }
    void TearDown() override {
        // The registered pointers lead to members of this fixture, which is destroyed after the
        // test. Unregistering first keeps them from dangling.
        SetQuestProgressClock(nullptr);
        SetQuestProgressPossessions(nullptr);
        MasterData::Reset();
        SaveData::Reset();
    }
    FakeClock clock;
    FakePossessions possessions;
};

}  // namespace quest_rows
