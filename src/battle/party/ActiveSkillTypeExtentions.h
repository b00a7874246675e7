#pragma once
// The action-script section of an active skill slot.

#include "content/ActiveSkillType.h"

#include <optional>
#include <string>

namespace ActiveSkillTypeExtentions {

/// "SKILL" for the first slot, "SKILL2" for the second, none for another value.
inline std::optional<std::string> ToActionScriptTag(ActiveSkillType type) {
    switch (type) {
    case ActiveSkillType::ActiveSkill1: return "SKILL";
    case ActiveSkillType::ActiveSkill2: return "SKILL2";
    }
    return std::nullopt;
}

}  // namespace ActiveSkillTypeExtentions
