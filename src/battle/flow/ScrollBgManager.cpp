/*
 * Holds the ground's speed and moves the background layers of the active scene by it. Each Update
 * empties the layer list, fills it from the battle or the home screen, and passes every layer in
 * it the same ground distance; in other scenes nothing moves. The shadow colours come from a
 * ground layer looked up in the running scene.
 */
#include "battle/flow/ScrollBgManager.h"

#include "battle/flow/ScrollBg.h"
#include "battle/flow/ScrollBgGroundLayer.h"
#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "shell/scenes/SceneManager.h"

namespace {

SceneList::Scene ActiveScene() {
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    return manager ? manager->ActiveScene() : SceneList::Scene::None;
}

// Searches anew at each call and keeps nothing, so a replaced stage is picked up at once; null
// without a runtime or a ground layer.
const ScrollBgGroundLayer* FirstGroundLayer() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<ScrollBgGroundLayer>() : nullptr;
}

}  // namespace

float ScrollBgManager::GroundScrollSpeed() {
    const ScrollBgManager* manager = Instance();
    return manager ? manager->groundScrollSpeed : 0;
}

void ScrollBgManager::SetGroundScrollSpeed(float speed) {
    if (ScrollBgManager* manager = Instance()) manager->groundScrollSpeed = speed;
}

float ScrollBgManager::GroundScrollSpeedPerFrame() { return GroundScrollSpeed() * TimeUtil::AnimationTimestep(); }

bool ScrollBgManager::IsDoingScroll() {
    const ScrollBgManager* manager = Instance();
    // The product is tested, not the speed alone: with an animation step of 0, 150 * 0 gives 0 and
    // the ground counts as standing.
    return manager && manager->Enabled() && GroundScrollSpeedPerFrame() > 0;
}

engine::Color ScrollBgManager::AdditionalShadowColor() {
    const ScrollBgGroundLayer* ground = FirstGroundLayer();
    return ground ? ground->additionalShadowColor : ScrollBgGroundLayer::DefaultAdditionalShadowColor;
}

engine::Color ScrollBgManager::BlendingShadowColor() {
    const ScrollBgGroundLayer* ground = FirstGroundLayer();
    return ground ? ground->blendingShadowColor : ScrollBgGroundLayer::DefaultBlendingShadowColor;
}

void ScrollBgManager::Update() {
    // The list holds plain pointers, so it is rebuilt before use and none is carried over from an
    // earlier frame.
    layers_.clear();
    const SceneList::Scene scene = ActiveScene();
    if (scene == SceneList::Scene::Battle) CollectBattleLayers();
    else if (scene == SceneList::Scene::MyPage) CollectHomeLayers();
    if (layers_.empty()) return;
    const float ground = GroundScrollSpeedPerFrame();
    for (ScrollBg* layer : layers_) layer->Scroll(ground);
}

void ScrollBgManager::CollectBattleLayers() {
    const engine::Object* canvasBg = Cached(canvasBg_, "CanvasBg");
    // Without the background canvas the foreground's layers stand too.
    if (!canvasBg) return;
    const auto addChildren = [this](const engine::Object* parent) {
        if (!parent) return;
        // A direct child without a layer behaviour is not a layer.
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            if (ScrollBg* layer = parent->Child(i).GetComponent<ScrollBg>()) layers_.push_back(layer);
    };
    addChildren(canvasBg->Find("bg"));
    if (const engine::Object* canvasFg = Cached(canvasFg_, "CanvasFg")) addChildren(canvasFg->Find("fg"));
}

void ScrollBgManager::CollectHomeLayers() {
    engine::Runtime& runtime = GetRuntime();
    // While the popup's background is found, the layers under Ref_Bg are not collected and stand
    // still.
    const engine::Object* root = runtime.Find("Ref_PopUpBg");
    if (!root) root = runtime.Find("Ref_Bg");
    if (!root) return;
    for (ScrollBg* layer : root->GetComponentsInChildren<ScrollBg>())
        if (layer->Enabled()) layers_.push_back(layer);
}

engine::Object* ScrollBgManager::Cached(engine::Ref<engine::Object>& cache, const char* name) const {
    // A hidden canvas is searched for again by name, so another one may take its place; a failed
    // search leaves the cache null and is repeated at the next call.
    if (!cache || !cache->ActiveInHierarchy()) cache = GetRuntime().Find(name);
    return cache.Get();
}

void ScrollBgManager::ReadFields(const engine::FieldReader& fields) {
    fields.Read("groundScrollSpeed", groundScrollSpeed);
}

void ScrollBgManager::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("groundScrollSpeed", groundScrollSpeed);
}
