#pragma once
// The character's full-size view that the quest map shows after a quest that extended a character.
// The character growth screens sit above the quest screens and register their view at start-up;
// without a registration no view opens and the map goes on at once.

#include "state/SeamRegistration.h"

#include <cstdint>

class ViewBase;

class CharacterView {
public:
    virtual ~CharacterView() = default;
    /// The view of the character, not shown yet; the caller places it, makes it appear and takes its
    /// destruction as its end. nullptr by default.
    virtual ViewBase* Create(int32_t /*charaId*/) { return nullptr; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetCharacterView(CharacterView* view) { SeamRegistration<CharacterView>::Set(view); }
inline CharacterView& GetCharacterView() { return SeamRegistration<CharacterView>::Get(); }
