/*
 * Draws the ribbon between two symbols by building its mesh once and then animating material
 * values. Start prepares the material and an empty canvas mesh, and the routine e fills in the
 * curve two frames later. Until then points is empty and LateUpdate only keeps the arc at its
 * start symbol. Afterwards LateUpdate advances the reveal, the texture scroll, the pulse and the
 * fade. The material is this arc's own copy and is released in OnDestroy.
 */
#include "quest/routes/DrawSymbolToSymbol.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/CanvasMesh.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/UiMesh.h"
#include "quest/routes/EpisodeQuest.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char* ArcPulseMaterial = "DefaultUIScreenMaterial";

bool ArcFramedLayout() {
    const EpisodeQuest* map = EpisodeQuest::Instance();
    return map && map->IsInMap();
}

}  // namespace

// With both neighbours the sum is prev minus next, so the normal averages the bend; at an end of
// the curve the single segment decides. For prev (0, 0) and next (2, 0) v is (-2, 0) and the
// normal (0, -1), which points down for a curve running right.
engine::Vector2 DrawSymbolToSymbol::CalcNormal(std::optional<engine::Vector2> prev, engine::Vector2 cur,
                                               std::optional<engine::Vector2> next) {
    engine::Vector2 v{0, 0};
    if (prev) v = v + (*prev - cur);
    if (next) v = v + (cur - *next);
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Coincident points give no direction: no ribbon width rather than a NaN corner.
    if (length <= 0 || !std::isfinite(length)) return {0, 0};
    return {-v.y / length, v.x / length};
}

engine::UiMesh DrawSymbolToSymbol::BuildRibbon(const std::vector<engine::Vector2>& curve, float halfWidth, float f) {
    engine::UiMesh mesh;
    const int count = static_cast<int>(curve.size());
    if (count < 2) return mesh;
    // Gives nothing beyond either end, which CalcNormal takes as a missing neighbour.
    const auto at = [&](int i) -> std::optional<engine::Vector2> {
        if (i < 0 || i >= count) return std::nullopt;
        return curve[static_cast<std::size_t>(i)];
    };
    const float n = static_cast<float>(N);
    for (int j = 0; j + 1 < count; ++j) {
        // Width factor of the quad: the sine is 0 at the first and last quad and 1 in the middle.
        // For 30 points, f 1 and a half width of 12, quads 0 and 28 reach 2.4 to each side and
        // quad 14 reaches 12.
        const float s = f * (0.2f + 0.8f * std::sin(static_cast<float>(j) * std::numbers::pi_v<float> /
                                                    static_cast<float>(count - 2)));
        const engine::Vector2 m = CalcNormal(at(j - 1), curve[j], at(j + 1)) * (s * halfWidth);
        const engine::Vector2 m1 = CalcNormal(curve[j], curve[j + 1], at(j + 2)) * (s * halfWidth);
        const engine::Vector2 p = curve[j];
        const engine::Vector2 p1 = curve[j + 1];
        // The texture coordinate divides by N, not by the number of quads, so a 30-point curve
        // ends at 29/30.
        const float u0 = static_cast<float>(j) / n;
        const float u1 = static_cast<float>(j + 1) / n;
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back({p - m, {u0, 0}});
        mesh.vertices.push_back({p1 - m1, {u1, 0}});
        mesh.vertices.push_back({p1 + m1, {u1, 1}});
        mesh.vertices.push_back({p + m, {u0, 1}});
        // Two triangles sharing the diagonal from p - m to p1 + m1. Quads share no vertices, so
        // the indices are offset by the count before this quad; 30 points give 116 vertices and
        // 174 indices.
        for (int index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
    }
    return mesh;
}

// An icon without a parent stands for its own symbol, and an arc without a parent uses world
// coordinates.
engine::Vector3 DrawSymbolToSymbol::SymbolPosition(const engine::Object& icon) const {
    const engine::Object* symbol = icon.Parent() ? icon.Parent() : &icon;
    const engine::Object* parent = GetObject().Parent();
    return parent ? parent->InverseTransformPoint(symbol->Position()) : symbol->Position();
}

void DrawSymbolToSymbol::PlaceAtStart() {
    if (const engine::Object* a = A.Get()) GetObject().SetLocalPosition(SymbolPosition(*a));
}

void DrawSymbolToSymbol::Start() {
    tex = AssetBundleCache::GetSprite(TextureName);
    // A copy per arc, because the rate, scroll and alpha written later belong to this arc alone
    // and must not reach the shared asset.
    if (const auto shared = AssetBundleCache::GetMaterial(MaterialPath)) material = shared->Instantiate();
    if (material) {
        material->SetFloat(engine::CanvasMesh::RateProperty, rate);
        material->SetFloat(engine::CanvasMesh::AddUProperty, UvSc);
    }
    engine::CanvasMesh* canvas = GetObject().GetComponent<engine::CanvasMesh>();
    if (!canvas) canvas = &GetObject().AddComponent<engine::CanvasMesh>();
    // An empty mesh keeps the arc undrawn until SetupVertex supplies the ribbon.
    canvas->SetMesh({});
    canvas->SetMaterial(material);
    canvas->SetTexture(tex ? tex->texture : nullptr);
    canvas_ = canvas;
    StartRoutine(e());
    if (const engine::Object* a = A.Get()) EndPos = SymbolPosition(*a);
}

engine::Routine DrawSymbolToSymbol::e() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    SetupVertex();
    // Runs after the curve is built, and also when SetupVertex returned early for a missing end.
    if (StartFunc) StartFunc();
}

