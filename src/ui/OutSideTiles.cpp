/*
 * Builds two tiled image bands beside the design area of a wide screen. SetUp does all the
 * measuring and building, then tries to show the picture; if the bundle is not loaded yet,
 * waitingForTiles_ makes Update try again each frame until ShowTiles reports true.
 */
#include "ui/OutSideTiles.h"

#include "content/AssetBundleCache.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

void OutSideTiles::SetUp() {
    m_aspect = OutSideScreenAdjustment::ScreenAspect(GetRuntime());
    m_parentAspect = m_width / m_height;
    // Leaving here keeps waitingForTiles_ false, so Update has nothing to do on other screens.
    if (!(m_aspect > m_parentAspect)) return;
    m_ParentCanvasScaler = GetComponent<engine::CanvasScaler>();
    m_ParentTransfrom = GetComponent<engine::RectTransform>();
    m_TilesPosition = GetObject().Find(TilesPositionName);
    if (!m_ParentCanvasScaler || !m_ParentTransfrom || !m_TilesPosition) {
        engine::Log(engine::LogLevel::Warning,
                    GetObject().Path() + ": OutSideTiles needs a canvas scaler, a rect and a child \"TilePosition\"");
        return;
    }
    m_ParentCanvasScaler->SetMatchWidthOrHeight(1);
    // The margins are measured on the root as the height match sizes it.
    m_ParentCanvasScaler->Apply();
    // Half of the surplus width goes to each side: a root 1386 wide leaves (1386 - 1136) * 0.5 =
    // 125 per band.
    const engine::Vector2 size{(m_ParentTransfrom->Size().x - m_width) * 0.5f, m_height};
    // The left band hangs its right edge on the parent's left edge, and the right band mirrors
    // this, so both grow outwards and leave the design area free.
    BuildBand("TileLeft", {0, 0.5f}, {1, 0.5f}, size);
    BuildBand("TileRight", {1, 0.5f}, {0, 0.5f}, size);
    waitingForTiles_ = !ShowTiles();
}

void OutSideTiles::Update() {
    if (waitingForTiles_) waitingForTiles_ = !ShowTiles();
}

bool OutSideTiles::ShowTiles() {
    if (!AssetBundleCache::IsLoaded(TileBundlePath)) return false;
    const auto sprite = AssetBundleCache::GetSprite(TileSpritePath);
    // A loaded bundle without the picture still counts as done, so the warning is logged once and
    // not every frame.
    if (!sprite) engine::Log(engine::LogLevel::Warning, GetObject().Path() + ": no picture " + TileSpritePath);
    for (const auto& band : bands_)
        if (band) band->SetSprite(sprite);
    return true;
}

void OutSideTiles::BuildBand(const char* name, engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 size) {
    engine::Object& band = m_TilesPosition->CreateChild(name);
    auto& rect = band.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    auto& image = band.AddComponent<engine::Image>();
    image.SetType(engine::ImageType::Tiled);
    bands_.emplace_back(image);
}
