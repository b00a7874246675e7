#include "quest/map/AreaEffect.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/CanvasGroup.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/InputServices.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "quest/map/AreaEffectInOut.h"
#include "quest/map/AreaRects.h"
#include "quest/map/ContentLocal.h"
#include "quest/map/Map.h"
#include "quest/routes/EpisodeQuest.h"
#include "quest/routes/MiniChara.h"
#include "scenario/view/EnvEffect.h"

#include <fmt/format.h>

namespace {

/// The design screen's centre at the depth the effects are tested at.
constexpr float AreaEffectCentreDepth = 100;

}  // namespace

std::string AreaEffect::PackName(int32_t envNo) { return fmt::format("Pack_MapEnv{:03}", envNo); }

void AreaEffect::Start() {
    childlen = area_rects::Collect(GetObject());
    clocal = ContentLocal::Instance(GetRuntime());
    mask = AssetBundleCache::GetSprite(MaskPath);
}

void AreaEffect::OnDestroy() {
    if (engine::Object* effect = envEffect_.Get()) GetRuntime().DestroyImmediate(*effect);
    envEffect_ = nullptr;
}

std::optional<engine::Vector3> AreaEffect::ReferencePoint() const {
    const EpisodeQuest* route = EpisodeQuest::Instance();
    if (!route) {
        // The map's probe comes with the map's own first frame, which may follow this one.
        const ContentLocal* local = clocal ? clocal.Get() : ContentLocal::Instance(GetRuntime());
        if (!local) return std::nullopt;
        return local->LocalPosFromWorldPos({Map::ScreenCenterX, Map::ScreenCenterY, AreaEffectCentreDepth});
    }
    const MiniChara* chara = MiniChara::Instance();
    if (!chara) return std::nullopt;
    if (!route->IsInMap()) return chara->GetObject().LocalPosition();
    const engine::Object* symbol = chara->InSymbol.Get();
    if (!symbol) return std::nullopt;
    return symbol->LocalPosition();
}

void AreaEffect::Update() {
    InRect = false;
    if (const std::optional<engine::Vector3> point = ReferencePoint()) InRect = area_rects::Contains(childlen, *point);
}

void AreaEffect::EnvEffectOn() { StartRoutine(On()); }

void AreaEffect::EnvEffectOff() { StartRoutine(Off()); }

engine::Routine AreaEffect::On() {
    // A second request for the area (after a refresh) keeps the effect it shows, which a new one
    // would leave behind for good.
    if (EnvNo == 0 || envEffect_) co_return;
    const std::string pack = PackName(EnvNo);
    const std::string bundle = std::string("Download/Prefabs/") + pack;
    loadOutcome_ = {};
    currentRoutine = AssetBundleCache::LoadAssetBundleAsync(bundle, &loadOutcome_);
    while (currentRoutine->Advance()) co_await engine::NextFrame{};
    currentRoutine.reset();
    if (!loadOutcome_) co_return;  // logged by the load: no effect to show

    const std::string name = fmt::format("env{:03}", EnvNo);
    engine::Object* node = GetRuntime().Find(NodeName);
    auto* view = AssetBundleCache::CreateView<::EnvEffect>(bundle, name + ".prefab", node);
    if (!view) co_return;
    engine::Object& effect = view->GetObject();
    effect.SetLocalPosition({0, 0, 0});
    effect.SetLocalScale(engine::Vector3::One());
    if (auto* group = effect.GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    else effect.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    effect.AddComponent<AreaEffectInOut>().EnvEffectOn();
    effect.SetName(name);
    SetMask(effect);
    envEffect_ = &effect;
}

engine::Routine AreaEffect::Off() {
    // The load is stepped by its on routine; the effect it brings is the one to fade out.
    co_await engine::WaitUntil{[this] { return !currentRoutine; }};
    if (EnvNo == 0) co_return;
    if (engine::Object* effect = envEffect_.Get())
        if (auto* fades = effect->GetComponent<AreaEffectInOut>()) fades->EnvEffectOff();
    envEffect_ = nullptr;
}

void AreaEffect::SetMask(engine::Object& effect) const {
    const engine::Screen& screen = GetRuntime().Service<engine::InputServices>().GetScreen();
    const EpisodeQuest* route = EpisodeQuest::Instance();
    const float maskAlpha = !route || route->End ? 1.0f : 0.0f;
    for (engine::Image* image : effect.GetComponentsInChildren<engine::Image>(true)) {
        if (!image->GetMaterial()) continue;
        // A copy per image: the shared material would hand these values to every other effect.
        std::shared_ptr<engine::Material> material = image->GetMaterial()->Instantiate();
        material->SetFloat("_maskMaxX", static_cast<float>(screen.Width()));
        material->SetFloat("_maskMaxY", static_cast<float>(screen.Height()));
        material->SetTexture("_MaskTex", mask ? mask->texture : nullptr);
        material->SetFloat("_MaskAlpha", maskAlpha);
        image->SetMaterial(std::move(material));
    }
}

void AreaEffect::ReadFields(const engine::FieldReader& fields) { fields.Read("EnvNo", EnvNo); }

void AreaEffect::WriteFields(engine::FieldWriter& fields) const { fields.Write("EnvNo", EnvNo); }
