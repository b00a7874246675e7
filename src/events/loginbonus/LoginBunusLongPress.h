#pragma once
// The touch area of a reward on an event login-bonus board: a click and a long press, each running the
// action the board gave it.

#include "shell/ViewBase.h"

#include <functional>

/// Main thread only. Empty actions do nothing.
class LoginBunusLongPress final : public ViewBase {
public:
    using Action = std::function<void()>;

    void OnClick();
    void OnLongPress();
    void SetClickAction(Action action) { m_ClickAction = std::move(action); }
    /// An empty action makes a long press do nothing.
    void OverwriteLongPressAction(Action action) { m_LongPressAction = std::move(action); }
    bool HasLongPressAction() const { return static_cast<bool>(m_LongPressAction); }

private:
    Action m_ClickAction;
    Action m_LongPressAction;
};
