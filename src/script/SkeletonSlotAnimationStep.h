#pragma once
// The per-frame walk shared by the slot alpha and slot colour animations.

#include "script/AnimationProgress.h"

#include <cstddef>
#include <utility>
#include <vector>

/// In list order: a record without slot name is passed over; apply(record, progress) writes the
/// record's value (its end value itself at progress 1); a record at its end goes when it ends
/// destroyed, any other advances by the animation step. Apply does not touch the list.
template <typename Info, typename Apply>
void StepSlotAnimations(std::vector<Info>& infos, Apply&& apply) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        Info& info = infos[i];
        bool remove = false;
        if (!info.m_name.empty()) {
            const float progress = AnimationProgress(info.m_time, info.m_endTime);
            apply(info, progress);
            if (progress >= 1) remove = info.m_EndDestroy;
            else info.UpdateTime();
        }
        if (remove) continue;
        if (kept != i) infos[kept] = std::move(info);
        ++kept;
    }
    infos.resize(kept);
}
