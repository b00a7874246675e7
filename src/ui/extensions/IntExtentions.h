#pragma once
// Integer helpers: the strict decimal parse and the kinds and flags that follow from a number.

#include "ui/extensions/FormationPanelKey.h"
#include "ui/extensions/QuestType.h"

#include <cstdint>
#include <string_view>

class IntExtentions {
public:
    /// Decimal text with optional surrounding blanks and sign, whatever the process locale.
    /// Throws std::invalid_argument for anything else, values outside 32 bits included.
    static int32_t Parse(std::string_view text);
    /// 1..100000 Main, 100001..200000 Chara, above Event, 0 and below Unknown.
    static QuestType ToQuestType(int32_t id);
    /// 1..9 give Panel1..Panel9 (2 to the power n - 1); any other number None.
    static FormationPanelKey ToFormationPanelKey(int32_t n);
};
