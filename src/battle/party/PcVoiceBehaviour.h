#pragma once
// The battle voices of a party member.

#include "engine/Component.h"
#include "script/ScriptVoiceTypes.h"

class PcVoiceBehaviour final : public engine::Component {
public:
    using VoiceType = PcVoiceType;

    /// A random cue of the kind from the member's voice table; no member has a voice table yet.
    void PlayVoice(VoiceType /*type*/) {}
};
