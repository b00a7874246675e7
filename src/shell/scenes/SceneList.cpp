/*
 * Translates scenes to names and back through a single table indexed by the enum value.
 */
#include "shell/scenes/SceneList.h"

#include <array>

namespace SceneList {

const std::string& Name(Scene scene) {
    // The entries must keep the order of Scene: Title is 3 and finds "Title".
    static const std::array<std::string, SceneCount> names = {
        "None", "Debug", "DebugChara", "Title", "MyPage", "Battle", "QuestMap", "Gacha", "Guild", "Party",
        "Avg", "Splash", "WhatsNew", "PresentBox", "EnhancementTop", "EnhancementBaseSelect",
        "EnhancementMaterialSelect", "Possession", "Shop", "AlchemyTop", "AlchemyCombine", "ExchangeTop",
        "Tutorial"};
    static const std::string unknown;
    // A negative value becomes a huge index and gets the empty name too.
    const auto index = static_cast<std::size_t>(scene);
    return index < names.size() ? names[index] : unknown;
}

std::optional<Scene> FromName(std::string_view name) {
    for (int32_t index = 1; index < SceneCount; ++index)
        if (Name(static_cast<Scene>(index)) == name) return static_cast<Scene>(index);
    return std::nullopt;
}

}  // namespace SceneList
