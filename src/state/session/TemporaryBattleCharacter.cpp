/*
 * Turns a saved character with its stone and equipment into a battle record, and answers lookups
 * on that record afterwards. The factories differ only in where the parts come from; they meet in
 * Build, which checks the master rows, copies the statistics, collects the passives and then works
 * out the maximum hit points. A missing row or character comes back as a failure value, not as a
 * half-filled record. The record keeps ids rather than master rows, so each lookup searches the
 * tables again and has to cope with finding nothing. Refresh, ResetStatus and UpdateStatus later
 * change the same fields in place.
 */
#include "state/session/TemporaryBattleCharacter.h"

#include "content/MasterChara.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterOriginalSkillPassive.h"
#include "content/MasterRowSearch.h"
#include "content/StatusCalculate.h"
#include "state/SaturatedInt.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

// Borrows everything and owns nothing: whoever fills it must keep the objects alive until Build
// returns. A null stone or equipment pointer means an empty slot, while the character is a
// reference because no member can do without one.
struct TemporaryBattleCharacter::Parts {
    const SaveCharacter& character;
    const SaveElementStone* stone;
    std::array<const SaveEquipment*, 3> equipment;
};

namespace {

using PassiveRows = MasterData::List<MasterOriginalSkillPassive>;

// Missing("character", 7) reads "party member: the character table lacks 7".
engine::Failure Missing(const std::string& table, int32_t id) {
    return engine::Fail("party member: the " + table + " table lacks " + std::to_string(id));
}

// Only the rows aimed at their owner become the member's passive buffs.
PassiveRows OwnRows(const PassiveRows& rows) {
    PassiveRows own;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(own),
                 [](const auto& row) { return row->range_type() == RangeType::Own; });
    return own;
}

// The own rows of the stone's passives 1 to 3, those it has.
PassiveRows OwnStoneRows(const SaveElementStone& stone) {
    PassiveRows rows;
    for (const auto& passive : {stone.Pssive1(), stone.Pssive2(), stone.Pssive3()}) {
        // An empty passive slot is passed over; the rows of the others keep slot order, and a row
        // named by two passives is kept twice.
        if (!passive) continue;
        const PassiveRows own = OwnRows(passive->MasterOriginalSkillPassiveList());
        rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
}

// A stone's formation skill, its pattern and its effect rows must all be there for the formation.
std::optional<engine::Failure> CheckStoneRows(const SaveElementStone& stone) {
    // Each step needs the id found by the one before, so the first gap is the one reported. The
    // effect rows at the end are fetched and dropped: the call is there for its std::out_of_range,
    // which Build turns into a failure now instead of leaving it to ActivateFormation in
    // mid-battle.
    const auto master = MasterRowSearch::Find(MasterData::elementStoneList(), stone.element_stone_id);
    if (!master) return Missing("element stone", stone.element_stone_id);
    const auto skill = MasterRowSearch::Find(MasterData::elementSkillActive(), master->skill_active_id());
    if (!skill) return Missing("formation skill", master->skill_active_id());
    if (!MasterRowSearch::Find(MasterData::formationPatternList(), skill->formation_pattern_id()))
        return Missing("formation pattern", skill->formation_pattern_id());
    (void)skill->MasterOriginalSkillActiveList();
    return std::nullopt;
}

}  // namespace

TemporaryBattleCharacter::Created TemporaryBattleCharacter::CreateFromOwnParty(const SaveParty& party) {
    return BuildFromSlot(party, false);
}

TemporaryBattleCharacter::Created TemporaryBattleCharacter::CreateFromFriendParty(const SaveFriendDetail& friendDetail,
                                                                                  PartyAttribute partyAttribute) {
    std::shared_ptr<SaveParty> chosen;
    int32_t matching = 0;
    for (const auto& party : friendDetail.FriendPartyList) {
        // Null entries are skipped. The loop runs on after a match because a second party of the
        // attribute has to be noticed too.
        if (!party || party->PartyAttribute() != partyAttribute) continue;
        chosen = party;
        ++matching;
    }
    // Exactly one match may pass: with 0 there is nothing to build from, and with 2 the choice
    // would be arbitrary. Past this check chosen can't be null.
    if (matching != 1)
        return engine::Fail("party member: the friend has " + std::to_string(matching) + " parties of attribute " +
                            std::to_string(static_cast<int32_t>(partyAttribute)));
    return BuildFromSlot(*chosen, true);
}

