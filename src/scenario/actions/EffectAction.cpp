/*
 * Turns effect commands into views tracked in EffectPool_, which links the start of an effect with
 * its later removal. StartEffect checks the command, creates the view, adds it to the pool, then
 * sizes, sorts and places it. FadeLayer takes the matching entries out of the pool, waits for
 * their fade and hands the objects over for destruction. Update drops entries whose object went
 * some other way.
 */
#include "scenario/actions/EffectAction.h"

#include "content/AssetBundleCache.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Ease.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "scenario/MsgWinAction.h"
#include "scenario/ScenarioParams.h"
#include "scenario/SceneFieldRefs.h"
#include "scenario/view/EnvEffect.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "ui/SceneCanvases.h"
#include "ui/TweenExtra.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace ScenarioScript {

namespace {

struct EffectPlace {
    const char* name;
    float x;
};
// Local x positions under the parent, so "left2" at -192 lies halfway between "center" at 0 and
// "left" at -384.
constexpr std::array<EffectPlace, 5> EffectPlaces = {
    {{"left", -384}, {"right", 384}, {"center", 0}, {"left2", -192}, {"right2", 192}}};

// Alpha goes to 0 before the animation is set up, so the effect is not seen at full strength
// first. An object without a CanvasGroup is left as it is, and an alpha component already present
// is reused.
void EffectFadeIn(engine::Object& effect) {
    auto* group = effect.GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->SetAlpha(0);
    auto* fade = effect.GetComponent<CharaAlphaAnimationBehaviour>();
    if (!fade) fade = &effect.AddComponent<CharaAlphaAnimationBehaviour>();
    fade->setData(1, EffectAction::OpeningFadeTime, nullptr);
}

// Hands the destruction to the event controller, or does it immediately when there is none. The
// closure keeps a Ref and tests it, because the object may be gone by the time the event runs.
void DestroyLater(const engine::Ref<engine::Object>& effect) {
    const auto destroy = [effect] {
        if (effect) effect->GetRuntime().Destroy(*effect);
    };
    TimeEventController* scheduler = TimeEventController::getInstance();
    if (!scheduler) return destroy();
    auto event = std::make_shared<TimeEvent>();
    event->SetEvent(destroy);
    scheduler->Request(std::move(event));
}

}  // namespace

void EffectAction::DoAction(const std::string& cmdMessage) {
    const auto ran = Run(cmdMessage);
    if (!ran) scenario_params::LogFailure("EffectAction", ran.Error());
}

engine::Result<void> EffectAction::Run(const std::string& cmdMessage) {
    auto params = ScenarioUtility::GetParam(cmdMessage);
    if (!params) return engine::Fail(params.Error());
    m_commands_ = std::move(*params);
    const std::string name = scenario_params::Text(m_commands_, "effect");
    if (name == "close" || name == "Close") {
        // A close without a layer takes 0, which means every layer, while a start without one is
        // put in layer 1.
        const auto layer = scenario_params::Int(m_commands_, "layer", 0);
        if (!layer) return engine::Fail(layer.Error());
        FadeLayer(*layer);
        return {};
    }
    return StartEffect(name);
}

