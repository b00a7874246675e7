#pragma once
// A boss's voice player and its voices from the boss voice table, for the body or one of its parts.

#include "engine/Component.h"
#include "script/ScriptVoiceTypes.h"

#include <string>

class BossVoiceBehaviour final : public engine::Component {
public:
    using VoiceType = BossVoiceType;

    /// The resource id of the boss's monster row, read through the object's BossData; empty without one.
    std::string ResourceId() const;
    /// One of the non-empty names of the kind in the row of ResourceId + "_" + partsLabel (the body's
    /// row for an empty label), chosen evenly. A damage voice never cuts a voice still playing short;
    /// nothing without a row, names or player.
    void PlayVoice(VoiceType type, const std::string& partsLabel);

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    int m_VoicePlayerKey = -1;
};
