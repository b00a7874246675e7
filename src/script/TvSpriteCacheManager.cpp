/*
 * Keeps shared sprites in a map under one string; Add takes that string already joined, while Load
 * joins it from three parts.
 */
#include "script/TvSpriteCacheManager.h"

#include "engine/Asset.h"

std::shared_ptr<engine::Sprite> TvSpriteCacheManager::Load(std::string_view tag, std::string_view main,
                                                           std::string_view sub) const {
    std::string key;
    key.reserve(tag.size() + main.size() + sub.size());
    // No separator is put in, so "a" + "bc" and "ab" + "c" reach the same entry.
    key.append(tag).append(main).append(sub);
    const auto found = m_Dict_.find(key);
    return found == m_Dict_.end() ? nullptr : found->second;
}

void TvSpriteCacheManager::Add(std::string key, std::shared_ptr<engine::Sprite> sprite) {
    m_Dict_.insert_or_assign(std::move(key), std::move(sprite));
}

void TvSpriteCacheManager::OnDestroy() {
    instance_ = nullptr;
    m_Dict_.clear();
}
