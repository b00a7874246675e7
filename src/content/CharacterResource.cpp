/*
 * Turns the short names used by bodies and scripts into bundle paths, and hands those paths to the
 * bundle cache to list a bundle's assets or to preload its sheets and texts.
 */
#include "content/CharacterResource.h"

#include "content/ResourceEnums.h"

std::string CharacterResource::GetPath(const std::string& name) {
    // First match wins: "el" before "e", so element stones never land in the effect area.
    if (name.starts_with("el")) return "Download/ElementStone/Pack_" + name;
    // front() is undefined on an empty string, so the empty name must leave before the switch.
    if (name.empty()) return name;
    switch (name.front()) {
    case 'm': return "Download/Enemy/Pack_" + name;
    case 'c': return "Download/Character/Pack_" + name;
    case 'b': return "Download/Boss/Pack_" + name;
    case 'e': return "Download/Effect/Pack_" + name;
    case 'p': return "Download/" + ResourceEnumsName(ResourceEnums::Templates) + "/Battle/Pack_" + name;
    default: break;
    }
    if (name.starts_with("Shadow")) return "Download/UiScene/Pack_Common/" + name;
    return name;
}

std::optional<std::vector<std::string>> CharacterResource::GetSubNameArray(const std::string& name) {
    return AssetBundleCache::GetBundleInNameArray(GetPath(name));
}

engine::Routine CharacterResource::Preload(std::string name) {
    std::string bundle = GetPath(name);
    const std::vector<std::string> sheets{"Image/all_"}, texts{"Other/"};
    co_await AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<engine::Sprite>(bundle, sheets);
    // The path can be moved only in this last use; moving it in the load above would leave this
    // one without it.
    co_await AssetBundleCache::LoadSelectedAssetsInAssetBundleAsync<engine::TextAsset>(std::move(bundle), texts);
}
