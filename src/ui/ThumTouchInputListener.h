#pragma once
// The input of a thumbnail view: a tap on its touch area runs the view's tap action, a long press its
// long-press action (and its release no tap). Attached at the end of the view's appear sequence.

#include "engine/Ref.h"
#include "shell/ButtonExtra.h"
#include "shell/InputListener.h"

/// View: a component on the listener's object with OnClick, OnLongPress and a NodeGroup whose
/// ButtonArea is the touch area.
template <typename View>
class ThumTouchInputListener : public InputListener {
protected:
    void SetUp() override {
        engine::Ref<View> view = GetComponent<View>();
        if (!view) return;
        const auto area = view->NodeGroup().ButtonArea;
        ButtonExtra* button = area ? area->template GetComponent<ButtonExtra>() : nullptr;
        if (!button) return;
        AddTapAndLongPressListeners(
            *button,
            [view] {
                if (view) view->OnClick();
            },
            [view] { return view && view->OnLongPress(); });
    }
};
