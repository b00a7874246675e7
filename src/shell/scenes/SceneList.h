#pragma once
// The scenes of the game. Each value's name is also its bundle's ("Download/UiScene/Pack_" plus the
// name), its template's (the name plus ".prefab") and its view object's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace SceneList {

enum class Scene : int32_t {
    None = 0, Debug, DebugChara, Title, MyPage, Battle, QuestMap, Gacha, Guild, Party, Avg, Splash,
    WhatsNew, PresentBox, EnhancementTop, EnhancementBaseSelect, EnhancementMaterialSelect, Possession,
    Shop, AlchemyTop, AlchemyCombine, ExchangeTop, Tutorial,
};
inline constexpr int32_t SceneCount = 23;

const std::string& Name(Scene scene);
/// The scene of that name; none for an unknown name and for "None".
std::optional<Scene> FromName(std::string_view name);

}  // namespace SceneList
