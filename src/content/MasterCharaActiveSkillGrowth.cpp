/*
 * Builds one growth row from the reader's current CSV row and resolves its skill id against the
 * loaded skill table at each call, so reading a row does not check that the skill exists.
 */
#include "content/MasterCharaActiveSkillGrowth.h"

#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/TableCsvReader.h"

MasterCharaActiveSkillGrowth::MasterCharaActiveSkillGrowth(int32_t id, int32_t group_id, int32_t chara_level,
                                                           int32_t chara_skill_active_id,
                                                           ActiveSkillType active_skill_type)
    : id_(id), group_id_(group_id), chara_level_(chara_level), chara_skill_active_id_(chara_skill_active_id),
      active_skill_type_(active_skill_type) {}

std::shared_ptr<const MasterCharaActiveSkillGrowth> MasterCharaActiveSkillGrowth::FromRow(
    const TableCsvReader& reader) {
    return std::make_shared<const MasterCharaActiveSkillGrowth>(MasterCharaActiveSkillGrowth{
        reader.GetInt("id"), reader.GetInt("group_id"), reader.GetInt("chara_level"),
        reader.GetInt("chara_skill_active_id"), static_cast<ActiveSkillType>(reader.GetInt("active_skill_type"))});
}

const ::MasterCharaSkillActive& MasterCharaActiveSkillGrowth::MasterCharaSkillActive() const {
    // The table owns the row behind this reference; a caller that keeps it across a reload needs a
    // shared_ptr of its own.
    return *MasterData::charaSkillActive().at(chara_skill_active_id_);
}
