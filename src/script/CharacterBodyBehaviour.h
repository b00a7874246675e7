#pragma once
// The common face of a character's visible body: scripts, actors and effects start motions, ask
// whether one has ended, change speed, colour and material, place hit effects and move the shadow
// through it, whether the body is drawn from sprite frames or from a skeleton.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>
#include <vector>

/// The defaults describe a body without motion: every motion has ended, its length is 0. Times are
/// seconds on the animation clock; colours run 0 to 1.
class CharacterBodyBehaviour : public engine::Component {
public:
    virtual bool Step() const { return false; }
    virtual void SetStep(bool /*step*/) {}
    virtual void SetStepPlay(bool /*play*/) {}
    virtual bool IsMotionEnd() const { return true; }
    virtual bool IsMotionEnd(std::string_view /*motionName*/) const { return true; }
    virtual float MotionSecTimeLength() const { return 0; }
    virtual void SetMotionSecTime(float /*seconds*/) {}
    virtual float MotionSecTime() const { return 0; }
    virtual void SetMotionSpeed(float /*speed*/) {}
    virtual float MotionSpeed() const { return 0; }
    /// Empty without motions.
    virtual std::vector<std::string> GetMotionNames() const { return {}; }
    virtual void SetMotion(const std::string& /*motionName*/, float /*startTime*/) {}
    virtual std::string getMotionName() const { return {}; }
    virtual void SetMotionRepeat(bool /*repeat*/) {}
    /// The argument is not read.
    virtual bool GetMotionRepeat(bool /*unused*/) const { return false; }
    virtual void SetMaterial(const std::string& /*materialName*/) {}
    virtual void SetMaterialColor(engine::Color /*color*/) {}
    virtual engine::Color GetMaterialColor() const { return engine::Color::White(); }
    virtual void SetMaterialAddiveColor(engine::Color /*color*/) {}
    virtual engine::Color GetMaterialAddiveColor() const { return engine::Color::Clear(); }
    virtual engine::Vector3 GetHitLocalPosition() const { return {}; }
    virtual void SetHitLocalPosition(engine::Vector3 /*position*/) {}
    virtual void SetIsMotionEndDestroy(bool /*destroy*/) {}
    virtual bool IsMotionEndDestroy() const { return false; }

    /// The character's shadow, set by the character manager; nullptr when it has none or it is gone.
    engine::Object* ShadowObject() const { return m_ShadowObject_.Get(); }
    void SetShadowObject(engine::Object* shadow) { m_ShadowObject_ = shadow; }
    /// The shadow's local scale becomes (x, y, 1); nothing without a shadow.
    void SetSahdowScale(float x, float y);
    /// The offset of the shadow's behaviour becomes (x, y, 1); nothing without a shadow.
    void SetSahdowOffet(float x, float y);

    /// Local position where effects above the head are placed.
    engine::Vector3 HeadEffectPosition;
    /// The motion that follows the current one when that one ends without repeating; empty for none.
    std::string NextMotion;
    bool NextMotionRepeat = false;

private:
    engine::Ref<engine::Object> m_ShadowObject_;
};
