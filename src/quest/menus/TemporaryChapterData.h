#pragma once
// Which chapter list the player last picked a chapter from, so that closing the episode select
// brings back the same chapter select. Kept for the whole run of the application.

#include "quest/menus/EpisodeCatalogForm.h"

#include <cstdint>
#include <vector>

/// Main thread only. Written field by field by the chapter select; never cleared during a run.
class TemporaryChapterData {
public:
    /// Main-story section of the last main chapter select a chapter was picked in.
    inline static int32_t SectionNum = 0;
    /// Character id of the last character chapter select a chapter was picked in.
    inline static int32_t CharaId = 0;
    /// Event period id of the last event chapter select a chapter was picked in.
    inline static int32_t EventPeriodId = 0;
    /// The chapter numbers that chapter select listed, in its order.
    inline static std::vector<int32_t> ChapterNums;
    inline static EpisodeCatalogForm Form = EpisodeCatalogForm::ChallengeableList;

    /// Tests only: the values at start-up.
    static void Reset() {
        SectionNum = 0;
        CharaId = 0;
        EventPeriodId = 0;
        ChapterNums.clear();
        Form = EpisodeCatalogForm::ChallengeableList;
    }
};
