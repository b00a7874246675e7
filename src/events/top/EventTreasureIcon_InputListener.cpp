/*
 * Forwards a long press on the icon's button area to the view, provided both exist; the callback
 * checks the view again.
 */
#include "events/top/EventTreasureIcon_InputListener.h"

#include "events/top/EventTreasureIcon.h"
#include "shell/ButtonExtra.h"

void EventTreasureIcon_InputListener::SetUp() {
    const engine::Ref<EventTreasureIcon> icon = GetComponent<EventTreasureIcon>();
    if (!icon) return;
    if (ButtonExtra* area = icon->NodeGroup().Icon.Get())
        AddLongPressListener(*area, [icon] {
            if (icon) icon->OnLongPress();
        });
}
