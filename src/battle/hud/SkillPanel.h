#pragma once
// The texts and icons that the in-battle skill window and the grown-skill panel share: the title of
// skill 1 or 2, the attack, heal and support icons, the name, the description and the uses.

#include "content/ActiveSkillType.h"

#include <cstdint>
#include <string>

namespace engine {
class Object;
}

class MasterCharaSkillActive;

/// Static, main thread only. Nodes missing from a template are skipped.
class SkillPanel {
public:
    static constexpr const char* Title1Path = "Ref_skill_title/Ref_title_01";
    static constexpr const char* Title2Path = "Ref_skill_title/Ref_title_02";
    static constexpr const char* AttackIconPath = "Ref_element/Ref_IconGridLayoutGroup/icon_r";
    static constexpr const char* HealIconPath = "Ref_element/Ref_IconGridLayoutGroup/icon_c";
    static constexpr const char* SupportIconPath = "Ref_element/Ref_IconGridLayoutGroup/icon_l";
    static constexpr const char* NamePath = "Ref_element/Ref_NameText";
    static constexpr const char* FlavorPath = "Ref_element/Ref_FlavorText";
    static constexpr const char* UseCountPath = "Ref_element/Ref_UseCountText";
    static constexpr const char* UseCountPrefix = "回数 ";

    /// "回数 2/3".
    static std::string UseCountText(int32_t usable, int32_t max);
    /// Fills the nodes under root's prefix ("" or "CharaSkillGrowthAfter/", say). Without a skill the
    /// icons are hidden and the texts emptied; a skill naming an effect row the table lacks shows no
    /// icon of the kinds not found before it.
    static void Fill(engine::Object& root, const std::string& prefix, ActiveSkillType type,
                     const MasterCharaSkillActive* skill, int32_t usable, int32_t max);
    /// Shows or hides the node when there is one.
    static void Show(engine::Object* node, bool on);
    /// Sets the node's text when it has one.
    static void SetText(engine::Object* node, const std::string& text);
};