void DrawSymbolToSymbol::SetupVertex() {
    const engine::Object* a = A.Get();
    const engine::Object* b = B.Get();
    // Returns before anything is changed, so an earlier curve and mesh stay as they were.
    if (!a || !b) return;
    rate = 0;
    UvSc = 0;
    const engine::Object* symbolA = a->Parent() ? a->Parent() : a;
    const engine::Object* symbolB = b->Parent() ? b->Parent() : b;
    // The icons' own local positions only steer the sideways bow; the chord d is taken from their
    // symbols.
    const engine::Vector3 la = a->LocalPosition();
    const engine::Vector3 lb = b->LocalPosition();
    PlaceAtStart();
    const bool framed = ArcFramedLayout();
    engine::Vector3 d;
    if (framed) {
        if (material) material->SetInt("_Fix", 1);
        d = symbolB->LocalPosition() - symbolA->LocalPosition();
    } else if (const engine::Object* layer = GetRuntime().Find("Symbol")) {
        d = layer->InverseTransformPoint(symbolB->Position()) - layer->InverseTransformPoint(symbolA->Position());
    } else {
        d = symbolB->Position() - symbolA->Position();
    }
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    points.clear();
    for (int i = 0; i < N; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(N - 1);
        const float l2x = la.x + t * (lb.x - la.x);
        const float k = framed ? l2x - 0.25f : (l2x - 568) / 568;
        // The factor t * (1 - t) is 0 at both ends, so the curve starts at the origin and ends
        // exactly at d. Halfway it is 0.25: a chord of length 300 is lifted by 50. Outside the
        // framed layout the sideways shift there is 25 times k, so an l2x of 1136 bows 25 to the
        // right, 568 not at all and 0 bows 25 to the left.
        points.push_back({t * d.x + 100 * k * t * (1 - t), t * d.y + distance * t * (1 - t) / 1.5f});
    }
    float f = 1;
    // Zooming out widens the ribbon and zooming in never thins it: a view scale of 0.5 gives 2,
    // while 2 gives 0.5 and is held at 1. A zero scale is excluded because of the division.
    if (const engine::Object* view = GetRuntime().Find("ViewNode"); view && view->LocalScale().x != 0)
        f = std::max(1.0f, 1 / view->LocalScale().x);
    if (engine::CanvasMesh* canvas = canvas_.Get()) canvas->SetMesh(BuildRibbon(points, width, f));
}

void DrawSymbolToSymbol::Pulse() {
    CharacterManager* manager = CharacterManager::getInstance();
    const engine::Object* b = B.Get();
    if (!manager || !b) return;
    engine::Object* pulse = manager->LoadCharacterEx("e", PulseEffectId, ArcPulseMaterial,
                                                     CharacterManager::ResourceName("e", PulseEffectId),
                                                     GetRuntime().Find("Effect"));
    if (!pulse) return;
    pulse->SetLocalScale({0.5f, 0.5f, 1});
    if (auto* body = pulse->GetComponent<CharacterBodyImage>()) {
        body->SetMotionSpanFrame(3);
        body->SetMaterialColor({1, 1, 1, 0.8f});
    }
    pulse->SetPosition(b->Position());
}

void DrawSymbolToSymbol::LateUpdate() {
    // Repeated every frame so that the arc follows its start symbol when that moves within the
    // parent.
    PlaceAtStart();
    if (points.empty()) {
        EndPos = GetObject().LocalPosition();
    } else {
        rate = std::min(1.0f, rate + 0.1f);
        // The tip is looked up one reveal step ahead of rate. When rate has just become 0.1, 0.2 *
        // 29 is 5.8 and point 5 is used; the clamps hold it at the last point. Points are relative
        // to the arc, hence the added local position.
        const auto tip = static_cast<std::size_t>(std::floor(std::min(1.0f, rate + 0.1f) * static_cast<float>(N - 1)));
        EndPos = GetObject().LocalPosition() + ToVector3(points[std::min(tip, points.size() - 1)]);
        UvSc -= UvSpeed;
        // The end of a scroll cycle, which also arms the pulse again.
        if (UvSc <= -1) {
            UvSc = 0;
            signalFunc = false;
        }
        if (material) {
            material->SetFloat(engine::CanvasMesh::RateProperty, rate);
            material->SetFloat(engine::CanvasMesh::AddUProperty, UvSc);
        }
        // Fires once the scroll has passed -0.98 and before it wraps at -1; the flag blocks
        // further pulses until the wrap clears it.
        if (EndDraw && !signalFunc && UvSc <= -0.98f) {
            Pulse();
            signalFunc = true;
        }
        if (FadeOut) {
            // Clamped before it is written and lowered afterwards, so the first fading frame still
            // draws the full alpha, and the member may sit just below 0 between frames.
            Alpha = std::max(0.0f, Alpha);
            if (material) material->SetFloat(engine::CanvasMesh::AlphaProperty, Alpha);
            Alpha -= 0.1f;
        }
    }
    // Runs each frame until the fade starts, even while the curve is not built yet.
    if (!FadeOut && Func) {
        // The action may destroy things; keep it alive for the call.
        const std::function<void()> action = Func;
        action();
    }
}

void DrawSymbolToSymbol::OnDestroy() {
    // The canvas mesh is a separate component and may already be gone, so it is reached through
    // the ref.
    if (engine::CanvasMesh* canvas = canvas_.Get()) canvas->Mesh().Clear();
    if (material) material->Destroy();
    material.reset();
}
