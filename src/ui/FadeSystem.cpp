/*
 * Fades a panel by stepping the alpha of one shared colour in a coroutine, one step a frame.
 * FadeIn lowers the alpha and hides the panel at the end, while FadeOut raises it and leaves the
 * panel covering the screen. Both share the colour, the callback and the routine handle, so only
 * one fade may run at a time.
 */
#include "ui/FadeSystem.h"

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ViewTemplate.h"
#include "shell/TimeUtil.h"
#include "ui/SceneObjectExtentions.h"

#include <algorithm>
#include <string>

void FadeSystem::SetUp() {
    const auto builtins = AssetBundleCache::Builtins();
    const auto origin = builtins ? builtins->Load<engine::ViewTemplate>(FadePanelPath) : nullptr;
    if (origin) {
        engine::Object& panel = origin->Instantiate(GetRuntime(), &GetObject());
        panel.SetLocalPosition({0, 0, 0});
        panel.SetLocalScale({1, 1, 1});
        panel.SetActive(false);
        m_FadePanel_ = engine::Ref<engine::Object>(panel);
    } else {
        engine::Log(engine::LogLevel::Warning, std::string("fade system: no built-in ") + FadePanelPath);
    }
    // Set even when the panel is missing: the fades then paint nothing but still run and call
    // back.
    instance_ = this;
}

void FadeSystem::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

FadeSystem::~FadeSystem() {
    if (instance_ == this) instance_ = nullptr;
}

void FadeSystem::FadeIn(engine::Color startColor, std::function<void()> callback, float time) {
    ShowPanel(true);
    fadeTime_ = time;
    isFade_ = true;
    // Replaces the callback of a fade still running, which is then never called.
    callBackFunc_ = std::move(callback);
    col_ = startColor;
    PaintPanel();
    // Two routines on one colour would call the callback twice (two fade-ins) or never end (a
    // fade-out adds back each step the fade-in takes away): the new fade takes over.
    StopRoutine(routine_);
    routine_ = StartRoutine(FadeInRoutine());
}

void FadeSystem::FadeOut(engine::Color startColor, std::function<void()> callback, float time) {
    ShowPanel(true);
    // A fade-out asked for during another fade is dropped along with its callback; only a fade-in
    // takes over.
    if (isFade_) return;
    fadeTime_ = time;
    isFade_ = true;
    callBackFunc_ = std::move(callback);
    // The start colour's alpha is ignored, as a fade-out begins fully transparent.
    col_ = {startColor.r, startColor.g, startColor.b, 0};
    PaintPanel();
    StopRoutine(routine_);
    routine_ = StartRoutine(FadeOutRoutine());
}

// Writes the multiplicative colour, separate from the graphic colour that the fades paint, and
// does not show a hidden panel.
void FadeSystem::SetScreenOverlayColor(engine::Color color) {
    if (m_FadePanel_) SceneObjectExtentions::SetMultiplicativeColor(*m_FadePanel_, color);
}

engine::Routine FadeSystem::FadeInRoutine() {
    // A start alpha of 0 skips the loop, so the callback runs without waiting a frame.
    while (col_.a > 0) {
        col_.a = std::max(col_.a - Step(), 0.0f);
        PaintPanel();
        co_await engine::NextFrame{};
    }
    isFade_ = false;
    if (callBackFunc_) callBackFunc_();
    ShowPanel(false);
}

engine::Routine FadeSystem::FadeOutRoutine() {
    while (col_.a < 1) {
        // The clamp makes the last step land exactly on 1, which ends the loop.
        col_.a = std::min(col_.a + Step(), 1.0f);
        PaintPanel();
        co_await engine::NextFrame{};
    }
    if (callBackFunc_) callBackFunc_();
    isFade_ = false;
}

// The alpha change for one frame: a timestep of 0.02 over a fade time of 0.5 gives 0.04. The time
// is for a full change of 1, so a fade-in from alpha 0.5 takes half of it.
float FadeSystem::Step() const {
    // A fade of no length ends in its first step.
    return fadeTime_ > 0 ? TimeUtil::AnimationTimestep() / fadeTime_ : 1.0f;
}

void FadeSystem::ShowPanel(bool shown) {
    if (m_FadePanel_) m_FadePanel_->SetActive(shown);
}

void FadeSystem::PaintPanel() {
    if (!m_FadePanel_) return;
    if (auto* graphic = m_FadePanel_->GetComponent<engine::Graphic>()) graphic->SetColor(col_);
}
