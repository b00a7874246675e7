/*
 * Fades a child image by running an alpha tween on it. Both directions go through Fade, which
 * replaces a running tween, and Update hides the image once no tween is left. Without the child
 * image the calls have no effect.
 */
#include "ui/FadeManager.h"

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "ui/SceneObjectExtentions.h"

void FadeManager::SetUpInstance() {
    image_ = engine::Ref<engine::Object>(GetObject().Find("Image"));
    if (image_) image_->SetActive(false);
    SetScreenFade(this);
}

void FadeManager::OnDestroy() {
    // Only the current instance withdraws the registration; destroying a duplicate leaves it in
    // place.
    if (Instance() == this) SetScreenFade(nullptr);
    SingletonComponent<FadeManager>::OnDestroy();
}

void FadeManager::SetColor(engine::Color color) {
    if (image_) SceneObjectExtentions::SetMultiplicativeColor(*image_, color);
}

void FadeManager::FadeOut(float time) { Fade(0, 1, time); }

void FadeManager::FadeIn(float time) { Fade(1, 0, time); }

void FadeManager::Fade(float from, float to, float time) {
    engine::Object* image = image_.Get();
    if (!image) return;
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    if (tweens.IsTweening(*image)) tweens.Stop(*image);
    image->SetActive(true);
    // The fade keeps the image's own r, g, b: a colour set before it only lends its alpha.
    const auto* graphic = image->GetComponent<engine::Image>();
    const engine::Color own = graphic ? graphic->GetColor() : engine::Color::White();
    // Sets the starting alpha at once, so the image does not appear with the alpha of an earlier
    // colour.
    SceneObjectExtentions::SetMultiplicativeColor(*image, {own.r, own.g, own.b, from});
    engine::TweenSettings settings;
    settings.duration = time;
    tweens.Fade(*image, from, to, settings);
}

bool FadeManager::IsActive() const { return image_ && image_->ActiveSelf(); }

void FadeManager::Cleanup() {
    if (image_) image_->SetActive(false);
}

void FadeManager::Update() {
    engine::Object* image = image_.Get();
    // The direction is not looked at: after a fade-out, too, the image is hidden once its tween
    // has ended.
    if (!image || !image->ActiveSelf() || GetRuntime().Tweens().IsTweening(*image)) return;
    // Resets the colour before hiding, so that no faded alpha is left on the image.
    SceneObjectExtentions::SetMultiplicativeColor(*image, engine::Color::White());
    image->SetActive(false);
}
