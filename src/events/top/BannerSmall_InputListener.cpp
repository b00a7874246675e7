/*
 * Wires each banner page's button to the view: a click passes the page's event id to
 * OnBannerButton, a press and its release reach OnPointer as true and false.
 */
#include "events/top/BannerSmall_InputListener.h"

#include "engine/Object.h"
#include "events/top/BannerSmall.h"
#include "shell/ButtonExtra.h"

void BannerSmall_InputListener::AddButton() {
    // Cleared first, so a repeated call does not stack a second set of listeners on the pages.
    ClearListeners();
    BannerSmall* view = GetComponent<BannerSmall>();
    if (!view) return;
    const engine::Ref<BannerSmall> self = view;
    for (const auto& [id, entry] : view->BannerObject()) {
        const engine::Object* page = entry.Banner.Get();
        ButtonExtra* button = page ? page->GetComponent<ButtonExtra>() : nullptr;
        if (!button) continue;
        AddClickListener(*button, [self, id = id] {
            if (self) self->OnBannerButton(id);
        });
        AddPointerDownListener(*button, [self] {
            if (self) self->OnPointer(true);
        });
        AddPointerUpListener(*button, [self] {
            if (self) self->OnPointer(false);
        });
    }
}
