/*
 * Copies the "QuestId" field into the boss button's own member.
 */
#include "debug/DebugPlaceholders.h"

#include "engine/Fields.h"

void BossDebugButton::ReadFields(const engine::FieldReader& fields) { fields.Read("QuestId", QuestId); }