TemporaryBattleCharacter::Created TemporaryBattleCharacter::CreateDummy() {
    if (SaveData::CharacterList().empty() || !SaveData::CharacterList().front())
        return engine::Fail("party member: the user has no character");
    // The empty braces set all three equipment pointers to null.
    return Build({*SaveData::CharacterList().front(), nullptr, {}}, false);
}

TemporaryBattleCharacter::Created TemporaryBattleCharacter::CreateFromDummy(const SaveCharacter& character,
                                                                            const SaveElementStone* stone,
                                                                            const SaveEquipment* equipment1,
                                                                            const SaveEquipment* equipment2,
                                                                            const SaveEquipment* equipment3) {
    return Build({character, stone, {equipment1, equipment2, equipment3}}, false);
}

TemporaryBattleCharacter::Created TemporaryBattleCharacter::BuildFromSlot(const SaveParty& slot, bool isFriend) {
    // These local pointers hold the parts while Build runs, since Parts takes only a reference and
    // raw pointers; passing temporaries' get() instead could leave it with dangling ones.
    // Equipment slots count from 1 here but from 0 in the array.
    const auto character = slot.GetCharacter();
    if (!character) return engine::Fail("party member: the party slot holds no character");
    const auto stone = slot.GetElementStone();
    const auto equipment1 = slot.GetEquipment(1);
    const auto equipment2 = slot.GetEquipment(2);
    const auto equipment3 = slot.GetEquipment(3);
    return Build({*character, stone.get(), {equipment1.get(), equipment2.get(), equipment3.get()}}, isFriend);
}

TemporaryBattleCharacter::Created TemporaryBattleCharacter::Build(const Parts& parts, bool isFriend) {
    const SaveCharacter& character = parts.character;
    // Checked before anything is built, because the later lookups don't report a missing character
    // row: the name would turn out empty and the attribute None.
    if (!MasterRowSearch::Find(MasterData::charaList(), character.chara_id))
        return Missing("character", character.chara_id);
    auto record = std::make_shared<TemporaryBattleCharacter>();
    TemporaryBattleCharacter& member = *record;
    member.SkillAwakeningRate = 100;
    member.Level = character.lv;
    member.m_IsMaxAwakening = character.IsMaxAwakening();
    // Critical probability becomes a whole number here, as it does in UpdateStatus; avoidance
    // stays a float.
    member.m_BaseCriticalProb = SaturatedInt::Truncated(character.critical_prob);
    member.m_BaseAvoidanceProb = character.avoidance_prob;
    member.m_MasterCharaId = character.chara_id;
    member.m_UserCharacterId = character.id;
    // The plain saved value for now, so that the condition checks below don't meet a maximum of 0;
    // the buffed value replaces it near the end.
    member.m_BaseMaxHp = character.hp;
    member.m_BaseAttack = character.attack;
    member.m_BaseDefense = character.defense;
    member.m_BaseStunProb = 0;
    member.m_BaseStunAtkProb = 1;
    // A type without a skill gets no slot, so GetActiveSkill returns nullptr for it. The count
    // goes in twice, as maximum and as charges left: 3 uses give a slot of 3 out of 3.
    for (const auto& [type, skill] : character.active_skills) {
        if (!skill) continue;
        const int32_t count = character.GetMaxActiveSkillCount(type);
        member.m_ActiveSkills.push_back({skill->id(), type, count, count});
    }

    // The master lists throw std::out_of_range for a skill slot that names no row.
    try {
        if (parts.stone) {
            if (auto missing = CheckStoneRows(*parts.stone)) return std::move(*missing);
            member.m_MasterElementStoneId = parts.stone->element_stone_id;
            member.m_ElementStoneLevel = parts.stone->skill_level;
        }
        // The rows wait here with their piece's level until every piece is in m_Equipments, so
        // each condition check below gets a member that already has its full equipment and its
        // stone id.
        std::vector<std::pair<std::shared_ptr<const MasterOriginalSkillPassive>, int32_t>> equipmentRows;
        for (const SaveEquipment* piece : parts.equipment) {
            if (!piece) continue;
            if (!MasterRowSearch::Find(MasterData::equipmentList(), piece->equipment_id))
                return Missing("equipment", piece->equipment_id);
            // A piece without a passive still counts: its statistics are added below either way.
            if (const MasterEquipmentSkillPassive* passive = piece->MasterBuff())
                for (const auto& row : OwnRows(passive->MasterOriginalSkillPassiveList()))
                    equipmentRows.emplace_back(row, piece->skill_level);
            // The saved piece keeps no critical or avoidance values: they stay 0.
            member.m_Equipments.push_back(
                {piece->equipment_id, piece->hp, piece->attack, piece->defense, piece->skill_level, 0, 0});
        }
        // Fetched inside the try block, as these lists can throw as well.
        const PassiveRows stoneRows = parts.stone ? OwnStoneRows(*parts.stone) : PassiveRows{};
        // Equipment buffs carry their piece's level, stone buffs are made without one. The
        // condition is tested once, here: a buff that fails it is dropped and not kept for a later
        // test. The test comes before the move, which empties buff.
        for (const auto& [row, level] : equipmentRows) {
            TemporaryBattleBuff buff(row, level);
            if (buff.CheckActiveSpecialCondition(member)) member.staticEquipmentBuffList.push_back(std::move(buff));
        }
        for (const auto& row : stoneRows) {
            TemporaryBattleBuff buff(row);
            if (buff.CheckActiveSpecialCondition(member)) member.staticStoneBuffList.push_back(std::move(buff));
        }
    } catch (const std::out_of_range& error) {
        return engine::Fail(std::string("party member: a skill names a missing row: ") + error.what());
    }
    // This needs m_Equipments and both static lists complete, and must precede Refresh, which
    // fills the hit points up to m_BaseMaxHp. It starts from character.hp, so the bonus is applied
    // once.
    member.m_BaseMaxHp = member.BuffedMaxHp(character.hp);
    member.m_IsFriend = isFriend;
    member.Refresh();
    return record;
}

