/*
 * Connects the close button, the entries and the back key to the popup's two handlers. The entries
 * are collected by one walk over the scroll content, so they must be in place before SetUp runs.
 */
#include "quest/menus/ChapterSelect_InputListener.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "quest/menus/ChapterListItem.h"
#include "quest/menus/ChapterSelect.h"

void ChapterSelect_InputListener::SetUp() {
    ChapterSelect* popup = GetComponent<ChapterSelect>();
    if (!popup) return;
    const ChapterSelect_NodeGroup& nodes = popup->NodeGroup();
    // The callbacks hold a Ref and test it on each call, so one that fires with the Ref empty does
    // nothing.
    const engine::Ref<ChapterSelect> self = popup;
    if (auto* close = nodes.CloseButton ? nodes.CloseButton->GetComponent<engine::Button>() : nullptr)
        AddClickListener(*close, [self] {
            if (self) self->OnCloseButtonClick();
        });
    if (const engine::Object* content = nodes.ScrollContent.Get())
        for (engine::Object* child : content->Children()) {
            auto* item = child->GetComponent<ChapterListItem>();
            auto* button = item ? child->GetComponent<engine::Button>() : nullptr;
            // Children that are no chapter entry, or have no button, get no listener.
            if (!button) continue;
            const engine::Ref<ChapterListItem> tapped = item;
            AddClickListener(*button, [self, tapped] {
                if (self && tapped) self->OnListItemClick(*tapped);
            });
        }
    AddAndroidBackButtonListener([self] {
        if (self && self->IsNeareset()) self->OnCloseButtonClick();
    });
}
