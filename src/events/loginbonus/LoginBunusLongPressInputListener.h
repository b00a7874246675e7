#pragma once
// Connects the button of a reward's touch area to its view's click and long-press actions; no sound.

#include "shell/InputListener.h"

class LoginBunusLongPress;

class LoginBunusLongPressInputListener final : public InputListener {
public:
    /// The click and the long press of the ButtonExtra on the view's object run the view's actions;
    /// nothing without one. Replaces what an earlier call connected.
    void Set(LoginBunusLongPress& view);
};
