/*
 * Wires the event top's two buttons and the back key to its handlers; a missing button is skipped,
 * and each callback tests its reference again when it fires.
 */
#include "events/top/EventTop_InputListener.h"

#include "engine/Button.h"
#include "events/top/EventTop.h"

void EventTop_InputListener::SetUp() {
    const engine::Ref<EventTop> top = GetComponent<EventTop>();
    if (!top) return;
    if (engine::Button* close = top->NodeGroup().CloseButton.Get())
        AddClickListener(*close, [top] {
            if (top) top->OnCloseButton();
        });
    if (engine::Button* info = top->NodeGroup().InfoButton.Get())
        AddClickListener(*info, [top] {
            if (top) top->OnEventInfoButton();
        });
    AddAndroidBackButtonListener([top] {
        if (top) top->OnBackKey();
    });
}
