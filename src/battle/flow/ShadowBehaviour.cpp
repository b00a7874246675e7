/*
 * Keeps a shadow under its character and draws the shared wipe on it in the shadow world.
 * Following arms the shadow; until then LateUpdate does nothing, afterwards it places the shadow.
 * The static fields hold the material name and the wipe for all shadows: ScrollBgMaterialManager
 * sets the wipe, and WriteWipe copies it into each shadow's material. SetWorld turns over the
 * shadows it finds, Start those that come later.
 */
#include "battle/flow/ShadowBehaviour.h"

#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/flow/ScrollBgMaterialManager.h"
#include "content/AssetBundleCache.h"
#include "content/OwnMaterial.h"
#include "engine/CanvasGroup.h"
#include "engine/ComponentQueries.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodySkeleton.h"
#include "ui/AlphaUtility.h"
#include "ui/SceneObjectExtentions.h"

namespace {

// Each shadow draws its first rate between -0.03 and 0.03, so they need not look alike.
constexpr float ShadowRateStart = 0.03f;
// The per-frame drift of "_FRate": its upper bound is a tenth of the lower one's size, so the value
// drifts downward.
constexpr float ShadowRateDriftMin = -0.006f;
constexpr float ShadowRateDriftMax = 0.0006f;

}  // namespace

void ShadowBehaviour::SetWorld(engine::Runtime& runtime) {
    // Set before the loop and kept, so that shadows starting later also enter the shadow world in
    // Start.
    materialName_ = AnotherWorldMaterial;
    for (ShadowBehaviour* shadow : engine::FindComponents<ShadowBehaviour>(runtime, true)) {
        // Entering again would draw a new rate and make "_FRate" jump.
        if (shadow->m_AnotherWorld) continue;
        shadow->SetShadowMaterial(materialName_);
        shadow->WriteBgColors();
        shadow->EnterAnotherWorld();
    }
}

void ShadowBehaviour::Reset() {
    materialName_.clear();
    anotherWorldR_ = 0;
    anotherWorldCenter_ = {0, 0};
    anotherWorldChange_ = 0;
}

void ShadowBehaviour::Following(engine::Object& following) {
    m_Following = &following;
    m_Start = true;
    isSkeleton_ = following.GetComponent<CharacterBodySkeleton>() != nullptr;
}

void ShadowBehaviour::Start() {
    // Material and ground colours are set only where an object named Battle is found; entering the
    // shadow world below depends on the material name alone.
    if (GetRuntime().Find("Battle")) {
        if (!materialName_.empty()) SetShadowMaterial(materialName_);
        WriteBgColors();
    }
    if (materialName_ == AnotherWorldMaterial) EnterAnotherWorld();
}

void ShadowBehaviour::LateUpdate() {
    if (!m_Start) return;
    engine::Object* followed = m_Following.Get();
    if (!followed) {
        GetRuntime().Destroy(GetObject());
        return;
    }
    engine::Object& shadow = GetObject();
    engine::Vector3 p = followed->Position();
    if (isSkeleton_) {
        if (const auto* body = followed->GetComponent<CharacterBodySkeleton>()) p = body->RootBoneWorldPosition();
    } else if (const auto* group = followed->GetComponent<engine::CanvasGroup>()) {
        AlphaUtility::AlphaObj(&shadow, group->Alpha());
    }
    float height = p.y;
    // SET takes this frame's height and turns into KEEP: taken at 120, the height stays 120 while
    // the character rises to 180.
    if (m_KeepY == KEEP::KEEP) {
        height = m_y;
    } else if (m_KeepY == KEEP::SET) {
        m_y = p.y;
        m_KeepY = KEEP::KEEP;
    }
    shadow.SetPosition({p.x, height, p.z});
    // The world position has to be set first, as the local one is derived from it. Subtracting the
    // jump offset then takes the leap back out, which leaves the shadow on the ground.
    engine::Vector3 local = shadow.LocalPosition() + m_Offset;
    if (const auto* jump = followed->GetComponent<JumpMoveBehaviour>()) local = local - jump->JumpOffset();
    shadow.SetLocalPosition(local);
    if (m_AnotherWorld) {
        WriteWipe();
        SceneObjectExtentions::SetMaterialValue(shadow, "_FRate", m_AnotherWorldRate);
        m_AnotherWorldRate += GetRuntime().GetRandom().Range(ShadowRateDriftMin, ShadowRateDriftMax);
    }
}

void ShadowBehaviour::SetShadowMaterial(const std::string& name) {
    auto* image = GetComponent<engine::Image>();
    if (!image) return;
    const std::string path = ScrollBgMaterialManager::MaterialFolder + name + ".mat";
    std::shared_ptr<engine::Material> material = AssetBundleCache::GetMaterial(path);
    if (!material) {
        engine::Log(engine::LogLevel::Warning, "shadow: no material " + path);
        // Returns before the copies are destroyed, so the image keeps its present material.
        return;
    }
    OwnMaterial::DestroyCopies(GetObject(), false);
    image->SetMaterial(std::move(material));
}

// Call it after SetShadowMaterial, since the colours go to the material the shadow has at that
// moment.
void ShadowBehaviour::WriteBgColors() {
    SceneObjectExtentions::SetMaterialValue(GetObject(), "_BgColor", ScrollBgManager::BlendingShadowColor());
    SceneObjectExtentions::SetMaterialValue(GetObject(), "_BgAdditiveColor", ScrollBgManager::AdditionalShadowColor());
}

void ShadowBehaviour::EnterAnotherWorld() {
    m_AnotherWorld = true;
    WriteWipe();
    m_AnotherWorldRate = GetRuntime().GetRandom().Range(-ShadowRateStart, ShadowRateStart);
}

void ShadowBehaviour::WriteWipe() {
    engine::Object& shadow = GetObject();
    SceneObjectExtentions::SetMaterialValue(shadow, "_R", anotherWorldR_ * anotherWorldR_);
    SceneObjectExtentions::SetMaterialValue(shadow, "_center", anotherWorldCenter_);
    SceneObjectExtentions::SetMaterialValue(shadow, "_change", anotherWorldChange_);
}
