/*
 * Fills, restarts and restores the record of one battle. SetRequestParam keeps the quest-start
 * choices, which GetRequestParam later turns into a request body. Init builds members and drops
 * for a new battle or a retry, while Reload gives the buffs of a loaded record their effect rows
 * again. Both select the stage from the stored quest id, so that id has to be set before either
 * runs, and Init also needs the reward id list filled, because the drops are made from it.
 */
#include "state/session/TemporaryBattleData.h"

#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/MasterOriginalSkillPassive.h"
#include "content/MasterQuestReward.h"
#include "engine/Log.h"
#include "net/QuestRecords.h"
#include "sdk/core/TryParseInt32.h"
#include "state/PlayerCaches.h"
#include "state/SaturatedInt.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryDropItem.h"
#include "state/session/TemporaryQuestData.h"

#include <algorithm>
#include <utility>

namespace {

using Members = std::vector<std::shared_ptr<TemporaryBattleCharacter>>;

/// The table's row of the id; nullptr, logged, when the table lacks it.
template <typename Row>
std::shared_ptr<const Row> RowToBind(const MasterData::Map<int32_t, Row>& table, int32_t id, const char* tableName) {
    const auto row = table.find(id);
    if (row != table.end()) return row->second;
    engine::Log(engine::LogLevel::Warning, std::string("battle record reload: no ") + tableName + " row " +
                                               std::to_string(id) + "; the buff stays unbound");
    return nullptr;
}

/// bossWhenNoSkill: the buff sits on a member, where one cast by no character skill is a boss's, whose
/// row lives in the boss effect table.
void BindRows(TemporaryBattleBuff& buff, bool bossWhenNoSkill) {
    // An id of 0 means the buff names no row of that kind. The active and passive ids are handled
    // independently, so a buff with both gets both rows.
    if (buff.m_ActiveId != 0) {
        // The same ids can lead to different tables: active id 12 with skill id 0 reads the boss
        // effect table on a member's timed list, but the active effect table in a formation or a
        // static list.
        if (bossWhenNoSkill && buff.m_CharaSkillActiveId == 0) {
            if (const auto row = RowToBind(MasterData::bossOriginalSkillActive(), buff.m_ActiveId, "boss effect"))
                buff.ReloadBossSkillActive(*row);
        } else if (auto row = RowToBind(MasterData::originalSkillActive(), buff.m_ActiveId, "active effect")) {
            buff.ReloadSkillActive(std::move(row));
        }
    }
    if (buff.m_PassiveId != 0)
        if (auto row = RowToBind(MasterData::originalSkillPassive(), buff.m_PassiveId, "passive effect"))
            buff.ReloadSkillPassive(std::move(row));
}

// Changes the buffs in place. Only the timed list can read the boss table; the two static lists
// pass false, so an entry there without a skill id still reads the ordinary one.
void BindMember(TemporaryBattleCharacter& member) {
    for (auto& buff : member.BuffList()) BindRows(buff, true);
    for (auto& buff : member.StaticEquipmentBuffList()) BindRows(buff, false);
    for (auto& buff : member.StaticStoneBuffList()) BindRows(buff, false);
}

Members Slice(const Members& list, std::size_t first, std::size_t end) {
    // This check keeps the start offset inside the list. With four entries, a slice from 3 to 5
    // returns entry 3 alone; with three or fewer it returns nothing.
    if (list.size() <= first) return {};
    // The pointers are copied, not the records, so changes made through a slice show in the
    // character list.
    return Members(list.begin() + static_cast<std::ptrdiff_t>(first),
                   list.begin() + static_cast<std::ptrdiff_t>(std::min(end, list.size())));
}

int32_t GotDrops(const std::vector<std::shared_ptr<TemporaryDropItem>>& drops, TemporaryDropItem::DropType type) {
    return static_cast<int32_t>(std::count_if(drops.begin(), drops.end(), [type](const auto& drop) {
        return drop->IsGet() && drop->drop_type() == type;
    }));
}

}  // namespace

void TemporaryBattleData::SetRequestParam(int32_t questId, int32_t partyAttribute,
                                          const std::vector<std::shared_ptr<SaveParty>>& userParties,
                                          const std::shared_ptr<SaveParty>& friendParty,
                                          const std::string& friendSearchId) {
    m_QuestId = questId;
    // The login reads it back to resume the quest after a restart.
    PlayerCaches::SetInt("CurrentQuestID", questId);
    PlayerCaches::Save();
    m_PartyNumber = partyAttribute;
    m_UserPartyList.clear();
    // Null parties are skipped, so the stored list can be shorter than the one passed in.
    for (const auto& party : userParties)
        if (party) m_UserPartyList.push_back(party->ToServerRequestParam());
    // Without a friend the field is emptied, so a friend party from an earlier quest does not stay
    // in the next request.
    m_FriendParty = friendParty ? std::optional(friendParty->ToServerRequestParam()) : std::nullopt;
    m_FriendSearchId = friendSearchId;
}

engine::Result<net::wire::QuestStartRequest> TemporaryBattleData::GetRequestParam() const {
    auto searchId = net::wire::FriendSearchIdFromText(m_FriendSearchId);
    if (!searchId) return engine::Fail("quest start body: " + searchId.Error());
    net::wire::QuestStartRequest request;
    request.QuestId = m_QuestId;
    request.CurrentPartyNumber = m_PartyNumber;
    request.UserPartyList = m_UserPartyList;
    request.FriendParty = m_FriendParty;
    request.FriendSearchId = *searchId;
    return request;
}

