#pragma once
// The member picker a party column opens for one entry of one member of the shown team: the member's
// character, its element stone or one of its equipment slots. Not built yet: it opens nothing.

#include "shell/PopupBase.h"
#include "state/SaveUser.h"
#include "ui/CharacterColumnType.h"
#include "ui/PartyRole.h"

/// Main thread only.
class PartyEdit final : public PopupBase {
public:
    /// The picker of the entry, not shown yet; nullptr until the picker is built.
    static PartyEdit* Create(CharacterColumnType selectType, PartyAttribute attribute, PartyRole role);
};
