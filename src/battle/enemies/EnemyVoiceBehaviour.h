#pragma once
// An enemy's voice player and its dying and action voices from the monster voice table.

#include "engine/Component.h"
#include "script/ScriptVoiceTypes.h"

#include <string>

class EnemyVoiceBehaviour final : public engine::Component {
public:
    using VoiceType = EnemyVoiceType;

    /// The resource id of the enemy's monster row; empty without one.
    std::string ResourceId() const;
    /// One of the monster's non-empty names of the kind, chosen evenly; nothing without a row or names.
    void PlayVoice(VoiceType type);

protected:
    void SetUp() override;
    void OnDestroy() override;

private:
    int m_VoicePlayerKey = -1;
};
