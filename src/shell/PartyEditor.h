#pragma once
// The party editor as the quest entry form opens it. Until the party screens register themselves at
// start-up, no editor opens.

#include "state/SeamRegistration.h"

#include <cstdint>
#include <functional>

class PartyEditor {
public:
    virtual ~PartyEditor() = default;
    /// Opens the editor for the quest group; closed runs once the editor has closed.
    virtual void Open(int32_t /*questGroupId*/, std::function<void()> /*closed*/) {}
};

/// nullptr restores the default; the editor must outlive its registration.
inline void SetPartyEditor(PartyEditor* editor) { SeamRegistration<PartyEditor>::Set(editor); }
inline PartyEditor& GetPartyEditor() { return SeamRegistration<PartyEditor>::Get(); }
