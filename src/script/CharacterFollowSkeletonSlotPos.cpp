/*
 * Each LateUpdate puts the object on a slot of the followed skeletal body and then adds the offset
 * in local space. A name list that is not empty takes precedence over the single name. The target
 * must be set before the first LateUpdate, since a missing one destroys the object.
 */
#include "script/CharacterFollowSkeletonSlotPos.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodySkeleton.h"

namespace {

bool BearsName(const engine::Object& object, const std::string& name) {
    for (const engine::Object* node = &object; node; node = node->Parent())
        if (node->Name() == name) return true;
    return false;
}

}  // namespace

void CharacterFollowSkeletonSlotPos::SetSlotNames(std::vector<std::string> names) {
    m_SlotNames_ = std::move(names);
    if (m_SlotNames_.size() == 1) m_SlotName_ = m_SlotNames_.front();
}

void CharacterFollowSkeletonSlotPos::LateUpdate() {
    engine::Object& own = GetObject();
    const engine::Object* followed = m_Following_.Get();
    if (!followed) {
        GetRuntime().Destroy(own);
        return;
    }
    // Read before SetPosition, which moves the object and with it the local z that NoCheckPosZ_
    // preserves.
    const float depth = own.LocalPosition().z;
    const auto* body = followed->GetComponent<CharacterBodySkeleton>();
    engine::Vector3 slot;
    if (body) slot = m_SlotNames_.empty() ? body->GetSlotWorldPosition(m_SlotName_, StartWith) : body->GetSlotWorldPosition(m_SlotNames_);
    own.SetPosition(slot);
    const engine::Vector3 local = own.LocalPosition();
    engine::Vector3 offset = m_Offset_;
    // The offset is divided by the parent's own scale, so 10 under a parent scaled by 2 becomes 5
    // local units. When the object or an ancestor bears the followed object's name, the offset is
    // used as given.
    if (!BearsName(own, followed->Name()))
        if (const engine::Object* parent = own.Parent()) {
            const engine::Vector3 scale = parent->LocalScale();
            // An axis scaled to nothing keeps its offset as given rather than dividing by zero.
            if (scale.x != 0) offset.x /= scale.x;
            if (scale.y != 0) offset.y /= scale.y;
        }
    own.SetLocalPosition({local.x + offset.x, local.y + offset.y, NoCheckPosZ_ ? depth : local.z + offset.z});
}
