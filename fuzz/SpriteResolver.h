#pragma once
// An asset resolver for fuzzers whose inputs name sprites: every reference resolves to one small
// sprite, except sub-assets named "missing", which fail.

#include "engine/Asset.h"
#include "engine/AssetLoaders.h"

#include <memory>

namespace fuzz_support {

class SpriteResolver final : public engine::AssetResolver {
public:
    SpriteResolver() {
        auto texture = std::make_shared<engine::Texture>();
        texture->width = texture->height = 4;
        texture->rgba.assign(4 * 4 * 4, 0xff);
        sprite_->texture = texture;
        sprite_->rect = {0, 0, 4, 4};
    }
    engine::Result<std::shared_ptr<engine::Asset>> Resolve(const engine::AssetReference& reference) const override {
        if (reference.sub == "missing") return engine::Fail("missing");
        return std::shared_ptr<engine::Asset>(sprite_);
    }

private:
    std::shared_ptr<engine::Sprite> sprite_ = std::make_shared<engine::Sprite>();
};

}  // namespace fuzz_support
