#pragma once
// A registry of sprite sheets read from the built-in resources, by path and sprite name.

#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

/// Static, main thread only. No game flow uses it.
class SpriteSheetManager {
public:
    /// Enters the sprites of the built-in resource at path; a name already present keeps its sprite.
    static void Load(const std::string& path);
    /// nullptr when the path or the name is unknown.
    static std::shared_ptr<engine::Sprite> GetSpriteByName(const std::string& path, const std::string& name);
    /// Empties the path's sprites; the path stays known.
    static void ReleaseSprite(const std::string& path);
    /// Tests only.
    static void Reset();
};
