#pragma once
// The removal of ended event characters as the screens that use parties ask about it. The event
// characters register their answer at start-up; without it no character has to leave the teams and no
// popup opens.

#include "state/SeamRegistration.h"

class PopupBase;
class SaveCharacter;

class ProvisionalCharacters {
public:
    virtual ~ProvisionalCharacters() = default;
    /// Whether an event-limited character in the teams has expired.
    virtual bool IsDeleteCharacter() const { return false; }
    /// Whether the character's event time has run out, or a team holds a character whose event has
    /// ended; an enhancement does not take such a base.
    virtual bool IsDeleteCharacter(const SaveCharacter& character) const {
        (void)character;
        return false;
    }
    /// Whether a team holds a character whose event has ended.
    virtual bool IsDeleteCharacterPaty() const { return false; }
    /// The removal popup under the popup root, not shown yet; nullptr when nothing is due. Once it
    /// closes on the home screen it calls MyPage::ResetCharacterStanding, on the quest map the entry
    /// form rebuilds its parties, on the enhancement base selection
    /// EnhancementBaseSelect::StartPageTransition.
    virtual PopupBase* Create() { return nullptr; }
};

/// nullptr restores the default; the popup's owner must outlive its registration.
inline void SetProvisionalCharacters(ProvisionalCharacters* port) { SeamRegistration<ProvisionalCharacters>::Set(port); }
inline ProvisionalCharacters& GetProvisionalCharacters() { return SeamRegistration<ProvisionalCharacters>::Get(); }
