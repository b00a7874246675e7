#pragma once
// One row of "equipment_skill_passive.csv": an equipment passive skill, up to eight effect rows of
// "original_skill_passive.csv".

#include "content/MasterData.h"
#include "content/MasterOriginalSkillContents.h"

#include <cstdint>
#include <memory>
#include <string>

class MasterOriginalSkillPassive;
class TableCsvReader;

class MasterEquipmentSkillPassive : public MasterOriginalSkillContents {
public:
    MasterEquipmentSkillPassive(int32_t id, std::string name, std::string description, const Contents& contents);
    /// The current row of "equipment_skill_passive.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterEquipmentSkillPassive> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    /// Without carriage returns, "<br>" turned into line feeds.
    const std::string& description() const { return description_; }

    /// content_00 to content_07, empty slots included.
    Contents OriginalSkillPassiveIds() const { return contents(); }
    /// The effect rows of the filled slots in slot order. Throws std::out_of_range for a slot naming no
    /// row of MasterData::originalSkillPassive.
    MasterData::List<MasterOriginalSkillPassive> MasterOriginalSkillPassiveList() const;

private:
    int32_t id_;
    std::string name_;
    std::string description_;
};
