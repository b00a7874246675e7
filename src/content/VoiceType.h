/*
 * Gives each kind of menu voice a fixed 32-bit number, 0 to 7.
 */
#pragma once
// The kinds of menu voice.

#include <cstdint>

enum class VoiceType : int32_t {
    GachaCharaAppear = 0,
    MainIn = 1,
    MainCharaAct = 2,
    MainCharaChange = 3,
    Awakening = 4,
    OrganizationCharaChange = 5,
    CommonCharaAct = 6,
    QuestresultLevelup = 7,
};
