/*
 * Draws developer markers for a boss's three lanes and moves them every frame. Both components
 * follow one cycle: Start creates the markers under DamagePopupRoot, the frame step repositions
 * them, and OnDestroy removes them, since they hang under that root and not under the boss.
 * Without the root the marker list stays empty and the later steps have nothing to do.
 * RegisterBossMarkerFactories hands BossActionNormal the two Switch instances that add or destroy
 * these components on a boss.
 */
#include "debug/DebugDrawBossColl.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotFollow.h"
#include "ui/SceneObjectExtentions.h"

namespace {

constexpr int Lanes = 3;

engine::Object& AddMarker(engine::Runtime& runtime, engine::Object& parent, bool keepWorld, engine::Color tint,
                          engine::Vector2 size) {
    engine::Object& marker = runtime.CreateObject("GameObject");
    marker.AddComponent<engine::RectTransform>().SetSizeDelta(size);
    marker.SetParent(&parent, keepWorld);
    // As on the labels: the graphic's colour shows the tint where the material has no colour property.
    marker.AddComponent<engine::Image>().SetColor(tint);
    SceneObjectExtentions::SetMultiplicativeColor(marker, tint);
    return marker;
}

engine::Object* PopupRoot(engine::Runtime& runtime, const char* component) {
    engine::Object* root = runtime.Find("DamagePopupRoot");
    if (!root) engine::Log(engine::LogLevel::Warning, std::string(component) + ": no DamagePopupRoot, no markers");
    return root;
}

void DestroyMarkers(engine::Runtime& runtime, std::vector<engine::Ref<engine::Object>>& markers) {
    // A marker may already be gone, for instance with its root, so each Ref is tested.
    for (const auto& marker : markers)
        if (marker) runtime.Destroy(*marker);
    markers.clear();
}

// Asking for the state a boss is already in changes nothing, so repeated calls never stack
// components.
template <typename T> void Switch(engine::Object& boss, bool on) {
    T* existing = boss.GetComponent<T>();
    if (on && !existing) boss.AddComponent<T>();
    if (!on && existing) boss.GetRuntime().Destroy(*existing);
}

}  // namespace

void DebugDrawBossColl::Start() {
    engine::Object* root = PopupRoot(GetRuntime(), "DebugDrawBossColl");
    if (!root) return;
    for (int i = 0; i < Lanes; ++i)
        objList.emplace_back(AddMarker(GetRuntime(), *root, true, {0, 0, 1, 1}, {8, 150}));
}

void DebugDrawBossColl::LateUpdate() {
    const auto* boss = GetObject().GetComponent<BossActionNormal>();
    if (!boss) return;
    const auto& receivers = boss->PartsDamage();
    // Fewer receivers than lanes (before the encounter ends): the bars stay where they are.
    if (receivers.size() < objList.size()) return;
    for (std::size_t i = 0; i < objList.size(); ++i) {
        engine::Object* marker = objList[i].Get();
        const BossDamage* receiver = receivers[i].Get();
        if (!marker || !receiver) continue;
        // The local position is copied without conversion: a receiver at (-200, 30, 0) puts its
        // bar at (-200, 80, 0) under DamagePopupRoot.
        const engine::Vector3 at = receiver->GetObject().LocalPosition();
        marker->SetLocalPosition({at.x, at.y + BarRise, at.z});
    }
}

void DebugDrawBossColl::OnDestroy() { DestroyMarkers(GetRuntime(), objList); }

void DebugDrawSkeletonSlot::Start() {
    engine::Object* root = PopupRoot(GetRuntime(), "DebugDrawSkeletonSlot");
    if (!root) return;
    for (int i = 0; i < Lanes; ++i) {
        engine::Object& outer = AddMarker(GetRuntime(), *root, true, {0, 0.5f, 1, 1}, {10, 10});
        AddMarker(GetRuntime(), outer, false, {1, 1, 0, 1}, {8, 8});
        // Only the outer square is listed; the yellow one is its child and moves with it.
        objList.emplace_back(outer);
    }
}

void DebugDrawSkeletonSlot::Update() {
    const auto* slots = GetObject().GetComponent<SkeletonSlotFollow>();
    const auto* skeleton = GetObject().GetComponent<CharacterBodySkeleton>();
    if (!slots || !skeleton) return;
    for (std::size_t i = 0; i < objList.size() && i < Lanes; ++i) {
        engine::Object* marker = objList[i].Get();
        if (!marker) continue;
        auto slot = slots->GetAliveSlotFirst(LaneKeys[i], "hit", false);
        // Lanes 1 and 3 fall back to the middle lane's key; for lane 2 this repeats the same
        // lookup.
        if (!slot) slot = slots->GetAliveSlotFirst("hit_null", "hit", false);
        // No shown "hit" slot at all: the marker stays where it is this frame.
        if (!slot) continue;
        // World position first, then local z set to 0: in the other order the skeleton's depth
        // would come back and take the marker off the root's plane.
        marker->SetPosition(skeleton->GetSlotWorldPosition(slot->SlotName, false));
        const engine::Vector3 local = marker->LocalPosition();
        marker->SetLocalPosition({local.x, local.y, 0});
    }
}

void DebugDrawSkeletonSlot::OnDestroy() { DestroyMarkers(GetRuntime(), objList); }

void RegisterBossMarkerFactories() {
    BossActionNormal::CollMarkerFactory = Switch<DebugDrawBossColl>;
    BossActionNormal::NullMarkerFactory = Switch<DebugDrawSkeletonSlot>;
}
