/*
 * Connects a row's two touch areas to its PresentListItem: both share one tap handler, and the
 * thumbnail area adds a long press whose handler reports whether an action ran.
 */
#include "events/present/PresentListItem_InputListener.h"

#include "events/present/PresentListItem.h"
#include "shell/ButtonExtra.h"

void PresentListItem_InputListener::SetUp() {
    const engine::Ref<PresentListItem> item = GetComponent<PresentListItem>();
    if (!item) return;
    const auto click = [item] {
        if (item) item->OnClick();
    };
    if (ButtonExtra* area = item->NodeGroup().ButtonArea.Get()) AddClickListener(*area, click);
    if (ButtonExtra* area = item->NodeGroup().ThumLongTouchArea.Get()) {
        AddTapAndLongPressListeners(*area, click, [item] { return item && item->OnThumLongTouch(); });
    }
}
