/*
 * Builds equipment records from server rows, guest slots or plain values, and derives hp, attack
 * and defense from level and combine count. Every way in ends in UpdateStatus, so id, level and
 * combine_cnt must be in place before it. The experience methods share ExperienceCurve and the
 * master row's table. Equipping and deletion go through the party and equipment lists in SaveData,
 * where a piece is known by its id alone.
 */
#include "state/SaveEquipment.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterGameConstant.h"
#include "content/MasterGuestUser.h"
#include "net/RosterRecords.h"
#include "state/LenientNumber.h"
#include "state/SaveData.h"
#include "state/possession/ExperienceCurve.h"
#include "state/possession/SaveParty.h"
#include "state/possession/SaveStatusCalculator.h"

#include <algorithm>
#include <array>

SaveEquipment::SaveEquipment(const net::wire::UserEquipment& row) { ApplyServerResponseParam(row); }

SaveEquipment::SaveEquipment(const MasterGuestUser& guest, int32_t slot) { ApplyGuestUserParam(guest, slot); }

SaveEquipment::SaveEquipment(int32_t equipmentId, int32_t level, int32_t combineCnt, int32_t skillLevel) {
    ApplyParam(equipmentId, level, combineCnt, skillLevel);
}

void SaveEquipment::ApplyServerResponseParam(const net::wire::UserEquipment& row) {
    id = ParseInt32Leniently(row.id);
    equipment_id = ParseInt32Leniently(row.equipment_id);
    experience = ParseInt32Leniently(row.experience);
    level = ParseInt32Leniently(row.level);
    combine_cnt = ParseInt32Leniently(row.combine_cnt);
    skill_level = ParseInt32Leniently(row.skill_passive_level);
    stock_room = ParseInt32Leniently(row.stock_room);
    locked = ParseInt32Leniently(row.locked);
    UpdateStatus();
}

void SaveEquipment::ApplyGuestUserParam(const MasterGuestUser& guest, int32_t slot) {
    struct Slot {
        int32_t equipmentId, level, combineCnt, skillLevel;
    };
    const std::array<Slot, 3> slots{
        Slot{guest.equipment_id_1(), guest.equipment_lv_1(), guest.equipment_combine_cnt_1(),
             guest.equipment_skill_passive_lv_1()},
        Slot{guest.equipment_id_2(), guest.equipment_lv_2(), guest.equipment_combine_cnt_2(),
             guest.equipment_skill_passive_lv_2()},
        Slot{guest.equipment_id_3(), guest.equipment_lv_3(), guest.equipment_combine_cnt_3(),
             guest.equipment_skill_passive_lv_3()}};
    // A slot outside 1 to 3 is pulled to the nearest one: 0 reads the first piece and 7 the third.
    const Slot& chosen = slots[static_cast<std::size_t>(std::clamp(slot, 1, 3) - 1)];
    ApplyParam(chosen.equipmentId, chosen.level, chosen.combineCnt, chosen.skillLevel);
}

// Describes a piece that is no entry of the user's inventory, hence the id, experience and stock
// room of 0.
void SaveEquipment::ApplyParam(int32_t equipmentId, int32_t newLevel, int32_t combineCnt, int32_t skillLevel) {
    id = 0;
    experience = 0;
    stock_room = 0;
    equipment_id = equipmentId;
    level = newLevel;
    combine_cnt = combineCnt;
    skill_level = skillLevel;
    UpdateStatus();
}

void SaveEquipment::UpdateStatus() {
    // The scaling below multiplies the three fields in place, so the level status has to be set
    // anew before it; scaling alone, run twice, would compound.
    SaveStatusCalculator::SetupEquipLvStatus(*this);
    // Only a count of exactly 1 is scaled here; with any other count the level status stands.
    if (combine_cnt != 1) return;
    // The 64-bit rate widens the product before the division, which drops the fraction: 333 at a
    // rate of 150 becomes 49950 / 100 = 499.
    const int64_t rate = MasterGameConstant::Get("COMBINE_EQUIPMENT_BASE_RATE_1").GetInt();
    for (int32_t* value : {&hp, &attack, &defense}) *value = static_cast<int32_t>(*value * rate / 100);
}

