#pragma once
// Keeps an object on another object's world position, moved by an offset.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/FollowedObject.h"

/// After every per-frame step; nothing while the followed object is gone.
class CharaFollowObject final : public engine::Component, public FollowedObject {
public:
    /// The offset's x and y are taken in the scale of the tree's root rather than the follower's.
    bool OffsetLossy = false;
    /// False: the follower keeps its own world depth.
    bool FollowingZ = true;

    engine::Object* Following() const override { return m_Following_.Get(); }
    void SetFollowing(engine::Object* following) { m_Following_ = following; }
    engine::Vector3 Offset() const { return m_Offset_; }
    void SetOffset(engine::Vector3 offset) { m_Offset_ = offset; }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void LateUpdate() override;

private:
    /// The offset as added to the local position this frame.
    engine::Vector3 LocalOffset() const;

    engine::Ref<engine::Object> m_Following_;
    engine::Vector3 m_Offset_;
};
