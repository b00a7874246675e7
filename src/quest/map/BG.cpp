/*
 * Gives each map tile one of two shared materials at the start, then every frame moves the sea
 * through its material and switches tiles on or off by their distance from the camera.
 */
#include "quest/map/BG.h"

#include "content/AssetBundleCache.h"
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Vector4.h"
#include "script/TvImage.h"

#include <cmath>

bool BG::IsSeaTile(const std::string& name) {
    // "m_s01" is a sea tile, while "m_s01 (1)" keeps the map material.
    return name.starts_with("m_s") && !name.ends_with("(1)");
}

void BG::Start() {
    for (TvImage* image : GetObject().GetComponentsInChildren<TvImage>(true)) imList.emplace_back(image);
    m = AssetBundleCache::GetMaterial(MapMaterialPath);
    m_sea = AssetBundleCache::GetMaterial(SeaMaterialPath);
    for (const auto& image : imList) image->SetMaterial(IsSeaTile(image->GetObject().Name()) ? m_sea : m);
}

void BG::LateUpdate() {
    MoveSea();
    CullTiles();
}

void BG::MoveSea() {
    if (m_sea) {
        // All sea tiles share this material, so setting it once moves them together.
        m_sea->SetVector("_vec", {std::cos(r) * 4.5f * 0.3334871f, std::sin(r) * 1.5f * 0.9427547f, 0, 0});
        m_sea->SetVector("_vec0", {2 * std::cos(r0), 6 * std::sin(r0), 0, 0});
    }
    // The phases advance per call, not by elapsed time; a full turn takes about 128 frames for r
    // and 264 for r0.
    r += WaveStep;
    r0 += SwellStep;
}

void BG::CullTiles() {
    if (!camera_) camera_ = GetRuntime().Find(engine::Camera::MainCameraName);
    if (!camera_) return;
    const engine::Vector3 eye = camera_->Position();
    for (const auto& image : imList) {
        if (!image) continue;
        const engine::Vector3 d = image->GetObject().Position() - eye;
        // Both limits must hold: a tile 1100 straight above the camera is within CullDistance but
        // beyond CullHeight, so it is not drawn.
        const bool near = std::hypot(d.x, d.y) <= CullDistance && d.y <= CullHeight && d.y >= -CullHeight;
        if (image->Enabled() != near) image->SetEnabled(near);
    }
}

void BG::OnDestroy() {
    m.reset();
    m_sea.reset();
}
