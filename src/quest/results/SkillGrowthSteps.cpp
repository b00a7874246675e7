/*
 * Turns a level change into the ordered list of skill views: the second skill's unlock first, then
 * the rank-ups in table order. Rows are filtered and sorted per type, and the helpers pick the
 * highest row on either side of a level. Rows are compared as pointers, so a result refers to the
 * very entry of the table.
 */
#include "quest/results/SkillGrowthSteps.h"

#include "content/MasterCharaActiveSkillGrowth.h"

#include <algorithm>

namespace {

using Growth = std::shared_ptr<const MasterCharaActiveSkillGrowth>;

// A row at level 10 is crossed by 9 to 10 but not by 10 to 12; an unchanged level crosses nothing.
bool Crossed(const MasterCharaActiveSkillGrowth& row, int32_t levelBefore, int32_t levelAfter) {
    return levelBefore < row.chara_level() && levelAfter >= row.chara_level();
}

/// The rows of the type by level, table order kept among equal levels.
MasterChara::Growths SortedOfType(const MasterChara::Growths& rows, ActiveSkillType type) {
    MasterChara::Growths sorted;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(sorted),
                 [type](const Growth& row) { return row->active_skill_type() == type; });
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Growth& a, const Growth& b) { return a->chara_level() < b->chara_level(); });
    return sorted;
}

/// The last of the sorted rows whose level passes; none when no row does.
template <typename Passes>
Growth LastWhere(const MasterChara::Growths& sorted, Passes passes) {
    // Because the rows are in ascending order, the last match is the highest; among equal levels
    // it is the later one in the table.
    Growth last;
    for (const auto& row : sorted)
        if (passes(row->chara_level())) last = row;
    return last;
}

}  // namespace

std::vector<SkillGrowthView::Request> SkillGrowthSteps(const MasterChara::Growths& rows, int32_t levelBefore,
                                                       int32_t levelAfter) {
    std::vector<SkillGrowthView::Request> steps;
    const auto second = SortedOfType(rows, ActiveSkillType::ActiveSkill2);
    if (!second.empty() && Crossed(*second.front(), levelBefore, levelAfter))
        steps.push_back({ActiveSkillType::ActiveSkill2, {}, nullptr, second.front(), CHARA_SKILL_EXTEND_MODE::SKILL_GROWTH});

    for (const auto& row : rows) {
        if (!Crossed(*row, levelBefore, levelAfter)) continue;
        const auto sorted = SortedOfType(rows, row->active_skill_type());
        const auto lastReached = LastWhere(sorted, [levelAfter](int32_t level) { return level <= levelAfter; });
        const auto below = LastWhere(sorted, [&row](int32_t level) { return level < row->chara_level(); });
        // With rows at 1, 10 and 20 and a change from 5 to 20, rows 10 and 20 are crossed, but
        // only 20 is the last reached, so one rank-up from 10 to 20 results. A type's lowest row
        // has nothing below it and gives no rank-up.
        if (below && lastReached == row)
            steps.push_back({row->active_skill_type(), {}, below, row, CHARA_SKILL_EXTEND_MODE::SKILL_RANKUP});
    }
    return steps;
}
