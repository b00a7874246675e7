#pragma once
// The kind of a quest, quest group or episode, which follows from its id.

#include <cstdint>

enum class QuestType : int32_t { Unknown = 0, Main = 1, Chara = 2, Event = 3 };
