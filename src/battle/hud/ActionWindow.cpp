/*
 * Keeps one banner object at a time in animationObject. Opening destroys the one before it,
 * instantiates the template, writes the name into the label and its shadow, and starts Widen,
 * which measures the text and tweens both strips to fit. Closing plays the out state and starts
 * CloseOut, which polls the animator and then clears. Both routines carry the banner they were
 * started for and compare it with animationObject, so a routine left over from an earlier banner
 * does not touch its successor.
 */
#include "battle/hud/ActionWindow.h"

#include "content/AssetBundleCache.h"
#include "engine/Animator.h"
#include "engine/ComponentQueries.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"

#include <utility>

namespace {

void ActionWindowSetText(engine::Object& banner, const char* path, const std::string& text) {
    engine::Object* node = banner.Find(path);
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

ActionWindow* ActionWindow::Find(const engine::Runtime& runtime) {
    const auto found = engine::FindComponents<ActionWindow>(runtime, true);
    return found.empty() ? nullptr : found.front();
}

void ActionWindow::Open(engine::Runtime& runtime, const std::string& actionName) {
    if (ActionWindow* window = Find(runtime)) window->Open(actionName);
}

void ActionWindow::Close(engine::Runtime& runtime) {
    if (ActionWindow* window = Find(runtime)) window->Close();
}

void ActionWindow::Open(const std::string& actionName) {
    // Runs before the template is requested, so a failed load leaves no banner rather than the
    // previous skill's name.
    Clear();
    engine::Object* banner = AssetBundleCache::GetInstantiatedTemplate(TemplatePath, &GetObject());
    if (!banner) {
        engine::Log(engine::LogLevel::Warning, std::string("skill-name banner: no template ") + TemplatePath);
        return;
    }
    animationObject = banner;
    ActionWindowSetText(*banner, NamePath, actionName);
    ActionWindowSetText(*banner, NameShadowPath, actionName);
    StartRootEnumerator(Widen(animationObject), InTag);
}

engine::Routine ActionWindow::Widen(engine::Ref<engine::Object> banner) {
    // A banner replaced before this first step is already gone, and its successor has its own.
    if (!banner || banner.Get() != animationObject.Get()) co_return;
    engine::Object* name = banner->Find(NamePath);
    const auto* label = name ? name->GetComponent<engine::Text>() : nullptr;
    // A missing label counts as width 0 and the strip still opens, to the bare margin of 174. A
    // name 200 wide takes it from 64 to 374.
    const float width = label ? label->PreferredWidth() : 0;
    engine::Log(engine::LogLevel::Debug, "text.preferredWidth = " + std::to_string(width));
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    engine::TweenSettings settings;
    settings.duration = OpenTime;
    settings.ease = engine::Ease::easeInCirc;
    // The tweens live on the object, which may outlast this component.
    const engine::Ref<ActionWindow> self(this);
    tweens.Value(GetObject(), ClosedWidth, width + NameMargin, settings, [self](float value) {
        if (self) self->onUpdateWindowWidth(value);
    });
    // Same range and duration as the strip, but easing out instead of in: the shadow spreads fast
    // at first, runs ahead of the strip and meets it at the end.
    settings.ease = engine::Ease::easeOutCirc;
    tweens.Value(GetObject(), ClosedWidth, width + NameMargin, settings, [self](float value) {
        if (self) self->onUpdateWindowShadowWidth(value);
    });
}

// Looks the layer up again through animationObject on each call, so a step that arrives with no
// banner or no such layer changes nothing.
void ActionWindow::SetWidth(const char* path, float value) const {
    engine::Object* banner = animationObject.Get();
    engine::Object* layer = banner ? banner->Find(path) : nullptr;
    auto* rect = layer ? layer->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->SetSizeWithCurrentAnchors(0, value);
}

void ActionWindow::onUpdateWindowWidth(float value) {
    engine::Log(engine::LogLevel::Debug, "value = " + std::to_string(value));
    SetWidth(LayerPath, value);
}

void ActionWindow::onUpdateWindowShadowWidth(float value) { SetWidth(LayerShadowPath, value); }

void ActionWindow::Close() {
    engine::Object* banner = animationObject.Get();
    if (!banner) return;
    if (auto* animator = banner->GetComponent<engine::Animator>()) animator->Play(OutState);
    StartRootEnumerator(CloseOut(animationObject), OutTag);
}

engine::Routine ActionWindow::CloseOut(engine::Ref<engine::Object> banner) {
    // Gives the animator a frame to enter the out state. Read at once, the state could still be
    // the finished opening one, and the banner would vanish without its closing animation.
    co_await engine::NextFrame{};
    for (;;) {
        // A banner opened since belongs to its own close.
        if (banner.Get() != animationObject.Get()) co_return;
        const auto* animator = banner ? banner->GetComponent<engine::Animator>() : nullptr;
        // One full play of the state counts as 1, so 0.5 waits on. A banner without an animator is
        // cleared at the first check.
        if (!animator || animator->GetCurrentAnimatorStateInfo().normalizedTime >= 1) break;
        co_await engine::NextFrame{};
    }
    Clear();
}

void ActionWindow::Clear() {
    // The width tweens run on this component's object, not on the banner, so destroying the banner
    // does not end them. Left running, they would resize the next banner's strips.
    GetRuntime().Tweens().Stop(GetObject());
    if (engine::Object* banner = animationObject.Get()) GetRuntime().Destroy(*banner);
    animationObject = nullptr;
}
