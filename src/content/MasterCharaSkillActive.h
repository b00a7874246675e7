#pragma once
// One row of "chara_skill_active.csv": a character's active skill or prism burst, up to eight effect
// rows of "original_skill_active.csv".

#include "content/MasterOriginalSkillContents.h"

#include <cstdint>
#include <memory>
#include <string>

class MasterOriginalSkillActive;
class TableCsvReader;

/// The slots hold ids of MasterData::originalSkillActive.
class MasterCharaSkillActive : public MasterOriginalSkillContents {
public:
    using EffectList = MasterData::List<MasterOriginalSkillActive>;

    MasterCharaSkillActive(int32_t id, std::string name, int32_t active_skill_cnt, std::string description,
                           const Contents& contents);
    /// The current row of "chara_skill_active.csv"; throws what the reader's getters throw.
    static std::shared_ptr<const MasterCharaSkillActive> FromRow(const TableCsvReader& reader);

    int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    /// Uses in one battle before the owned character's extra uses.
    int32_t active_skill_cnt() const { return active_skill_cnt_; }
    /// Without carriage returns, "<br>" turned into line feeds.
    const std::string& description() const { return description_; }
    /// The effect rows the skill applies: the row of content_00 alone when it is a random debuff,
    /// else the rows of every filled slot in slot order. The effect table lacking an id (content_00
    /// always, even an empty one) throws std::out_of_range.
    EffectList MasterOriginalSkillActiveList() const;
    /// The rows of the filled slots content_01 to content_07: a random debuff's candidates.
    EffectList MasterOriginalRandomSkillActiveList() const;
    /// Whether any filled slot holds an effect of that kind; a skill can be of several kinds.
    bool IsAttack() const;
    bool IsHeal() const;
    bool IsSupport() const;

private:
    static bool CheckAttackType(int32_t effectType);
    static bool CheckHealType(int32_t effectType);
    template <typename Kind>
    bool AnyEffect(Kind isKind) const;

    int32_t id_;
    std::string name_;
    int32_t active_skill_cnt_;
    std::string description_;
};
