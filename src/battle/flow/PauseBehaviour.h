#pragma once
// The stop switch of one pausable battle object: characters, enemies, bosses, treasure boxes, damage
// popups and the effects action scripts create. Pausing switches every moving part of the object off
// (and restarting back on) in one fixed order; nothing else of the parts is saved or restored, so a
// second call with the same flag only repeats the same settings. Parts whose kinds are not registered
// in the component registry are skipped.

#include "engine/Component.h"

namespace engine {
class Object;
}

class PauseBehaviour final : public engine::Component {
public:
    bool IsPause() const { return m_IsPause_; }
    void SetIsPause(bool pause) { m_IsPause_ = pause; }

    /// Pauses (true) or restarts (false) every moving part of the object.
    void CharacterPause(bool pause);

    /// Pauses or resumes every tween on the object and on all its descendants.
    static void PauseTween(engine::Object& object, bool pause);

private:
    bool m_IsPause_ = false;
};
