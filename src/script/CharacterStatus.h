#pragma once
// Binds a battle character's object to its status record and keeps the record's canvas position.

#include "engine/Component.h"

#include <cstdint>
#include <memory>

class TemporaryBattleStatusBase;

/// Without a record the values read 0.
class CharacterStatus final : public engine::Component {
public:
    void AttachReferenceDataObject(std::shared_ptr<TemporaryBattleStatusBase> record) { referenceDataObject_ = std::move(record); }
    const std::shared_ptr<TemporaryBattleStatusBase>& ReferenceDataObject() const { return referenceDataObject_; }

    int32_t HP() const;
    /// The record keeps it within 0 and its maximum.
    void SetHP(int32_t hp);
    /// The record's base maximum.
    int32_t MaxHp() const;
    int32_t Attack() const;
    int32_t Defence() const;
    /// HP less the points, not below 0.
    void Damage(int32_t points);
    bool IsDied() const { return HP() == 0; }

protected:
    /// Copies the local position into the record's canvas position.
    void Update() override;

private:
    std::shared_ptr<TemporaryBattleStatusBase> referenceDataObject_;
};
