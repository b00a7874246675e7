#pragma once
// The kind of an event period; the server data fixes the numbers and may use others.

#include <cstdint>

enum class QuestEventType : int32_t {
    NotEvent = 0, ScenarioEvent = 1, BossEvent = 2, RankingEvent = 3, EvilGodEvent = 4, KeyEvent = 5
};
