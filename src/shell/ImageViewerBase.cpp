/*
 * Slides the menu panel between anchored height 0, open, and a closed height worked out from the
 * main canvas. Open and Close share one tween routine, which feeds every step to UpdateHandler;
 * the viewer calls UpdateHandler directly to place the panel without a slide.
 */
#include "shell/ImageViewerBase.h"

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"

void ImageViewerBase::Open() { Slide(ClosedPosition(), 0); }

void ImageViewerBase::Close() { Slide(0, ClosedPosition()); }

void ImageViewerBase::UpdateHandler(float value) {
    auto* rect = GetObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
}

float ImageViewerBase::ClosedPosition() const {
    const engine::Object* canvas = GetRuntime().Find("MainCanvas");
    const auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
    const float height = rect ? rect->Size().y : 0;
    // A canvas 1000 high gives -(1000 - 90) = -910.
    return -(height - MenuClosePos);
}

void ImageViewerBase::Slide(float from, float to) {
    engine::TweenSettings settings;
    settings.duration = SlideSeconds;
    settings.ease = engine::Ease::easeOutCubic;
    settings.name = SlideTweenName;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // A slide started during the other one replaces it rather than fight it for the panel.
    tweens.Stop(GetObject(), SlideTweenName);
    // The tween's callback tests this Ref, so a step arriving after the panel is gone is ignored.
    engine::Ref<ImageViewerBase> self = this;
    tweens.Value(GetObject(), from, to, settings, [self](float value) {
        if (self) self->UpdateHandler(value);
    });
}
