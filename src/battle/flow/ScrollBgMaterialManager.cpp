/*
 * Runs the switch between the two worlds on a canvas's images. SetMaterial gathers the images into
 * RawList and ImageList, and the property writes go through these lists, so it has to run before
 * them. TvUpdate then writes the growing wipe to the materials and passes the radius to
 * ShadowBehaviour's static state, from which the shadows take it.
 */
#include "battle/flow/ScrollBgMaterialManager.h"

#include "battle/flow/ShadowBehaviour.h"
#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RawImage.h"

void ScrollBgMaterialManager::SetMaterial(const std::string& name) {
    const std::string path = MaterialFolder + name + ".mat";
    std::shared_ptr<engine::Material> material = AssetBundleCache::GetMaterial(path);
    // A missing material is only logged: the images are still listed, and ForEachMaterial passes
    // over those that have none.
    if (!material) engine::Log(engine::LogLevel::Warning, "world switch: no material " + path);
    RawList.clear();
    ImageList.clear();
    for (engine::RawImage* raw : GetObject().GetComponentsInChildren<engine::RawImage>()) {
        raw->SetMaterial(material);
        RawList.emplace_back(raw);
    }
    for (engine::Image* image : GetObject().GetComponentsInChildren<engine::Image>()) {
        image->SetMaterial(material);
        ImageList.emplace_back(image);
    }
}

template <typename Write>
void ScrollBgMaterialManager::ForEachMaterial(Write&& write) {
    const auto writeAll = [&write](const auto& list) {
        for (const auto& image : list)
            if (image && image->GetMaterial()) write(*image->GetMaterial());
    };
    writeAll(RawList);
    writeAll(ImageList);
}

void ScrollBgMaterialManager::SetMaterialInt(std::string_view property, int32_t value) {
    ForEachMaterial([&](engine::Material& material) { material.SetInt(property, value); });
}

void ScrollBgMaterialManager::SetVector(std::string_view property, float x, float y) {
    ForEachMaterial([&](engine::Material& material) { material.SetVector(property, {x, y, 0, 0}); });
}

void ScrollBgMaterialManager::StartBGNormalToShadowWorld() {
    IsNormal = false;
    m_R = 0;
    // Comes first, since the "_change" and "_center" writes below reach only the images listed
    // here.
    SetMaterial(WorldMaterial);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(ChangeWorldSe);
    // Shadows turned over here first get the old shared wipe values; those already following an
    // object take the reset ones at their next LateUpdate.
    ShadowBehaviour::SetWorld(GetRuntime());
    SetMaterialInt("_change", 0);
    SetVector("_center", Center.x, Center.y);
    StartRootEnumerator(ToShadow(), "ToShadow");
    ShadowBehaviour::SetAnotherWorldChange(0);
    ShadowBehaviour::SetAnotherWorldR(m_R);
    ShadowBehaviour::SetAnotherWorldCenter(Center);
}

void ScrollBgMaterialManager::StartBGShadowWorldToNormal() {
    IsNormal = true;
    m_R = 0;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(ChangeWorldSe);
    SetMaterialInt("_change", 1);
    SetVector("_center", Center.x, Center.y);
    ShadowBehaviour::SetAnotherWorldChange(1);
    ShadowBehaviour::SetAnotherWorldR(0);
    ShadowBehaviour::SetAnotherWorldCenter(Center);
}

// After 0.1 s "_change" becomes 1, after 0.2 s it is 0 again, each time with the radius back at 0,
// so the lasting wipe grows only from the second restart.
engine::Routine ScrollBgMaterialManager::ToShadow() {
    // The wipe restarts from the centre at each wait's end, the drawn world flickering once.
    for (const int32_t change : {1, 0}) {
        co_await Wait(ChangeWait);
        m_R = 0;
        SetMaterialInt("_change", change);
        ShadowBehaviour::SetAnotherWorldChange(change);
        ShadowBehaviour::SetAnotherWorldR(0);
    }
}

void ScrollBgMaterialManager::TvStart() { SetMaterial(WorldMaterial); }

void ScrollBgMaterialManager::TvUpdate() {
    ForEachMaterial([this](engine::Material& material) {
        // The materials take the squared radius, the shadows the plain one, which WriteWipe
        // squares itself. Writing comes before growing: from 0 at speed 10, successive frames give
        // "_R" 0, 100 and 400.
        material.SetFloat("_R", m_R * m_R);
        material.SetFloat("_FRate", m_Rate);
        material.SetVector("_center", {Center.x, Center.y, 0, 0});
    });
    ShadowBehaviour::SetAnotherWorldR(m_R);
    m_R += m_Speed;
    m_Rate += RateStep;
}
