#pragma once
// What an animation clip's sprite swaps set: implemented by the drawn components that show a sprite.

#include <memory>

namespace engine {

class Sprite;

class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    virtual void SetSprite(std::shared_ptr<Sprite> sprite) = 0;
};

}  // namespace engine
