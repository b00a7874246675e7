/*
 * Connects the notice popup's button and the Android back key to the popup, each through a Ref
 * tested when the input arrives.
 */
#include "events/top/EventInfo_InputListener.h"

#include "engine/Button.h"
#include "events/top/EventInfo.h"

void EventInfo_InputListener::SetUp() {
    const engine::Ref<EventInfo> info = GetComponent<EventInfo>();
    if (!info) return;
    if (engine::Button* close = info->NodeGroup().CloseButton.Get())
        AddClickListener(*close, [info] {
            if (info) info->CloseExec();
        });
    AddAndroidBackButtonListener([info] {
        if (info) info->OnBackKey();
    });
}
