/*
 * Turns the growth rows kept by Setup into master skills and hands them to SkillPanel::Fill. Setup
 * must run before Start, because the stored mode decides there whether no panel, one panel at the
 * window's root or a prefixed pair is filled. Nothing is refreshed afterwards.
 */
#include "battle/hud/SkillExtendWindow.h"

#include "battle/hud/SkillPanel.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterCharaSkillActive.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include <stdexcept>

void SkillExtendWindow::Setup(ActiveSkillType type, std::shared_ptr<const MasterCharaActiveSkillGrowth> before,
                              std::shared_ptr<const MasterCharaActiveSkillGrowth> after, CHARA_SKILL_EXTEND_MODE mode) {
    m_Type = type;
    m_Before = std::move(before);
    m_After = std::move(after);
    m_Mode = mode;
}

void SkillExtendWindow::Start() {
    switch (m_Mode) {
        case CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH: Fill("", m_After.get()); break;
        case CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP:
            Fill(BeforePrefix, m_Before.get());
            Fill(AfterPrefix, m_After.get());
            break;
        case CHARA_SKILL_EXTEND_MODE::NONE: break;
    }
}

void SkillExtendWindow::Fill(const std::string& prefix, const MasterCharaActiveSkillGrowth* growth) {
    const MasterCharaSkillActive* skill = nullptr;
    try {
        if (growth) skill = &growth->MasterCharaSkillActive();
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning,
                    "grown skill panel: growth row " + std::to_string(growth->id()) + " names an unknown skill");
    }
    // Both counts are the skill's full number, so 3 uses read "3/3". An unknown or absent skill
    // stays null, and the panel's texts are then emptied.
    const int32_t uses = skill ? skill->active_skill_cnt() : 0;
    SkillPanel::Fill(GetObject(), prefix, m_Type, skill, uses, uses);
}
