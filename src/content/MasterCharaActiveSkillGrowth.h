#pragma once
// One row of "chara_active_skill_growth.csv": the skill one slot of a growth group holds from a
// character level on.

#include "content/ActiveSkillType.h"

#include <cstdint>
#include <memory>

class MasterCharaSkillActive;
class TableCsvReader;

class MasterCharaActiveSkillGrowth {
public:
    MasterCharaActiveSkillGrowth(int32_t id, int32_t group_id, int32_t chara_level, int32_t chara_skill_active_id,
                                 ActiveSkillType active_skill_type);
    /// The current row of "chara_active_skill_growth.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterCharaActiveSkillGrowth> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    /// Characters name their group in chara_active_skill_growth_group_id.
    int32_t group_id() const { return group_id_; }
    int32_t chara_level() const { return chara_level_; }
    int32_t chara_skill_active_id() const { return chara_skill_active_id_; }
    ActiveSkillType active_skill_type() const { return active_skill_type_; }

    /// The row of MasterData::charaSkillActive under chara_skill_active_id; throws std::out_of_range
    /// when there is none.
    const ::MasterCharaSkillActive& MasterCharaSkillActive() const;

private:
    int32_t id_;
    int32_t group_id_;
    int32_t chara_level_;
    int32_t chara_skill_active_id_;
    ActiveSkillType active_skill_type_;
};
