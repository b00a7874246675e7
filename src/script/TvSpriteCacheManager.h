#pragma once
// A scene-wide lookup of sprites by a key composed of three parts.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

/// Registers itself as the instance when it comes into being; when destroyed it clears the instance
/// and forgets its sprites.
class TvSpriteCacheManager final : public engine::Component {
public:
    /// nullptr while none is registered or the registered one is gone.
    static TvSpriteCacheManager* GetInstance() { return instance_.Get(); }

    /// The sprite under tag + main + sub, joined as they stand; nullptr when there is none.
    std::shared_ptr<engine::Sprite> Load(std::string_view tag, std::string_view main, std::string_view sub) const;
    /// Keeps the sprite under the key, replacing any sprite kept there.
    void Add(std::string key, std::shared_ptr<engine::Sprite> sprite);

protected:
    void SetUp() override { instance_ = this; }
    void OnDestroy() override;

private:
    inline static engine::Ref<TvSpriteCacheManager> instance_;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> m_Dict_;
};
