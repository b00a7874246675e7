/*
 * Start walks up to the topmost parent once, and each LateUpdate rescales against it.
 */
#include "ui/ConstantLossScale.h"

#include "engine/Fields.h"
#include "engine/Object.h"

namespace {

// Dividing loss by local gives what the parents contribute, so the result cancels them out. With
// root 2, wanted 1, local 0.5 and loss 3, the parents give 6 and the result is 1/3, hence 2
// overall. The zero test avoids a division by zero.
float Kept(float root, float wanted, float local, float loss) { return loss == 0 ? local : root * (wanted * local / loss); }

}  // namespace

void ConstantLossScale::Start() {
    engine::Object* root = &GetObject();
    while (root->Parent()) root = root->Parent();
    rootPearent = root;
}

void ConstantLossScale::LateUpdate() {
    engine::Object& object = GetObject();
    lossScale = object.LossyScale();
    localScale = object.LocalScale();
    const engine::Object* root = rootPearent.Get();
    const engine::Vector3 rootScale = root && root != &object ? root->LocalScale() : engine::Vector3::One();
    object.SetLocalScale({Kept(rootScale.x, scale_, localScale.x, lossScale.x),
                          Kept(rootScale.y, scale_, localScale.y, lossScale.y), 1});
}

void ConstantLossScale::ReadFields(const engine::FieldReader& fields) { fields.Read("Scale", scale_); }

void ConstantLossScale::WriteFields(engine::FieldWriter& fields) const { fields.Write("Scale", scale_); }
