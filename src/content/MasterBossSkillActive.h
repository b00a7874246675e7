#pragma once
// One row of "boss_skill_active.csv": a boss skill, up to eight effect rows of
// "boss_original_skill_active.csv".

#include "content/MasterData.h"
#include "content/MasterOriginalSkillContents.h"

#include <cstdint>
#include <memory>

class TableCsvReader;

class MasterBossSkillActive : public MasterOriginalSkillContents {
public:
    MasterBossSkillActive(int32_t id, const Contents& contents);
    /// The current row of "boss_skill_active.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterBossSkillActive> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }

    /// The effect rows of the filled slots in slot order, a repeated id repeated. Throws
    /// std::out_of_range for a slot naming no row of MasterData::bossOriginalSkillActive.
    MasterData::List<MasterBossOriginalSkillActive> MasterBossOriginalSkillActiveList() const;

private:
    int32_t id_;
};
