/*
 * Keeps sprites in one static two-level map, by sheet path and then by sprite name. Load fills it,
 * GetSpriteByName only reads it, and ReleaseSprite and Reset drop the map's references, so a
 * sprite lives on while a caller still holds its pointer.
 */
#include "content/SpriteSheetManager.h"

#include "content/AssetBundleCache.h"
#include "engine/Asset.h"
#include "engine/BuiltinResources.h"

#include <unordered_map>

namespace {

using Sheet = std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>;

std::unordered_map<std::string, Sheet>& Sheets() {
    static std::unordered_map<std::string, Sheet> sheets;
    return sheets;
}

}  // namespace

void SpriteSheetManager::Load(const std::string& path) {
    // The subscript enters the path even when no built-in sprite is found, which leaves an empty
    // sheet.
    Sheet& sheet = Sheets()[path];
    const auto builtins = AssetBundleCache::Builtins();
    // A built-in picture decodes to one sprite over the whole picture.
    if (auto sprite = builtins ? builtins->Load<engine::Sprite>(path) : nullptr)
        sheet.emplace(sprite->Name(), std::move(sprite));
}

std::shared_ptr<engine::Sprite> SpriteSheetManager::GetSpriteByName(const std::string& path, const std::string& name) {
    // Uses find, as a subscript would enter each unknown path asked for.
    const auto sheet = Sheets().find(path);
    if (sheet == Sheets().end()) return nullptr;
    const auto sprite = sheet->second.find(name);
    return sprite == sheet->second.end() ? nullptr : sprite->second;
}

void SpriteSheetManager::ReleaseSprite(const std::string& path) {
    if (const auto sheet = Sheets().find(path); sheet != Sheets().end()) sheet->second.clear();
}

void SpriteSheetManager::Reset() { Sheets().clear(); }
