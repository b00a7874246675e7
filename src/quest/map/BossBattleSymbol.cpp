/*
 * Borrows the picture bundle, places the pieces under the icon and then sets the symbol's
 * visibility from the saved episode progress. The loan is tied to this component and is returned
 * in OnDestroy.
 */
#include "quest/map/BossBattleSymbol.h"

#include "content/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"

#include <fmt/format.h>

#include <string>

namespace {

struct BossBattlePiece {
    const char* name;
    engine::Vector3 position;
    engine::Vector3 scale;
};

constexpr BossBattlePiece BossBattlePieces[] = {
    {"kiri.prefab", {0, 0, 0}, {1.5f, 1.5f, 1}},
    {"b00025.prefab", {-140, 140, 0}, {1, 1, 1}},
    {"b00026.prefab", {60, 150, 0}, {1, 1, 1}},
    {"b00002.prefab", {200, -60, 0}, {1, 1, 1}},
    {"b00006.prefab", {-200, -30, 0}, {1, 1, 1}},
};

bool BossBattleEpisodeCleared(int32_t id) {
    // An episode with no entry, or with an empty one, counts as not cleared.
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(id);
    return found != episodes.end() && found->second && found->second->IsCleared();
}

}  // namespace

void BossBattleSymbol::Start() {
    engine::Object& self = GetObject();
    // The component may sit on the icon itself or on an object above it; with no icon found, no
    // pieces are made.
    engine::Object* icon = self.Name() == "Icon" ? &self : self.FindDescendant("Icon");
    // The loan comes before any piece is instantiated from the bundle. If it fails, the error is
    // logged and the pieces are skipped, but the visibility below is still set.
    if (auto lent = AssetBundleCache::LendAssetBundle(BundlePath, *this); !lent)
        engine::Log(engine::LogLevel::Error, fmt::format("boss symbol: {}", lent.Error()));
    else if (icon)
        for (const BossBattlePiece& piece : BossBattlePieces) {
            const std::string path = std::string(BundlePath) + "/" + piece.name;
            engine::Object* made = AssetBundleCache::GetInstantiatedTemplate(path, icon);
            // One piece that cannot be made does not hold back the rest.
            if (!made) continue;
            made->SetLocalPosition(piece.position);
            made->SetLocalScale(piece.scale);
        }
    self.SetActive(BossBattleEpisodeCleared(ShownAfterEpisodeId));
}

void BossBattleSymbol::OnDestroy() { AssetBundleCache::CollectAssetBundle(*this); }
