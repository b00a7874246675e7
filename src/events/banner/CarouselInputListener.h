#pragma once
// The taps and touches of a banner carousel's pages: a click performs the page's banner, a press holds
// the carousel still until it is released; no sound, no back key. The carousel view names its pages in
// BannerObject() (an id to an entry whose Banner is the page) and takes OnBannerButton(id) and
// OnPointer(pressed).

#include "engine/Object.h"
#include "engine/Ref.h"
#include "shell/ButtonExtra.h"
#include "shell/InputListener.h"

template <typename View>
class CarouselInputListener : public InputListener {
public:
    /// Replaces every registration with the buttons of the banners' own pages (never the copies).
    void AddButton() {
        ClearListeners();
        View* view = GetComponent<View>();
        if (!view) return;
        const engine::Ref<View> self = view;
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

protected:
    void SetUp() override { AddButton(); }
};
