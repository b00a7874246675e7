#pragma once
// The display of effect rows on combatants: the section of the effect script "CharaBuff" that shows a
// row, and the players a display started, one on each owner, until their sections end.

#include "content/EffectType.h"
#include "engine/Ref.h"
#include "ui/extensions/Attribute.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

inline constexpr const char* BuffEffectScript = "CharaBuff";

/// The section of the row's effect type; own is the attribute a self-attribute pursuit shows. None for
/// an effect without one.
std::optional<std::string> BuffEffectTag(EffectType type, Attribute own);

class BuffEffectPlayers {
public:
    void Clear() { players_.clear(); }
    /// Plays the section on the owner, destroyed when it ends, unless a player of the list already
    /// shows one there.
    void Play(const std::string& tag, engine::Object& owner);
    /// Drops the destroyed players; true while any remains.
    bool Playing();

private:
    std::vector<engine::Ref<engine::Object>> players_;
};
