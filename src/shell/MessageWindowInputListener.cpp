/*
 * Binds tap and back key to the window on its own object; both handlers hold a reference and test
 * it, since the window may be gone by then.
 */
#include "shell/MessageWindowInputListener.h"

#include "engine/Button.h"
#include "shell/MessageWindow.h"

void MessageWindowInputListener::SetUp() {
    engine::Ref<MessageWindow> window = GetComponent<MessageWindow>();
    if (!window) return;
    if (engine::Button* touchArea = window->NodeGroup().TouchArea.Get())
        AddClickListener(*touchArea, [window] {
            if (window) window->NextText();
        });
    AddAndroidBackButtonListener([window] {
        if (window && window->IsNeareset()) window->Disappear();
    });
}
