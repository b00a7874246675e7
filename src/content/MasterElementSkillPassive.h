#pragma once
// One row of "element_skill_passive.csv": an element stone's passive skill, up to eight effect rows of
// "original_skill_passive.csv".

#include "content/MasterData.h"
#include "content/MasterOriginalSkillContents.h"

#include <cstdint>
#include <memory>
#include <string>

class MasterOriginalSkillPassive;
class TableCsvReader;

class MasterElementSkillPassive : public MasterOriginalSkillContents {
public:
    MasterElementSkillPassive(int32_t id, std::string name, std::string description, const Contents& contents);
    /// The current row of "element_skill_passive.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterElementSkillPassive> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    /// As written: unlike the other skill descriptions, "<br>" and carriage returns stay.
    const std::string& description() const { return description_; }

    /// The effect rows of the filled slots in slot order, a repeated id repeated. Throws
    /// std::out_of_range for a slot naming no row of MasterData::originalSkillPassive.
    MasterData::List<MasterOriginalSkillPassive> MasterOriginalSkillPassiveList() const;

private:
    int32_t id_;
    std::string name_;
    std::string description_;
};
