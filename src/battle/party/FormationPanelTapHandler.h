#pragma once
// The gate of taps on the formation panels.

class FormationPanelTapHandler {
public:
    /// Class-wide: whether a tap on a panel is taken.
    static bool Intaractable() { return intaractable_; }
    static void SetIntaractable(bool interactable) { intaractable_ = interactable; }
    static void Reset() { intaractable_ = true; }

private:
    inline static bool intaractable_ = true;
};
