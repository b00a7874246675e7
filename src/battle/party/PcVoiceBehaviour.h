#pragma once
// The battle voices of a party member.

#include "engine/Component.h"

class PcVoiceBehaviour final : public engine::Component {
public:
    enum class VoiceType {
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
        QuestresultLevelup = 14
    };

    /// A random cue of the kind from the member's voice table; no member has a voice table yet.
    void PlayVoice(VoiceType /*type*/) {}
};
