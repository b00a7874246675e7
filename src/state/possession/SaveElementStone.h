#pragma once
// One owned element stone, or a guest's stone, with its grade's passive skills.

#include <cstdint>
#include <memory>

class MasterElementSkillPassive;
class MasterElementStone;
class MasterGuestUser;
namespace net::wire { struct UserElementStone; }

class SaveElementStone {
public:
    SaveElementStone() = default;
    explicit SaveElementStone(const net::wire::UserElementStone& row);
    explicit SaveElementStone(const MasterGuestUser& guest);
    SaveElementStone(int32_t stoneId, int32_t stoneGrade, int32_t skillLevel);

    void ApplyServerResponseParam(const net::wire::UserElementStone& row);
    void ApplyGuestUserParam(const MasterGuestUser& guest);
    /// The passives follow the grade; they stay 0 when the master table lacks the stone.
    void ApplyParam(int32_t stoneId, int32_t stoneGrade, int32_t skillLevel);

    /// nullptr when the master table lacks element_stone_id.
    std::shared_ptr<const ::MasterElementStone> MasterElementStone() const;
    /// False for a stone the master table lacks.
    bool IsMaxLv() const;
    /// nullptr for an id below 1 or one the passive skill table lacks.
    std::shared_ptr<const MasterElementSkillPassive> Pssive1() const;
    std::shared_ptr<const MasterElementSkillPassive> Pssive2() const;
    std::shared_ptr<const MasterElementSkillPassive> Pssive3() const;
    int32_t GetAwakeningCount() const { return grade - 1; }
    /// Whether one of the awakening items is held in its required number.
    bool CanAwakening() const;
    std::shared_ptr<SaveElementStone> GetAfterAwakeningStatus() const;
    std::shared_ptr<SaveElementStone> Clone() const;

    int32_t id = 0;
    int32_t element_stone_id = 0;
    /// Awakening stage, 1 to 4.
    int32_t grade = 0;
    /// The level of the formation skill.
    int32_t skill_level = 0;
    /// Ids of master element passive skills; 0 for none.
    int32_t skill_passive1 = 0;
    int32_t skill_passive2 = 0;
    int32_t skill_passive3 = 0;

private:
    /// The passives of the grade: the fourth replaces the first at the last awakening.
    void SetPassivesByGrade();
};
