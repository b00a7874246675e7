#pragma once
// The battle's character menu, as the rest of the battle asks about it. It does not open yet: it is
// never open, and closing it acts at once.

#include <functional>

class CharacterMenu {
public:
    /// Whether the menu ("System_Battle_CharacterMenu") is open.
    static bool IsOpen() { return false; }
    /// Closes the open menu and runs the action once it has disappeared; at once when none is open.
    static void CloseThenAct(const std::function<void()>& action) {
        if (action) action();
    }
};