int32_t TemporaryBattleCharacter::WornEquipmentStat(const TemporaryBattleEquipment& piece, int32_t stat) const {
    const auto chara = MasterChara();
    const auto master = piece.MasterEquipment();
    // Without either row the attack types can't be compared, so the stat counts unchanged.
    if (!chara || !master) return stat;
    return StatusCalculate::StatAtAttackType(stat, chara->attack_type(), master->attack_type());
}

// Equipment hit points are added first, then the sum is multiplied once; the passives' shares add
// up and don't compound. With 1000 of the character, 200 of a piece off its attack type, an
// equipment passive of 0.25 at e = 0.5 and a stone passive of 0.125 at b = 0, m is 1 + 0.375 +
// 0.125 = 1.5 and the result 1800.
int32_t TemporaryBattleCharacter::BuffedMaxHp(int32_t characterHp) const {
    float hp = static_cast<float>(characterHp);
    for (const TemporaryBattleEquipment& piece : m_Equipments)
        hp += static_cast<float>(WornEquipmentStat(piece, piece.m_Hp));
    // e strengthens only the equipment passives, b further down only those of the stone; neither
    // does anything without a passive to scale.
    const float e = GetEffectValue(EffectType::EQUIPMENT_LAST_MAX_HP_UP);
    float m = 1;
    for (const TemporaryBattleBuff& buff : staticEquipmentBuffList) m += (e + 1) * buff.GetMaxHp();
    const float b = GetEffectValue(EffectType::EQUIPMENT_LAST_ELEMENT_BLESS_UP);
    for (const TemporaryBattleBuff& buff : staticStoneBuffList) m += (b + 1) * buff.GetMaxHp();
    return SaturatedInt::Truncated(hp * m);
}

Attribute TemporaryBattleCharacter::BaseAttribute() const {
    const auto chara = MasterChara();
    return chara ? chara->attribute() : Attribute::None;
}

