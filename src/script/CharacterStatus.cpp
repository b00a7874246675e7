/*
 * Passes a character's battle values to and from its attached status record, and copies the
 * object's local position into that record on each Update. No value is kept here, so without a
 * record writes are dropped and IsDied is true, because HP reads 0.
 */
#include "script/CharacterStatus.h"

#include "engine/Object.h"
#include "state/session/TemporaryBattleStatusBase.h"

#include <algorithm>

int32_t CharacterStatus::HP() const { return referenceDataObject_ ? referenceDataObject_->Hp() : 0; }

void CharacterStatus::SetHP(int32_t hp) {
    if (referenceDataObject_) referenceDataObject_->SetHp(hp);
}

int32_t CharacterStatus::MaxHp() const { return referenceDataObject_ ? referenceDataObject_->BaseMaxHp() : 0; }

int32_t CharacterStatus::Attack() const { return referenceDataObject_ ? referenceDataObject_->Attack() : 0; }

int32_t CharacterStatus::Defence() const { return referenceDataObject_ ? referenceDataObject_->Defense() : 0; }

void CharacterStatus::Damage(int32_t points) {
    // In 64 bits, so that a negative number of points cannot wrap.
    const int64_t left = std::max<int64_t>(static_cast<int64_t>(HP()) - points, 0);
    // The upper cap matters for negative points, which add HP: 100 less -2147483647 would pass the
    // 32-bit range and becomes 2147483647.
    SetHP(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
}

void CharacterStatus::Update() {
    if (!referenceDataObject_) return;
    const engine::Vector3 position = GetObject().LocalPosition();
    referenceDataObject_->SetCanvasPosition({position.x, position.y, position.z});
}
