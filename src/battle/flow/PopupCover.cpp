/*
 * Fades the lower view's CanvasGroup and shows the upper view, which carries the action that
 * restores the lower one. Without a CanvasGroup there is no fade, but the upper view still
 * appears.
 */
#include "battle/flow/PopupCover.h"

#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "shell/ViewBase.h"

void PopupCover::ShowOver(ViewBase& below, ViewBase& above) {
    engine::Object& object = below.GetObject();
    if (auto* group = object.GetComponent<engine::CanvasGroup>()) {
        engine::TweenSettings settings;
        settings.duration = FadeSeconds;
        settings.ease = engine::Ease::linear;
        engine::Ref<engine::CanvasGroup> faded(*group);
        engine::TweenRunner& tweens = object.GetRuntime().Tweens();
        const engine::TweenId fade = tweens.Value(object, group->Alpha(), 0, settings, [faded](float alpha) {
            if (faded) faded->SetAlpha(alpha);
        });
        // The tween is stopped before the alpha is reset; if the upper view closes within the 0.1
        // seconds, a running fade would otherwise pull the alpha down again.
        above.AddBeforeDisappearAction([faded, fade](ViewBase&) {
            if (!faded) return;
            faded->GetRuntime().Tweens().Stop(fade);
            faded->SetAlpha(1);
        });
    }
    above.Appear();
}
