/*
 * Fills a stone from a server row, or from an id, a grade and a skill level, the path that guest
 * stones take too. A server row brings its passive ids along, while the other path works them out
 * from the master row and the grade. Master rows are looked up again on each call, and a missing
 * one yields nullptr or false instead of an exception.
 */
#include "state/possession/SaveElementStone.h"

#include "content/MasterData.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterGuestUser.h"
#include "content/MasterRowSearch.h"
#include "net/RosterRecords.h"
#include "state/LenientNumber.h"
#include "state/possession/AwakeningItems.h"

namespace {

std::shared_ptr<const MasterElementSkillPassive> PassiveRow(int32_t passiveId) {
    // 0 stands for an empty passive slot, so ids below 1 are answered without a search.
    if (passiveId < 1) return nullptr;
    return MasterRowSearch::Find(MasterData::elementSkillPassive(), passiveId);
}

}  // namespace

SaveElementStone::SaveElementStone(const net::wire::UserElementStone& row) { ApplyServerResponseParam(row); }

SaveElementStone::SaveElementStone(const MasterGuestUser& guest) { ApplyGuestUserParam(guest); }

SaveElementStone::SaveElementStone(int32_t stoneId, int32_t stoneGrade, int32_t skillLevel) {
    ApplyParam(stoneId, stoneGrade, skillLevel);
}

void SaveElementStone::ApplyServerResponseParam(const net::wire::UserElementStone& row) {
    id = ParseInt32Leniently(row.id);
    element_stone_id = ParseInt32Leniently(row.element_stone_id);
    grade = ParseInt32Leniently(row.awakening_cnt);
    skill_level = ParseInt32Leniently(row.skill_active_level);
    // Taken as sent. Calling SetPassivesByGrade here would replace the server's ids with those of
    // the master row.
    skill_passive1 = ParseInt32Leniently(row.skill_passive_id_1);
    skill_passive2 = ParseInt32Leniently(row.skill_passive_id_2);
    skill_passive3 = ParseInt32Leniently(row.skill_passive_id_3);
}

void SaveElementStone::ApplyGuestUserParam(const MasterGuestUser& guest) {
    ApplyParam(guest.element_stone_id(), guest.element_stone_awakening_cnt(), guest.element_stone_skill_active_lv());
}

void SaveElementStone::ApplyParam(int32_t stoneId, int32_t stoneGrade, int32_t skillLevel) {
    id = 0;
    element_stone_id = stoneId;
    grade = stoneGrade;
    skill_level = skillLevel;
    // Has to come last, since it reads the id and the grade set above.
    SetPassivesByGrade();
}

void SaveElementStone::SetPassivesByGrade() {
    // Cleared first, so that a lower grade or a missing master row leaves no passive of the former
    // state behind.
    skill_passive1 = skill_passive2 = skill_passive3 = 0;
    const auto master = MasterElementStone();
    if (!master) return;
    // Grade 1 gives passive 1 alone, grade 3 gives 1, 2 and 3, and grade 4 gives 4, 2 and 3, with
    // the fourth in the first slot.
    skill_passive1 = grade >= 4 ? master->skill_passive_id_4() : master->skill_passive_id_1();
    if (grade >= 2) skill_passive2 = master->skill_passive_id_2();
    if (grade >= 3) skill_passive3 = master->skill_passive_id_3();
}

std::shared_ptr<const MasterElementStone> SaveElementStone::MasterElementStone() const {
    return MasterRowSearch::Find(MasterData::elementStoneList(), element_stone_id);
}

bool SaveElementStone::IsMaxLv() const {
    const auto master = MasterElementStone();
    return master && skill_level >= master->skill_active_max_level();
}

std::shared_ptr<const MasterElementSkillPassive> SaveElementStone::Pssive1() const {
    return PassiveRow(skill_passive1);
}
std::shared_ptr<const MasterElementSkillPassive> SaveElementStone::Pssive2() const {
    return PassiveRow(skill_passive2);
}
std::shared_ptr<const MasterElementSkillPassive> SaveElementStone::Pssive3() const {
    return PassiveRow(skill_passive3);
}

bool SaveElementStone::CanAwakening() const {
    const auto master = MasterElementStone();
    // The grade is tested along with the row, so a stone at the last stage is refused whatever
    // items are held.
    if (grade > 3 || !master) return false;
    return HoldsAnyAwakeningItem(master->GetAwakeningItemIdAndCountPairs());
}

std::shared_ptr<SaveElementStone> SaveElementStone::GetAfterAwakeningStatus() const {
    auto copy = Clone();
    ++copy->grade;
    // The copy's passives are derived anew from the master row, even if this stone got its own
    // from the server. Going from grade 3 to 4 swaps the first one.
    copy->SetPassivesByGrade();
    return copy;
}

std::shared_ptr<SaveElementStone> SaveElementStone::Clone() const { return std::make_shared<SaveElementStone>(*this); }