const MasterEquipment& SaveEquipment::MasterEquipment() const {
    // at() throws std::out_of_range for an unknown equipment_id, which the friend records rely on
    // to leave such a piece out.
    return *MasterData::equipmentList().at(equipment_id);
}

bool SaveEquipment::IsMaxLv() const { return level >= MasterEquipment().max_level(); }

int32_t SaveEquipment::NextRequireExp() const {
    if (IsMaxLv()) return 0;
    return ExperienceCurve::EntryAt(MasterEquipment().GetRequireExpList(), level);
}

int32_t SaveEquipment::PrevRequireExp() const {
    return ExperienceCurve::EntryAt(MasterEquipment().GetRequireExpList(), level - 1);
}

// The cap is tested first because NextRequireExp is 0 there, and the subtraction would turn any
// experience into a negative remainder.
int32_t SaveEquipment::GetRequireExp() const { return IsMaxLv() ? 0 : NextRequireExp() - experience; }

float SaveEquipment::GetExpRateToNextLv() const { return ExperienceCurve::RateToNext(experience, NextRequireExp()); }

bool SaveEquipment::IsSkillMaxLv() const { return skill_level >= MasterEquipment().skill_passive_max_level(); }

const MasterEquipmentSkillPassive* SaveEquipment::MasterBuff() const {
    return MasterEquipment().MasterEquipmentSkillPassives();
}

// Worked out again from the level, since hp may already contain the combine rate and the
// truncation there cannot be undone. The attack and defense versions do the same.
int32_t SaveEquipment::GetNotCombineHp() const {
    const auto& master = MasterEquipment();
    return SaveStatusCalculator::GetLinerValue(level, master.max_level(), master.hp(), master.max_hp());
}

int32_t SaveEquipment::GetNotCombineAttack() const {
    const auto& master = MasterEquipment();
    return SaveStatusCalculator::GetLinerValue(level, master.max_level(), master.attack(), master.max_attack());
}

int32_t SaveEquipment::GetNotCombineDefense() const {
    const auto& master = MasterEquipment();
    return SaveStatusCalculator::GetLinerValue(level, master.max_level(), master.defense(), master.max_defense());
}

std::string SaveEquipment::GetNameWithPrefix() const {
    return combine_cnt >= 1 ? MasterEquipment().name() + "+" : MasterEquipment().name();
}

bool SaveEquipment::IsEquiped() const {
    const auto& parties = SaveData::PartyList();
    // Asks every party slot until one holds the id; with no parties the answer is false.
    return std::any_of(parties.begin(), parties.end(), [this](const auto& slot) { return slot->IsEquipping(id); });
}

void SaveEquipment::Delete() const {
    // The list may hold the last reference to this record: nothing below reads a member after the erase.
    const int32_t deletedId = id;
    // The parties let go first, so that no slot still names the piece once it has left the
    // equipment list.
    for (const auto& slot : SaveData::PartyList()) slot->UnsetEquipment(deletedId);
    std::erase_if(SaveData::EquipmentList(), [deletedId](const auto& piece) { return piece->id == deletedId; });
}

int32_t SaveEquipment::GetSellGlint() const {
    const auto& master = MasterEquipment();
    // An uncombined piece sells at the plain price. A combined one is scaled by a percentage and
    // loses the fraction: a price of 333 at a rate of 150 gives 499.5, paid as 499.
    if (combine_cnt < 1) return master.sell_price();
    const float rate = static_cast<float>(master.sell_price_rate()) / 100.0f;
    return static_cast<int32_t>(static_cast<float>(master.sell_price()) * rate);
}

std::shared_ptr<SaveEquipment> SaveEquipment::GetAfterEnhancemetStatus(int32_t gainExp) const {
    auto copy = Clone();
    ExperienceCurve::Climb(*copy, &SaveEquipment::level, &SaveEquipment::experience, gainExp, IsMaxLv(),
                           MasterEquipment().GetRequireExpList());
    // Climb moves level and experience, so the status copied from this piece has to be derived
    // again. The copy keeps the id, and IsEquiped on it therefore answers for the original piece.
    copy->UpdateStatus();
    return copy;
}

std::shared_ptr<SaveEquipment> SaveEquipment::Clone() const { return std::make_shared<SaveEquipment>(*this); }
