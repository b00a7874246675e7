/*
 * Takes the server's answer to an enhancement into the user's held records in SaveData and finds
 * the character episodes that a new level opens. Apply works in a fixed order: it copies the held
 * base into the flow's Before record, deletes the spent materials, takes the glint row and last
 * writes the base row, so the copy still shows the old values. ClosedCharacterEpisodes has to run
 * before the level changes, and its result goes to RecordReleasedEpisodes afterwards; the
 * difference between the two moments is what counts as released.
 */
#include "roster/growth/EnhancementAnswer.h"

#include "content/MasterData.h"
#include "content/MasterQuestEpisode.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "roster/HeldStackRows.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/progress/SaveQuestEpisode.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

using held_stacks::Counted;

template <typename Record>
std::shared_ptr<Record> HeldWithId(const SaveData::List<Record>& held, int32_t id) {
    // Empty entries are passed over, and the first record wins when an id occurs twice. The
    // returned pointer shares ownership, so the record outlives its removal from the list.
    const auto found = std::find_if(held.begin(), held.end(), [id](const auto& record) { return record && record->id == id; });
    return found == held.end() ? nullptr : *found;
}

template <typename Record>
std::shared_ptr<Record> CloneOf(const std::shared_ptr<Record>& record) {
    // An empty pointer gives an empty copy, so a base that is not held clears the Before record
    // instead of leaving the copy of an earlier enhancement there.
    return record ? record->Clone() : nullptr;
}

void DeleteMaterials(const std::vector<int32_t>& materialIds) {
    // Each id is looked up in the list afresh, because the deletion before it has changed that
    // list. Ids that are not found are passed over.
    for (const int32_t id : materialIds) {
        // Delete takes the piece out of the list it is found in: hold it while it runs.
        if (const auto piece = HeldWithId(SaveData::EquipmentList(), id)) piece->Delete();
    }
}

// A false result is reported in Applied::glint only; Apply still goes on to the base row.
bool ApplyGlint(const net::wire::UserItem& row) {
    if (held_stacks::TakeItemRow(row)) return true;
    engine::Log(engine::LogLevel::Warning, "enhancement: the answer counts no item; the held glint stays");
    return false;
}

/// The held record of the row's id takes the row, when the row's master id is one the tables know.
template <typename Record, typename Row, typename Masters>
bool ApplyBase(const SaveData::List<Record>& held, const Row& row, const net::wire::Text& masterId, const Masters& masters,
               const char* kind) {
    // An id that is missing or no number ends in the same branch as an id nobody holds: record
    // stays empty and the row is refused.
    const auto id = Counted(row.id);
    const auto record = id ? HeldWithId(held, *id) : nullptr;
    if (!record) {
        engine::Log(engine::LogLevel::Warning, std::string("enhancement: the answer's ") + kind + " row names no held record: " +
                                                   (row.id ? *row.id : std::string("none")));
        return false;
    }
    // The master id is checked before anything is written, so a refused row leaves the record as
    // it was and not half changed.
    const auto master = Counted(masterId);
    if (!master || !masters.contains(*master)) {
        engine::Log(engine::LogLevel::Warning, std::string("enhancement: the answer's ") + kind + " row names no master " +
                                                   (masterId ? *masterId : std::string("none")) + "; the base stays");
        return false;
    }
    // The record is changed in place, so whoever shares it sees the new values. This is why the
    // Before record needs a clone and not a second pointer.
    record->ApplyServerResponseParam(row);
    return true;
}

}  // namespace

EnhancementAnswer::Applied EnhancementAnswer::Apply(EnhancementTopItem flow, int32_t baseId,
                                                   const net::wire::ResponseData& answer,
                                                   const std::vector<int32_t>& materialIds) {
    // Both flags start as false, and a flow outside the three returns with them before any
    // material is deleted.
    Applied applied;
    switch (flow) {
        case EnhancementTopItem::EnhancementCharacter:
            SaveData::BeforeEnhancemntCharacter() = CloneOf(HeldWithId(SaveData::CharacterList(), baseId));
            break;
        case EnhancementTopItem::EnhancementElementStone:
            SaveData::BeforeElementStone() = CloneOf(HeldWithId(SaveData::ElementStoneList(), baseId));
            break;
        case EnhancementTopItem::EnhancementEquipment:
            SaveData::BeforeEquipment() = CloneOf(HeldWithId(SaveData::EquipmentList(), baseId));
            break;
        default:
            return applied;
    }
    // From here on the answer is taken piece by piece: a refused glint or base row does not bring
    // the deleted materials back.
    DeleteMaterials(materialIds);
    applied.glint = ApplyGlint(answer.UserItem);
    switch (flow) {
        case EnhancementTopItem::EnhancementCharacter:
            applied.base = ApplyBase(SaveData::CharacterList(), answer.UserCharacter, answer.UserCharacter.chara_id,
                                     MasterData::charaList(), "character");
            break;
        case EnhancementTopItem::EnhancementElementStone:
            applied.base = ApplyBase(SaveData::ElementStoneList(), answer.UserElementStone,
                                     answer.UserElementStone.element_stone_id, MasterData::elementStoneList(), "element stone");
            break;
        // Only equipment can arrive here, since the first switch has already returned for the
        // other flows.
        default:
            applied.base = ApplyBase(SaveData::EquipmentList(), answer.UserEquipment, answer.UserEquipment.equipment_id,
                                     MasterData::equipmentList(), "equipment");
            break;
    }
    return applied;
}

EnhancementResult EnhancementAnswer::Result(EnhancementTopItem flow, const net::wire::UserExtra& extra) {
    // The stone flow reads IsSuccess alone and the others read IsGreatSuccess alone, so a
    // character or a piece of equipment never gives Failed.
    if (flow == EnhancementTopItem::EnhancementElementStone)
        return extra.IsSuccess ? EnhancementResult::Success : EnhancementResult::Failed;
    return extra.IsGreatSuccess ? EnhancementResult::GreatSuccess : EnhancementResult::Success;
}

std::vector<int32_t> EnhancementAnswer::ClosedCharacterEpisodes(int32_t charaId) {
    std::vector<int32_t> closed;
    for (const auto& [id, episode] : SaveData::QuestEpisodeList()) {
        if (!episode || !episode->master || episode->master->QuestType() != QuestType::Chara) continue;
        if (episode->GetCharaId() == charaId && !episode->IsChallengeable()) closed.push_back(episode->master->id());
    }
    return closed;
}

std::vector<int32_t> EnhancementAnswer::RecordReleasedEpisodes(const std::vector<int32_t>& closedEpisodes) {
    std::vector<int32_t> released;
    // Walks the episode list and not the given ids, so the result has the list's order and an id
    // without an episode drops out. With 11, 12 and 15 given and only 12 challengeable now, 12 is
    // recorded and returned.
    for (const auto& [id, episode] : SaveData::QuestEpisodeList()) {
        if (!episode || !episode->master) continue;
        const int32_t masterId = episode->master->id();
        if (std::find(closedEpisodes.begin(), closedEpisodes.end(), masterId) == closedEpisodes.end()) continue;
        if (!episode->IsChallengeable()) continue;
        SaveData::ReleaseEpiosdeInfo().Add(masterId);
        released.push_back(masterId);
    }
    return released;
}
