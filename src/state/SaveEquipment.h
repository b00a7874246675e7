#pragma once
// One owned piece of equipment, or a guest's or a preview's piece.

#include <cstdint>
#include <memory>
#include <string>

class MasterEquipment;
class MasterEquipmentSkillPassive;
class MasterGuestUser;
namespace net::wire { struct UserEquipment; }

/// SaveData's queries read the fields here; the members, which read master rows, are defined in
/// state_possession, which links the master data.
class SaveEquipment {
public:
    SaveEquipment() = default;
    explicit SaveEquipment(const net::wire::UserEquipment& row);
    /// The guest's piece of equipment slot 1, 2 or 3 (other numbers read the nearest slot).
    SaveEquipment(const MasterGuestUser& guest, int32_t slot);
    SaveEquipment(int32_t equipmentId, int32_t level, int32_t combineCnt, int32_t skillLevel);

    void ApplyServerResponseParam(const net::wire::UserEquipment& row);
    void ApplyGuestUserParam(const MasterGuestUser& guest, int32_t slot);
    /// Makes the record a piece nobody owns: id, experience and stock_room 0.
    void ApplyParam(int32_t equipmentId, int32_t level, int32_t combineCnt, int32_t skillLevel);
    /// The level status of the master row with the combine bonus.
    void UpdateStatus();

    /// Throws std::out_of_range when the equipment table lacks equipment_id.
    const ::MasterEquipment& MasterEquipment() const;
    bool IsMaxLv() const;
    int32_t NextRequireExp() const;
    int32_t PrevRequireExp() const;
    int32_t GetRequireExp() const;
    float GetExpRateToNextLv() const;
    bool IsSkillMaxLv() const;
    /// nullptr when the piece has no passive skill; an id the skill table lacks gives row 1.
    const MasterEquipmentSkillPassive* MasterBuff() const;
    int32_t GetNotCombineHp() const;
    int32_t GetNotCombineAttack() const;
    int32_t GetNotCombineDefense() const;
    std::string GetNameWithPrefix() const;
    /// Whether a slot of SaveData::PartyList wears the piece.
    bool IsEquiped() const;
    /// Takes the piece off every party slot and out of SaveData::EquipmentList.
    void Delete() const;
    int32_t GetSellGlint() const;
    std::shared_ptr<SaveEquipment> GetAfterEnhancemetStatus(int32_t gainExp) const;
    std::shared_ptr<SaveEquipment> Clone() const;

    /// The user's equipment id.
    int32_t id = 0;
    /// The master equipment id.
    int32_t equipment_id = 0;
    int32_t combine_cnt = 0;
    /// Within the level.
    int32_t experience = 0;
    int32_t level = 0;
    /// The level of the passive skill.
    int32_t skill_level = 0;
    int32_t stock_room = 0;
    /// Not 0 when locked.
    int32_t locked = 0;
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t defense = 0;
};
