#pragma once
// One frame of a character's sprite motion as the motion cache keeps it.

#include "engine/Asset.h"

#include <cstdint>
#include <memory>
#include <string>

/// The sprite is held; the alpha sprite is only watched, so that an alpha sprite the bundle cache has
/// dropped reads as gone and the cache knows to read the character again.
class MotionSpritePrimitive {
public:
    /// scene: the scene active when the frame was read.
    MotionSpritePrimitive(std::string charaName, std::string motionName, int32_t no, std::shared_ptr<engine::Sprite> sprite,
                          const std::shared_ptr<engine::Sprite>& alpha, engine::Rect rect, int32_t scene);

    int32_t Scene() const { return scene_; }
    const std::string& CharaName() const { return m_CharaName_; }
    const std::string& MotionName() const { return m_MotionName_; }
    int32_t No() const { return m_No_; }
    const std::shared_ptr<engine::Sprite>& Sprite() const { return m_Sprite_; }
    /// nullptr when the frame never had one or it is gone.
    std::shared_ptr<engine::Sprite> Alpha() const { return m_Alpha_.lock(); }
    /// It had an alpha sprite when read, and that sprite is gone.
    bool AlphaLost() const { return hadAlpha_ && m_Alpha_.expired(); }
    const engine::Rect& Rect() const { return m_Rect_; }

    /// Drops the names, the number and the sprite; the alpha sprite and the rectangle stay.
    void cleanup();

private:
    int32_t scene_;
    std::string m_CharaName_;
    std::string m_MotionName_;
    int32_t m_No_;
    std::shared_ptr<engine::Sprite> m_Sprite_;
    std::weak_ptr<engine::Sprite> m_Alpha_;
    bool hadAlpha_;
    engine::Rect m_Rect_;
};
