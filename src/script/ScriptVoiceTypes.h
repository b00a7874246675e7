#pragma once
// The voice kinds of the three battle voice players, as the voice words of scripts name them.

#include <cstdint>

enum class PcVoiceType : int32_t {
    QuestStart = 0,
    Warning = 1,
    QuestClear = 2,
    Continue = 3,
    Appearance = 4,
    Damage = 5,
    Dying = 6,
    Attack = 7,
    Formation = 8,
    ActiveSkill1 = 9,
    ActiveSkill2 = 10,
    PrismBurst = 11,
    FullBurstCenter = 12,
    FullBurstSide = 13,
    QuestresultLevelup = 14,
};

enum class EnemyVoiceType : int32_t {
    Dying = 0,
    Action00 = 1,
};

enum class BossVoiceType : int32_t {
    Damage = 0,
    Dying = 1,
    Shout = 2,
    Action00 = 3,
    Action01 = 4,
    Action02 = 5,
    Action03 = 6,
    Action04 = 7,
    Action05 = 8,
    Action06 = 9,
    Action07 = 10,
    Action08 = 11,
    Action09 = 12,
    Action10 = 13,
};
