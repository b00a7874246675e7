/*
 * Puts its object on the followed object's world position, then shifts it by an offset in local
 * space, which LocalOffset first rescales if OffsetLossy is set.
 */
#include "script/CharaFollowObject.h"

#include "engine/Fields.h"
#include "engine/Object.h"

engine::Vector3 CharaFollowObject::LocalOffset() const {
    engine::Vector3 offset = m_Offset_;
    if (!OffsetLossy) return offset;
    const engine::Object& own = GetObject();
    const engine::Object* root = &own;
    while (root->Parent()) root = root->Parent();
    const engine::Vector3 local = own.LocalScale(), lossy = own.LossyScale(), rootScale = root->LocalScale();
    // An axis scaled to nothing keeps its offset as given rather than dividing by zero.
    if (lossy.x != 0) offset.x = rootScale.x * (offset.x * local.x / lossy.x);
    // With a root scale of 2, a local scale of 1 and a lossy scale of 4, an offset of 8 becomes 2
    // * (8 * 1 / 4) = 4.
    if (lossy.y != 0) offset.y = rootScale.y * (offset.y * local.y / lossy.y);
    return offset;
}

void CharaFollowObject::LateUpdate() {
    const engine::Object* followed = m_Following_.Get();
    if (!followed) return;
    engine::Object& own = GetObject();
    const engine::Vector3 offset = LocalOffset();
    engine::Vector3 target = followed->Position();
    if (!FollowingZ) target.z = own.Position().z;
    own.SetPosition(target);
    // The local position is read after SetPosition, so x and y start from the followed object and
    // the offset does not pile up in them.
    own.SetLocalPosition(own.LocalPosition() + offset);
}

void CharaFollowObject::ReadFields(const engine::FieldReader& fields) {
    fields.Read("OffsetLossy", OffsetLossy);
    fields.Read("FollowingZ", FollowingZ);
}

void CharaFollowObject::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("OffsetLossy", OffsetLossy);
    fields.Write("FollowingZ", FollowingZ);
}