// Searched on each call and not cached, so a new m_MasterCharaId shows at once in name, attribute,
// resource id and burst skill.
std::shared_ptr<const MasterChara> TemporaryBattleCharacter::MasterChara() const {
    return MasterRowSearch::Find(MasterData::charaList(), m_MasterCharaId);
}

std::string TemporaryBattleCharacter::Name() const {
    const auto chara = MasterChara();
    return chara ? chara->name() : std::string();
}

std::string TemporaryBattleCharacter::GetResourceId() const {
    const auto chara = MasterChara();
    return chara ? chara->GetResourceId() : std::string();
}

std::shared_ptr<const MasterElementStone> TemporaryBattleCharacter::MasterElementStone() const {
    // Id 0 stands for an empty slot and is never looked up.
    if (!IsEquippingElementStone()) return nullptr;
    return MasterRowSearch::Find(MasterData::elementStoneList(), m_MasterElementStoneId);
}

// Stone, formation skill and pattern form a chain of lookups; a gap at one link makes the later
// ones nullptr too.
std::shared_ptr<const MasterElementSkillActive> TemporaryBattleCharacter::GetFormationSkill() const {
    const auto stone = MasterElementStone();
    return stone ? MasterRowSearch::Find(MasterData::elementSkillActive(), stone->skill_active_id()) : nullptr;
}

std::shared_ptr<const MasterFormationPattern> TemporaryBattleCharacter::MasterFormationPattern() const {
    const auto skill = GetFormationSkill();
    return skill ? MasterRowSearch::Find(MasterData::formationPatternList(), skill->formation_pattern_id()) : nullptr;
}

std::shared_ptr<const MasterCharaSkillActive> TemporaryBattleCharacter::GetBurstSkill() const {
    const auto chara = MasterChara();
    return chara ? MasterRowSearch::Find(MasterData::charaSkillActive(), chara->prism_burst_id()) : nullptr;
}

int32_t TemporaryBattleCharacter::GetIndexInParty() const {
    const auto& list = TemporaryData::BattleData().characterList;
    // Compares addresses, not ids, so two records of the same character stay apart. The second of
    // three records gets 1.
    const auto found = std::find_if(list.begin(), list.end(), [this](const auto& record) { return record.get() == this; });
    return found != list.end() ? static_cast<int32_t>(found - list.begin()) : -1;
}

void TemporaryBattleCharacter::Refresh() {
    SetHp(BaseMaxHp());
    for (TemporaryBattleCharaActiveSkill& skill : m_ActiveSkills) skill.Refresh();
}

void TemporaryBattleCharacter::ResetStatus() {
    Refresh();
    // With 0 left, the cool time no longer blocks CanActivateFormation. Formations already running
    // are entries of the battle record, which this method doesn't touch.
    m_FormationCoolTimeLeft = 0;
    isStun = false;
    stunTime = 0;
    disableStunTime = 0;
    IsAutoRecover = false;
    AutoRecoverActiveTime = 0;
    AutoRecoverIntervalTime = 0;
    AutoRecoverRate = 0;
    buffList.clear();
}

engine::Result<void> TemporaryBattleCharacter::DebugSetChara(int32_t groupId) {
    // Tested before the assignment, so a failure leaves the old row in place. On success only the
    // row id changes: statistics, skills and equipment remain those of the former character.
    if (!MasterRowSearch::Find(MasterData::charaList(), groupId)) return Missing("character", groupId);
    m_MasterCharaId = groupId;
    return {};
}

void TemporaryBattleCharacter::UpdateStatus() {
    const auto& saved = SaveData::CharacterList();
    // Matches by character row, not by m_UserCharacterId, and takes the first hit; null entries
    // are skipped.
    const auto found = std::find_if(saved.begin(), saved.end(), [this](const auto& character) {
        return character && character->chara_id == m_MasterCharaId;
    });
    if (found == saved.end()) return;
    const SaveCharacter& character = **found;
    Level = character.lv;
    // Only the maximum changes: current hit points and charges wait for a Refresh.
    m_BaseMaxHp = character.hp;
    m_BaseAttack = character.attack;
    m_BaseDefense = character.defense;
    m_BaseCriticalProb = SaturatedInt::Truncated(character.critical_prob);
    m_BaseAvoidanceProb = character.avoidance_prob;
}
