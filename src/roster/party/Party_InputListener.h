#pragma once
// The party view's controls: the arrows and tabs switch teams, Status the stat panels, Recommend fills
// the shown team, Save sends every team, the menu and Back-to-quest buttons leave, and the back key
// leaves while nothing else is on screen or, inside the party popup, while the popup is on top.

#include "shell/InputListener.h"

class Party;

class Party_InputListener final : public InputListener {
public:
    /// Whether the back key is meant for the view: with no popup, no loading overlay and no open main
    /// menu, or inside the party popup with at most the popup and its cover under the popup root.
    static bool BackKeyReachesView(const Party& party);

protected:
    void SetUp() override;
};
