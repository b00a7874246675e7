/*
 * Ties the button's click and long press to the view's actions, dropping earlier connections
 * first, even when no button is found.
 */
#include "events/loginbonus/LoginBunusLongPressInputListener.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "events/loginbonus/LoginBunusLongPress.h"
#include "shell/ButtonExtra.h"

void LoginBunusLongPressInputListener::Set(LoginBunusLongPress& view) {
    ClearListeners();
    ButtonExtra* button = view.GetComponent<ButtonExtra>();
    if (!button) {
        engine::Log(engine::LogLevel::Warning, view.GetObject().Path() + ": a reward's touch area has no button");
        return;
    }
    // Both listeners test this reference, so a press after the view is gone calls nothing.
    const engine::Ref<LoginBunusLongPress> held = &view;
    AddClickListener(*button, [held] {
        if (held) held->OnClick();
    });
    AddLongPressListener(*button, [held] {
        if (held) held->OnLongPress();
    });
}
