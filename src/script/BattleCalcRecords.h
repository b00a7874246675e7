#pragma once
// The records the battle's damage formulas take and give: the result of one hit and the action of one
// character attack. The battle's calculator keeps them under its own names.

#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <string>

/// The result of one hit; all zero, false or None when made.
struct DamageData {
    bool IsCritical = false;
    /// The hit stuns the target.
    bool IsPiyori = false;
    bool IsMiss = false;
    /// 1 attribute advantage of the attacker, -1 disadvantage, 0 neither.
    int32_t IsAdvantageAttr = 0;
    /// Percent.
    int32_t PrismDropProb = 0;
    /// Never negative.
    int32_t Damage = 0;
    Attribute PopupAttribute = Attribute::None;
    bool AttackerIsPc = false;
};

/// The action of one character attack.
struct CharaActionData {
    bool IsAttackLast = false;
    bool IsCritical = false;
    float BaseAttackRate = 1;
    float BaseDefenseRate = 1;
    /// Percent of the normal damage that a critical hit deals.
    int32_t CriticalRate = 130;
    /// A fraction: 0.1 is 10 points.
    float StunRate = 0;
    std::string Name;
    Attribute ActionAttribute = Attribute::None;
    int32_t PrismDropProb = 0;
};
