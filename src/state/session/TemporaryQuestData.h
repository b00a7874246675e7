#pragma once
// The chosen episode, quest group and quest of the quest screens.

#include "net/DateTime.h"

#include <cstdint>

struct TemporaryQuestData {
    int32_t episode_id = 0;
    int32_t quest_group_id = 0;
    int32_t prev_quest_group_id = 0;
    /// The quest group the latest quest result cleared for the first time.
    int32_t FirstClearQuestGroupId = 0;
    /// Application time at which the quest map scene last started; earlier than any period until then.
    DateTime QuestMapStartAt = ZeroDateTime();
};
