#pragma once
// Content paths of the names that character bodies and action scripts use ("c10001", "m00012",
// "c10001/Other/action.bytes"), and the typed load of such a resource.

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class CharacterResource {
public:
    /// By the name's beginning: "el" ElementStone, "m" Enemy, "c" Character, "b" Boss, "e" Effect,
    /// "p" the battle templates, "Shadow" an asset of the common bundle; any other name unchanged.
    static std::string GetPath(const std::string& name);
    /// Every asset key of the name's loaded bundle; none when it is not loaded.
    static std::optional<std::vector<std::string>> GetSubNameArray(const std::string& name);
    /// Reads and decodes on worker threads, one step per frame, the motion sheets and texts (motions,
    /// action script) of the name's bundle that a body's set-up and first frames read; the bundle
    /// stays loaded.
    static engine::Routine Preload(std::string name);

    /// T selects the loader: engine::Object gives a new instance of the template (nullptr for none),
    /// engine::Sprite a sprite, std::vector<std::shared_ptr<engine::Sprite>> the sprites of a sheet,
    /// engine::TextAsset a text.
    template <typename T> static auto Load(const std::string& name);
};

template <typename T>
auto CharacterResource::Load(const std::string& name) {
    const std::string path = GetPath(name);
    if constexpr (std::is_same_v<T, engine::Object>) return AssetBundleCache::GetInstantiatedTemplate(path);
    else if constexpr (std::is_same_v<T, engine::Sprite>) return AssetBundleCache::GetSprite(path);
    else if constexpr (std::is_same_v<T, std::vector<std::shared_ptr<engine::Sprite>>>) return AssetBundleCache::GetAtlas(path);
    else if constexpr (std::is_same_v<T, engine::TextAsset>) return AssetBundleCache::GetTextAsset(path);
    else static_assert(!sizeof(T), "CharacterResource::Load: no loader for this type");
}
