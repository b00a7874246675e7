#pragma once
// The skill growth views after a quest: member by member, one view at a time, each closed by its OK.

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Object;
}

/// The routine over the own members' user character ids, in member order. It compares each member's
/// record before the quest (SaveData::BeforeQuestEnd::CharacterList) with the one after
/// (SaveData::CharacterList), opens the member's views (SkillGrowthSteps) under parent through the
/// registered SkillGrowthView, waits frame by frame for each OK, and calls onComplete once every member
/// is done. A member without both records, or whose character has no master row, is skipped and
/// logged. Without growth the routine ends in its first step. No view opens once parent is gone.
engine::Routine SkillRankUpGrowthExtend(std::vector<int32_t> userCharacterIds, engine::Ref<engine::Object> parent,
                                        std::function<void()> onComplete);
