/*
 * Forwards a tap on the category icon's button area to the icon's OnClick, provided the icon still
 * exists at that moment.
 */
#include "events/challengelist/ListCategoryIcon_InputListener.h"

#include "engine/Button.h"
#include "events/challengelist/ListCategoryIcon.h"

void ListCategoryIcon_InputListener::SetUp() {
    const engine::Ref<ListCategoryIcon> icon = GetComponent<ListCategoryIcon>();
    if (!icon) return;
    if (engine::Button* area = icon->NodeGroup().ButtonArea.Get())
        AddClickListener(*area, [icon] {
            if (icon) icon->OnClick();
        });
}
