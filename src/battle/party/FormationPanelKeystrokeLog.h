#pragma once
// The log of the panel moves the player made in this battle.

class FormationPanelKeystrokeLog {
public:
    static void Clear() {}
};
