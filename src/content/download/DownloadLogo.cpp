/*
 * Loads the logo view from its bundle template, waits until its animation has played through, then
 * fades it from opaque to transparent and closes it.
 */
#include "content/download/DownloadLogo.h"

#include "engine/CanvasGroup.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"

DownloadLogo* DownloadLogo::Create(engine::Object* parent, std::function<void()> endAction) {
    DownloadLogo* view = CreateView<DownloadLogo>(BundlePath, TemplatePath, parent);
    if (!view) return nullptr;
    view->Prepare(BundlePath, std::move(endAction));
    return view;
}

void DownloadLogo::Update() {
    DownloadOpeningView::Update();
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // fading_ is never reset, so later updates cannot start a second fade.
    if (!AnimationPlayedThrough() || tweens.IsTweening(GetObject()) || fading_) return;
    fading_ = true;
    // The tween callbacks test this reference because the view may be destroyed during the fade.
    engine::Ref<DownloadLogo> self = this;
    engine::TweenSettings fade;
    fade.duration = FadeSeconds;
    tweens.Value(
        GetObject(), 1, 0, fade,
        [self](float alpha) {
            if (!self) return;
            if (auto* group = self->GetObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
        },
        [self] {
            if (self) self->Close();
        });
}
