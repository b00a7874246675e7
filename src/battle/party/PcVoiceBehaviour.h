#pragma once
// The battle voices of a party member: its voice player in the sound service and one random cue of a
// requested kind from the battle character voice table.

#include "engine/Component.h"
#include "script/ScriptVoiceTypes.h"

#include <string>

class PcVoiceBehaviour final : public engine::Component {
public:
    using VoiceType = PcVoiceType;

    /// One of the member's non-empty names of the kind, chosen evenly, on its voice player. A Damage
    /// voice is dropped while the player still speaks, an Attack voice while attack voices are
    /// blocked; a member without a row or names plays nothing.
    void PlayVoice(VoiceType type);
    /// Attack voices are dropped for that many seconds of the animation clock.
    void BlockAttackVoice(float seconds) { m_AttackVoiceBlockTimeLeft = seconds; }
    /// The resource id of the member's battle record; empty without one.
    std::string ResourceId() const;

protected:
    void SetUp() override;
    void Update() override;
    void OnDestroy() override;

private:
    int m_VoicePlayerKey = -1;
    float m_AttackVoiceBlockTimeLeft = 0;
};
