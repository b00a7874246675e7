/*
 * Takes over the names and the sprite, watches the alpha sprite through a weak pointer, and
 * records separately whether there was one, because a weak pointer that was never set also reads
 * as expired.
 */
#include "script/MotionSpritePrimitive.h"

#include <utility>

MotionSpritePrimitive::MotionSpritePrimitive(std::string charaName, std::string motionName, int32_t no,
                                             std::shared_ptr<engine::Sprite> sprite,
                                             const std::shared_ptr<engine::Sprite>& alpha, engine::Rect rect, int32_t scene)
    : scene_(scene),
      m_CharaName_(std::move(charaName)),
      m_MotionName_(std::move(motionName)),
      m_No_(no),
      m_Sprite_(std::move(sprite)),
      m_Alpha_(alpha),
      hadAlpha_(alpha != nullptr),
      m_Rect_(rect) {}

void MotionSpritePrimitive::cleanup() {
    m_CharaName_.clear();
    m_MotionName_.clear();
    m_No_ = 0;
    m_Sprite_.reset();
}
