#pragma once
// The event-limited characters' answer to the screens that ask whether ended event characters must
// leave the teams: the removal notice's checks and the notice itself.

#include "shell/ProvisionalCharacters.h"

class ProvisionalCharactersAnswer final : public ProvisionalCharacters {
public:
    bool IsDeleteCharacter() const override;
    bool IsDeleteCharacter(const SaveCharacter& character) const override;
    bool IsDeleteCharacterPaty() const override;
    /// The removal notice when the removal list is not empty; nullptr otherwise.
    PopupBase* Create() override;
};
