/*
 * Wires the banner pages' buttons to the view on the same object: clicks go to OnBannerButton,
 * press and release to OnPointer, which holds the quiet time at zero in between. It has to run
 * again after the pages are rebuilt, since the listeners belong to the buttons of the earlier
 * ones.
 */
#include "events/banner/Banner_InputListener.h"

#include "engine/Object.h"
#include "events/banner/Banner.h"
#include "shell/ButtonExtra.h"

void Banner_InputListener::AddButton() {
    ClearListeners();
    Banner* view = GetComponent<Banner>();
    if (!view) return;
    const engine::Ref<Banner> self = view;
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
