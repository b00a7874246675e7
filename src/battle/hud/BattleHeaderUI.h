#pragma once
// The battle's header HUD piece.

#include "engine/Component.h"

#include <cstdint>

class BattleHeaderUI final : public engine::Component {
public:
    /// The header stands at its normal place.
    bool IsDefaultPos() const { return true; }
    /// Redraws the members' face icons; none are drawn yet.
    void UpdateFaceIcons() {}
    /// Shakes the face icon of the member at that index of the battle record's character list; no face
    /// icons are drawn yet.
    void ShakeFaceIcon(int32_t /*index*/) {}
    /// Shows the formation-buff mark on the member slot of that party-list index; the header's slots
    /// are drawn with the face icons.
    void PlayFormationBuffStartEffect(int32_t /*slot*/) {}
    /// Exchanges the header slots of the two character-list indices after a member swap; the slots are
    /// drawn with the face icons.
    void SwitchMember(int32_t /*outgoing*/, int32_t /*incoming*/) {}
    /// Shows that the formation cool time of the member slot of that party-list index has run out;
    /// drawn with the face icons.
    void PlayCoolTimeEndEffect(int32_t /*slot*/) {}
};
