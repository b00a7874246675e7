#pragma once
// One row of "element_skill_active.csv": an element stone's formation skill, fired by tracing its
// panel pattern, with its cool-down and up to eight effect rows of "original_skill_active.csv".

#include "content/MasterData.h"
#include "content/MasterOriginalSkillContents.h"

#include <cstdint>
#include <memory>
#include <string>

class MasterOriginalSkillActive;
class TableCsvReader;

class MasterElementSkillActive : public MasterOriginalSkillContents {
public:
    MasterElementSkillActive(int32_t id, std::string name, std::string description, int32_t formation_pattern_id,
                             float cool_time, const Contents& contents);
    /// The current row of "element_skill_active.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterElementSkillActive> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    /// Without carriage returns, "<br>" turned into line feeds.
    const std::string& description() const { return description_; }
    /// An id of MasterData::formationPatternList.
    int32_t formation_pattern_id() const { return formation_pattern_id_; }
    /// Seconds of battle time after a use before the skill can fire again.
    float cool_time() const { return cool_time_; }

    /// The effect rows of the filled slots in slot order, a repeated id repeated. Throws
    /// std::out_of_range for a slot naming no row of MasterData::originalSkillActive.
    MasterData::List<MasterOriginalSkillActive> MasterOriginalSkillActiveList() const;

private:
    int32_t id_;
    std::string name_;
    std::string description_;
    int32_t formation_pattern_id_;
    float cool_time_;
};
