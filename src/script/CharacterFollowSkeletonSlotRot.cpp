/*
 * Each LateUpdate sets the object's rotation to the slot bone's rotation combined with the angle
 * about z, so a bone at 30 degrees with an angle of 15 gives 45.
 */
#include "script/CharacterFollowSkeletonSlotRot.h"

#include "engine/Object.h"
#include "script/CharacterBodySkeleton.h"

void CharacterFollowSkeletonSlotRot::LateUpdate() {
    const engine::Object* followed = m_Following_.Get();
    if (!followed) return;
    const auto* body = followed->GetComponent<CharacterBodySkeleton>();
    const engine::Quaternion bone = body ? body->GetSlotRotation(m_SlotName_) : engine::Quaternion::Identity();
    GetObject().SetRotation(bone * engine::Quaternion::FromEulerZ(m_Angle_));
}
