#pragma once
// Turns an object with the bone of a skeletal body's slot, plus an angle, after every per-frame step.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

/// Nothing while the followed object is gone; just the angle while the slot is not visible.
class CharacterFollowSkeletonSlotRot final : public engine::Component {
public:
    const std::string& SlotName() const { return m_SlotName_; }
    void SetSlotName(std::string name) { m_SlotName_ = std::move(name); }
    engine::Object* Following() const { return m_Following_.Get(); }
    void SetFollowing(engine::Object* following) { m_Following_ = following; }
    /// Degrees about z, added to the bone's world rotation.
    float Angle() const { return m_Angle_; }
    void SetAngle(float degrees) { m_Angle_ = degrees; }

protected:
    void LateUpdate() override;

private:
    std::string m_SlotName_;
    engine::Ref<engine::Object> m_Following_;
    float m_Angle_ = 0;
};