engine::Result<void> EffectAction::StartEffect(const std::string& name) {
    if (!scenario_params::IsPlainName(name)) return engine::Fail("the effect name \"" + name + "\" is not a plain name");
    // Layer, scale and parent are checked before the view is created, so a command that fails on
    // them leaves no half-built effect.
    const auto layer = scenario_params::Int(m_commands_, "layer", 1);
    if (!layer) return engine::Fail(layer.Error());
    std::optional<float> scale;
    if (m_commands_.contains("scale")) {
        const auto read = scenario_params::Float(m_commands_, "scale", 1);
        if (!read) return engine::Fail(read.Error());
        scale = *read;
    }
    const bool back = scenario_params::Text(m_commands_, "pos") == "back";
    engine::Object* parent = (back ? m_BackParents_ : m_MiddleParents_).Get();
    if (!parent) return engine::Fail("the view has no effect parent");

    // An effect named "rain" asks for "rain.prefab" from "Download/UiParts/Pack_EnvEffect_rain";
    // the name becomes part of both strings, hence the IsPlainName test above.
    EnvEffect* view = AssetBundleCache::CreateView<EnvEffect>(BundlePrefix + name, name + ".prefab");
    if (!view) return {};
    engine::Object& effect = view->GetObject();
    // EffectFadeIn does nothing on an object without this group.
    if (!effect.GetComponent<engine::CanvasGroup>()) effect.AddComponent<engine::CanvasGroup>();
    EffectPool_.push_back({engine::Ref<engine::Object>(effect), !back, engine::Ref<EnvEffect>(view), *layer});

    effect.SetName(EffectName);
    auto* rect = effect.GetComponent<engine::RectTransform>();
    if (!rect) rect = &effect.AddComponent<engine::RectTransform>();
    const engine::Object* screen = SceneCanvases::SystemCanvas();
    if (const auto* screenRect = screen ? screen->GetComponent<engine::RectTransform>() : nullptr) {
        rect->SetSizeWithCurrentAnchors(0, screenRect->Size().x);
        rect->SetSizeWithCurrentAnchors(1, screenRect->Size().y);
    }
    // The root needs its own canvas before SortEffect runs, since that reaches only canvases
    // already present.
    auto* canvas = effect.GetComponent<engine::Canvas>();
    if (!canvas) canvas = &effect.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);

    if (!back) parent->SetActive(true);
    effect.SetParent(parent, false);
    const auto* parentCanvas = parent->GetComponent<engine::Canvas>();
    // Counted after SetParent, so the new effect is included: a parent at order 10 that had two
    // children now has three, which gives 10 + 3 + 1 = 14.
    const auto order = (parentCanvas ? parentCanvas->SortingOrder() : 0) + static_cast<std::int32_t>(parent->ChildCount()) + 1;
    SortEffect(effect, order);

    if (scenario_params::Text(m_commands_, "wait") == "on") {
        // Raised only once the failing paths are passed, since this class lowers it again only
        // through the destruction of the view.
        ScenarioUtility::Instance().IsWaitOn = true;
        view->AddDestroyAction([](ViewBase&) { ScenarioUtility::Instance().IsWaitOn = false; });
    }
    const std::string place = scenario_params::Text(m_commands_, "setpos");
    const auto at = std::find_if(EffectPlaces.begin(), EffectPlaces.end(), [&](const EffectPlace& entry) { return place == entry.name; });
    // An unknown or missing place leaves the position as it is.
    if (at != EffectPlaces.end()) effect.SetLocalPosition({at->x, 0, 0});
    if (scale) effect.SetLocalScale({*scale, *scale, 1});
    view->Appear();

    const MsgWinAction* window = ScenarioUtility::Instance().MWinAction.Get();
    // A missing window counts as one that has not finished its first fade. The loop covers the
    // whole pool, so effects started earlier in the opening go back to alpha 0 together with the
    // new one.
    if (!window || !window->FirstFadeInEnd())
        for (const EffectData& entry : EffectPool_)
            if (engine::Object* shown = entry.EffectObj.Get()) EffectFadeIn(*shown);
    return {};
}

void EffectAction::SortEffect(engine::Object& effect, std::int32_t order) {
    for (engine::Canvas* canvas : effect.GetComponentsInChildren<engine::Canvas>(true)) canvas->SetSortingOrder(order);
    for (engine::MeshRenderer* mesh : effect.GetComponentsInChildren<engine::MeshRenderer>(true))
        mesh->SetSortingOrder(order);
}

void EffectAction::FadeLayer(std::int32_t LayerNo) { StartRoutine(FadeLayerRoutine(LayerNo)); }

engine::Routine EffectAction::FadeLayerRoutine(std::int32_t LayerNo) {
    std::vector<engine::Ref<engine::Object>> destroyList;
    for (const EffectData& entry : EffectPool_) {
        engine::Object* effect = entry.EffectObj.Get();
        if (!effect || (LayerNo != 0 && entry.LayerNo != LayerNo)) continue;
        destroyList.emplace_back(*effect);
        TweenExtra::FadeTo(*effect, 0, CloseFadeTime, 0, engine::TweenLoop::None, engine::Ease::linear, nullptr);
    }
    // Erased before the wait, so a second close during the 0.4 seconds does not pick the same
    // effects again; destroyList alone keeps track of them from here on.
    std::erase_if(EffectPool_, [&](const EffectData& entry) {
        return std::find(destroyList.begin(), destroyList.end(), entry.EffectObj) != destroyList.end();
    });
    co_await engine::WaitSeconds(CloseFadeTime);
    for (const auto& effect : destroyList) DestroyLater(effect);
}

void EffectAction::Update() {
    std::erase_if(EffectPool_, [](const EffectData& entry) { return !entry.EffectObj; });
}

void EffectAction::ReadFields(const engine::FieldReader& fields) {
    scenario_fields::ReadNode(fields, "m_MiddleParents", m_MiddleParents_);
    scenario_fields::ReadNode(fields, "m_BackParents", m_BackParents_);
}

void EffectAction::WriteFields(engine::FieldWriter& fields) const {
    scenario_fields::WriteNode(fields, "m_MiddleParents", m_MiddleParents_);
    scenario_fields::WriteNode(fields, "m_BackParents", m_BackParents_);
}

}  // namespace ScenarioScript
