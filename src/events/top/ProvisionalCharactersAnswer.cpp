/*
 * Answers the shell's character checks by passing them on to CharacterProvisionalRemove; it keeps
 * no state of its own.
 */
#include "events/top/ProvisionalCharactersAnswer.h"

#include "events/top/CharacterProvisionalRemove.h"

bool ProvisionalCharactersAnswer::IsDeleteCharacter() const { return CharacterProvisionalRemove::IsDeleteCharacter(); }

bool ProvisionalCharactersAnswer::IsDeleteCharacter(const SaveCharacter& character) const {
    return CharacterProvisionalRemove::IsDeleteCharacter(character);
}

bool ProvisionalCharactersAnswer::IsDeleteCharacterPaty() const {
    return CharacterProvisionalRemove::IsDeleteCharacterPaty();
}

PopupBase* ProvisionalCharactersAnswer::Create() {
    // Asks the no-argument check first, so callers can request the notice unconditionally and get
    // null when nothing is listed.
    if (!CharacterProvisionalRemove::IsDeleteCharacter()) return nullptr;
    return CharacterProvisionalRemove::Create();
}
