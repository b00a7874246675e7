/*
 * Moves the cover's alpha from one end to the other over FADE_TIME and then calls the action given
 * for that direction. Begin restarts the clock, so a new fade replaces a running one.
 */
#include "shell/scenes/SplashFade.h"

#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <algorithm>

void SplashFade::SetUp() {
    m_Color = {1, 1, 1, 1};
    m_FadeInComplete = {};
    m_FadeOutComplete = {};
    alpha_ = 1;
    Apply();
}

void SplashFade::FadeIn(std::function<void()> action) {
    m_FadeInComplete = std::move(action);
    Begin(1, 0);
}

void SplashFade::FadeOut(std::function<void()> action) {
    m_FadeOutComplete = std::move(action);
    Begin(0, 1);
}

void SplashFade::Begin(float from, float to) {
    from_ = from;
    to_ = to;
    elapsed_ = 0;
    alpha_ = from;
    fading_ = true;
    Apply();
}

void SplashFade::SetColor(engine::Color color) {
    m_Color.r = color.r;
    m_Color.g = color.g;
    m_Color.b = color.b;
    Apply();
}

void SplashFade::Update() {
    if (!fading_) return;
    elapsed_ += GetRuntime().DeltaTime();
    const float t = std::min(elapsed_ / FADE_TIME, 1.0f);
    // Half way through a fade-out, at 0.225 s, t is 0.5 and the eased alpha is already 0.875.
    alpha_ = from_ + (to_ - from_) * engine::EvaluateEase(engine::Ease::easeOutCubic, t);
    Apply();
    if (t < 1) return;
    fading_ = false;
    auto& complete = to_ > from_ ? m_FadeOutComplete : m_FadeInComplete;
    // The slot is emptied before the call, so an action that starts another fade keeps the action
    // it stores.
    if (auto action = std::exchange(complete, {})) action();
}

void SplashFade::Apply() {
    if (auto* image = GetObject().GetComponent<engine::Image>()) image->SetColor({m_Color.r, m_Color.g, m_Color.b, alpha_});
}