// AddPrism and SubPrism also come through here: adding 50 to 280 stops at 300, and taking 100 from
// 60 stops at 0.
void TemporaryBattleData::SetPrism(float value) { prism = std::clamp(value, 0.0f, MAX_PRISM); }

// A gauge read from the backup may hold any number.
int32_t TemporaryBattleData::PrismBurstStock() const {
    // A gauge of 250 gives 2.5, which is cut to 2 bursts; a full gauge of 300 gives 3.
    return SaturatedInt::Truncated(prism / REQUIRED_PRISM_FOR_BURST);
}

Members TemporaryBattleData::MainMember() const { return Slice(characterList, 0, 3); }

Members TemporaryBattleData::SubMember() const { return Slice(characterList, 3, 5); }

void TemporaryBattleData::SwitchMember(int32_t index1, int32_t index2) {
    const auto inList = [this](int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < characterList.size();
    };
    if (!inList(index1) || !inList(index2)) return;
    // MainMember and SubMember go by position, so swapping entries 1 and 3 brings a reserve into
    // the first three. Party indices stay with their records, so a formation buff still finds its
    // invoker.
    std::swap(characterList[static_cast<std::size_t>(index1)], characterList[static_cast<std::size_t>(index2)]);
}

std::vector<std::shared_ptr<const MasterQuestReward>> TemporaryBattleData::GetBattleRewardList() const {
    std::vector<std::shared_ptr<const MasterQuestReward>> rows;
    for (const auto& drop : DropItemList)
        if (drop->IsGet())
            if (auto row = drop->ContentsReward()) rows.push_back(std::move(row));
    return rows;
}

int32_t TemporaryBattleData::GetDropItemBagCount() const {
    return GotDrops(DropItemList, TemporaryDropItem::DropType::Bag);
}

int32_t TemporaryBattleData::GetDropItemBoxCount() const {
    return GotDrops(DropItemList, TemporaryDropItem::DropType::Box);
}

engine::Result<void> TemporaryBattleData::Init(bool isRetry) {
    TemporaryQuestData& session = TemporaryData::QuestData();
    // Everything that can fail is built first, so that a failure leaves the record as it was.
    std::vector<int32_t> rewardIds;
    for (const auto& text : questRewardIdList) {
        const auto id = Tessera::TryParseInt32(text);
        if (!id) return engine::Fail("battle record: the reward id '" + text + "' is not a decimal number");
        rewardIds.push_back(*id);
    }
    // On a retry this refers to the record's own list, which stays untouched for the rest of the
    // call.
    const auto& ownParties = isRetry ? parties : session.SelectedParties();
    Members members;
    for (const auto& party : ownParties) {
        // Empty slots are left out, so the indices given below have no gaps: A, empty, B and a
        // friend become 0, 1, 2.
        if (!party || !party->GetCharacter()) continue;
        auto member = TemporaryBattleCharacter::CreateFromOwnParty(*party);
        if (!member) return engine::Fail("battle record: " + member.Error());
        members.push_back(std::move(*member));
    }
    // The friend is held in a local until nothing can fail any more, because the stored friend
    // must survive an error.
    std::shared_ptr<TemporaryBattleCharacter> selectedFriend;
    if (const auto& detail = session.SelectedFriendDetail()) {
        auto created = TemporaryBattleCharacter::CreateFromFriendParty(*detail, session.SelectedFriendPartyAttribute());
        if (!created) return engine::Fail("battle record: " + created.Error());
        selectedFriend = std::move(*created);
    }

    // A new battle drops the previous friend here; otherwise the branch below would bring that
    // friend back when none is selected.
    if (!isRetry) {
        parties = session.SelectedParties();
        friendCharacterList.clear();
    }
    if (selectedFriend) {
        friendCharacterList = {selectedFriend};
    } else if (!friendCharacterList.empty()) {
        // A retry of a battle resumed from the backup: the stored friend plays again.
        friendCharacterList.front()->ResetStatus();
    }
    if (!friendCharacterList.empty()) members.push_back(friendCharacterList.front());
    // Numbered only after the friend is appended, since formation buffs refer to their invoker by
    // this index.
    for (std::size_t i = 0; i < members.size(); ++i) members[i]->SetPartyIndex(static_cast<int32_t>(i));
    characterList = std::move(members);

    // From here on the old battle state is overwritten. The continue count keeps its value;
    // QuestContinueCountClear is what zeroes it.
    session.SetStage(m_QuestId);
    DropItemList.clear();
    // Repeated reward ids are kept, so the same id listed twice makes two separate drops.
    for (const int32_t id : rewardIds) DropItemList.push_back(std::make_shared<TemporaryDropItem>(id));
    bossList.clear();
    monsterList.clear();
    formationBuffInfoList.clear();
    m_Waves.clear();
    prism = 0;
    PcMaxDamage = 0;
    UseFormationCnt = 0;
    UsePrismBurstCnt = 0;
    UseFullBurstCnt = 0;
    UseActiveSkillCnt = 0;
    KilledMonsterMasterIds.clear();
    KilledBossMasterIds.clear();
    m_BattleStart = false;
    return {};
}

// Members, drops and counters stay as they are.
void TemporaryBattleData::Reset() {
    prism = 0;
    formationBuffInfoList.clear();
}

void TemporaryBattleData::Reload() {
    TemporaryData::QuestData().SetStage(m_QuestId);
    for (const auto& member : characterList) BindMember(*member);
    // The friend's stored copy is bound too: a retry after the resume plays it again.
    for (const auto& member : friendCharacterList) BindMember(*member);
    // Formation buffs do not sit on a member, so an entry without a skill id is not taken for a
    // boss's.
    for (auto& formation : formationBuffInfoList) BindRows(formation.buff, false);
}
