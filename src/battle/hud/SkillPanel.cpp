/*
 * Fills one skill panel by looking up nodes at prefix plus path under a root object. Fill first
 * hides what may not apply, then either empties the texts or shows the skill's icons and texts.
 * Show and SetText accept null, so lookup results go straight into them.
 */
#include "battle/hud/SkillPanel.h"

#include "content/MasterCharaSkillActive.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"

#include <stdexcept>

std::string SkillPanel::UseCountText(int32_t usable, int32_t max) {
    return UseCountPrefix + std::to_string(usable) + "/" + std::to_string(max);
}

void SkillPanel::Show(engine::Object* node, bool on) {
    if (node) node->SetActive(on);
}

void SkillPanel::SetText(engine::Object* node, const std::string& text) {
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void SkillPanel::Fill(engine::Object& root, const std::string& prefix, ActiveSkillType type,
                      const MasterCharaSkillActive* skill, int32_t usable, int32_t max) {
    const auto node = [&](const char* path) { return root.Find(prefix + path); };
    // Hides only the other skill's title; the type's own title keeps the state it already has.
    Show(node(type == ActiveSkillType::ActiveSkill1 ? Title2Path : Title1Path), false);
    engine::Object* attack = node(AttackIconPath);
    engine::Object* heal = node(HealIconPath);
    engine::Object* support = node(SupportIconPath);
    Show(attack, false);
    Show(heal, false);
    Show(support, false);
    if (!skill) {
        SetText(node(FlavorPath), "");
        SetText(node(NamePath), "");
        SetText(node(UseCountPath), "");
        return;
    }
    // The checks run in order: if IsHeal() throws, the attack icon keeps its result, heal and
    // support stay hidden, and the texts are still filled.
    try {
        Show(attack, skill->IsAttack());
        Show(heal, skill->IsHeal());
        Show(support, skill->IsSupport());
    } catch (const std::out_of_range&) {
        engine::Log(engine::LogLevel::Warning,
                    "skill panel: skill " + std::to_string(skill->id()) + " names an unknown effect row");
    }
    SetText(node(FlavorPath), skill->description());
    SetText(node(NamePath), skill->name());
    SetText(node(UseCountPath), UseCountText(usable, max));
}
