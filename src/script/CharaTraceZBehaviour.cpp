/*
 * Each update copies the traced object's local depth plus the offset onto this object and leaves x
 * and y alone.
 */
#include "script/CharaTraceZBehaviour.h"

#include "engine/Object.h"
#include "engine/Runtime.h"

void CharaTraceZBehaviour::Update() {
    const engine::Object* target = m_Target_.Get();
    if (!target) {
        GetRuntime().Destroy(*this);
        return;
    }
    engine::Vector3 position = GetObject().LocalPosition();
    position.z = target->LocalPosition().z + m_OffsetZ_;
    GetObject().SetLocalPosition(position);
}
