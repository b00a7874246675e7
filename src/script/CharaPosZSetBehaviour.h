#pragma once
// Lays an object deeper the higher it stands: its depth follows its world height.

#include "engine/Component.h"

/// After every per-frame step: local z = OffsetZ + world y / 10, and 0.1 more for an enemy that
/// holds the party's front line; local x and y stay.
class CharaPosZSetBehaviour final : public engine::Component {
public:
    static constexpr float HeightPerDepth = 10;
    static constexpr float FrontLineDepth = 0.1f;

    float OffsetZ = 0;

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    void LateUpdate() override;
};
