#pragma once
// Which skill growth views a member's levels open after a quest, in the order they are shown.

#include "content/MasterChara.h"
#include "quest/results/SkillGrowthView.h"

#include <cstdint>
#include <vector>

/// The views for a character whose level went from levelBefore to levelAfter, over its growth rows in
/// table order: the unlock of the second skill when the quest crossed its lowest row, then per skill
/// type at most one rank-up, for the highest row reached, with the row directly below it as before.
/// A row is crossed when levelBefore is below its level and levelAfter at least its level. The
/// requests carry no resource id.
std::vector<SkillGrowthView::Request> SkillGrowthSteps(const MasterChara::Growths& rows, int32_t levelBefore,
                                                       int32_t levelAfter);
