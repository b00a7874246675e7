#pragma once
// An active skill shown outside battle in the skill window's layout: one panel after a skill growth,
// or a before/after pair (under "CharaSkillGrowthBefore/" and "CharaSkillGrowthAfter/") after a rank-up.

#include "battle/hud/CharaSkillExtendMode.h"
#include "content/ActiveSkillType.h"
#include "engine/Component.h"

#include <memory>
#include <string>

class MasterCharaActiveSkillGrowth;

/// Created by the growth screens. Main thread only.
class SkillExtendWindow final : public engine::Component {
public:
    static constexpr const char* BeforePrefix = "CharaSkillGrowthBefore/";
    static constexpr const char* AfterPrefix = "CharaSkillGrowthAfter/";

    /// Called right after the window is created, before its first frame.
    void Setup(ActiveSkillType type, std::shared_ptr<const MasterCharaActiveSkillGrowth> before,
               std::shared_ptr<const MasterCharaActiveSkillGrowth> after, CHARA_SKILL_EXTEND_MODE mode);

    ActiveSkillType m_Type = ActiveSkillType::ActiveSkill1;
    std::shared_ptr<const MasterCharaActiveSkillGrowth> m_Before;
    std::shared_ptr<const MasterCharaActiveSkillGrowth> m_After;
    CHARA_SKILL_EXTEND_MODE m_Mode = CHARA_SKILL_EXTEND_MODE::NONE;

protected:
    /// Fills the window once, before its first frame: after the set-up that follows its creation.
    void Start() override;

private:
    void Fill(const std::string& prefix, const MasterCharaActiveSkillGrowth* growth);

};
