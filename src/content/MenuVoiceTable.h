#pragma once
// What the sound service asks of the session holders above it: a character's menu voice names of
// one voice type. The session holders register their menu voice table at start-up; until then no
// character has a row.

#include "content/VoiceType.h"
#include "state/SeamRegistration.h"

#include <string>
#include <vector>

class MenuVoiceTable {
public:
    virtual ~MenuVoiceTable() = default;
    /// The names of the character's row for the type, empty cells kept, in column order; an empty
    /// list for a type the row has no list of; nullptr when the character has no row.
    virtual const std::vector<std::string>* MenuVoiceNames(const std::string& /*resourceId*/,
                                                           VoiceType /*type*/) const {
        return nullptr;
    }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetMenuVoiceTable(const MenuVoiceTable* table) { SeamRegistration<const MenuVoiceTable>::Set(table); }
inline const MenuVoiceTable& GetMenuVoiceTable() { return SeamRegistration<const MenuVoiceTable>::Get(); }
