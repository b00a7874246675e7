/*
 * Keeps the current tuning object in a single reference and fills its values from named fields.
 * SetUp replaces whatever was registered before, and readers fetch the instance again for each
 * use, so they must handle nullptr.
 */
#include "battle/hud/BattleDamagePopUpParam.h"

#include "engine/Fields.h"

#include <string>

namespace {

// The reference is a function-local static, so it is constructed on first use, whichever caller
// comes first.
engine::Ref<BattleDamagePopUpParam>& ParamInstance() {
    static engine::Ref<BattleDamagePopUpParam> instance;
    return instance;
}

// The present ease is handed over as the fallback, so a missing field or an unknown curve name
// leaves it unchanged.
void ParamReadEase(const engine::FieldReader& fields, std::string_view key, engine::Ease& ease) {
    std::string name;
    if (fields.Read(key, name)) ease = engine::EaseFromNameOr(name, ease);
}

// The index is appended without a separator: "RecoveryOffsetVector" with i = 2 reads
// "RecoveryOffsetVector2".
void ParamReadSlots(const engine::FieldReader& fields, std::string_view key,
                    std::array<engine::Vector3, BattleDamagePopUpParam::SlotCount>& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) fields.Read(std::string(key) + std::to_string(i), slots[i]);
}

}  // namespace

BattleDamagePopUpParam* BattleDamagePopUpParam::GetInstance() { return ParamInstance().Get(); }

void BattleDamagePopUpParam::Reset() { ParamInstance() = nullptr; }

void BattleDamagePopUpParam::SetUp() { ParamInstance() = this; }

void BattleDamagePopUpParam::ReadFields(const engine::FieldReader& fields) {
    ParamReadSlots(fields, "DamageOffsetVector", DamageOffsetVector);
    ParamReadSlots(fields, "RecoveryOffsetVector", RecoveryOffsetVector);
    fields.Read("DamageOutVector", DamageOutVector);
    fields.Read("RecoverOutVector", RecoverOutVector);
    fields.Read("DebugNumber", DebugNumber);
    fields.Read("DebugNumberMin", DebugNumberMin);
    fields.Read("DebugNumberMax", DebugNumberMax);
    fields.Read("NumScale", NumScale);
    fields.Read("InTime", InTime);
    fields.Read("OutTime", OutTime);
    fields.Read("StayTime", StayTime);
    fields.Read("InStartAlpha", InStartAlpha);
    fields.Read("PcNoDamage", PcNoDamage);
    fields.Read("NumberInterval", NumberInterval);
    fields.Read("TotalInterval", TotalInterval);
    fields.Read("StartOffset", StartOffset);
    ParamReadEase(fields, "InMoveEaseType", InMoveEaseType);
    ParamReadEase(fields, "InFadeEaseType", InFadeEaseType);
    ParamReadEase(fields, "OutMoveEaseType", OutMoveEaseType);
    ParamReadEase(fields, "OutFadeEaseType", OutFadeEaseType);
}
