#pragma once
// The full reveal of a newly obtained character, which the gacha owns. The gacha sits above the quest
// screens and registers it at start-up; until then no reveal opens and the caller goes on at once.

#include "state/SeamRegistration.h"

namespace engine {
class Object;
}

class TemporaryReward;

class CharacterReveal {
public:
    virtual ~CharacterReveal() = default;
    /// Opens the reveal of the reward's character under parent, without background and without a
    /// callback; the caller watches the returned object until it is gone. nullptr: no reveal opened.
    virtual engine::Object* Create(const TemporaryReward& /*reward*/, engine::Object& /*parent*/) { return nullptr; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetCharacterReveal(CharacterReveal* reveal) { SeamRegistration<CharacterReveal>::Set(reveal); }
inline CharacterReveal& GetCharacterReveal() { return SeamRegistration<CharacterReveal>::Get(); }
