#pragma once
// The experience steps that characters and equipment share: entry i of a master row's require list
// is what level i asks, and a preview climbs it until the experience runs out or the cap is reached.

#include <cstdint>
#include <vector>

class ExperienceCurve {
public:
    /// The list's entry at index; 0 outside the list, so a level off the table never reads past it.
    static int32_t EntryAt(const std::vector<int32_t>& requireList, int32_t index) {
        if (index < 0 || index >= static_cast<int32_t>(requireList.size())) return 0;
        return requireList[static_cast<std::size_t>(index)];
    }
    static float RateToNext(int32_t exp, int32_t nextRequireExp) {
        if (nextRequireExp < 1) return 0.0f;
        return static_cast<float>(exp) / static_cast<float>(nextRequireExp);
    }
    /// Adds gainExp to the copy and raises its level while the experience pays for the next one. At
    /// the cap the rest stays in the record. requireList is the copy's master row's list, built once
    /// for the whole climb.
    template <typename Record>
    static void Climb(Record& copy, int32_t Record::*level, int32_t Record::*exp, int32_t gainExp,
                      bool sourceAtMax, const std::vector<int32_t>& requireList) {
        copy.*exp += gainExp;
        if (sourceAtMax) return;
        while (true) {
            // Below the cap here, so this is the copy's NextRequireExp.
            const int32_t next = EntryAt(requireList, copy.*level);
            if (copy.*exp < next) return;
            copy.*exp -= next;
            ++(copy.*level);
            if (copy.IsMaxLv()) return;
        }
    }
};
