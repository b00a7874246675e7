#pragma once
// The party editor the quest entry form opens: the party popup over the form.

#include "shell/PartyEditor.h"

class PartyPopupEditor final : public PartyEditor {
public:
    /// Makes the popup appear; closed runs once it has gone, after the map character shows again.
    void Open(int32_t questGroupId, std::function<void()> closed) override;
};
