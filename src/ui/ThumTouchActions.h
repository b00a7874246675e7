#pragma once
// The tap and long-press actions of a thumbnail, which its input listener runs when the touch area
// reports them. The actions are read when the event fires, so later changes take effect.

#include <functional>
#include <utility>

class ThumTouchActions {
public:
    using TouchAction = std::function<void()>;

    void SetClickAction(TouchAction action) { m_ClickAction = std::move(action); }
    /// None disables the long press.
    void OverwriteLongPressAction(TouchAction action) { m_LongPressAction = std::move(action); }
    void OnClick() const {
        if (m_ClickAction) m_ClickAction();
    }
    /// Whether there was an action to run.
    bool OnLongPress() const {
        if (!m_LongPressAction) return false;
        m_LongPressAction();
        return true;
    }

protected:
    ~ThumTouchActions() = default;

private:
    TouchAction m_ClickAction;
    TouchAction m_LongPressAction;
};
