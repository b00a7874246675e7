#include "gacha/TreasureHunt_WipeAction.h"

#include "engine/Fields.h"

void TreasureHunt_WipeAction::WipeIn() {}
void TreasureHunt_WipeAction::WipeOut() {}
void TreasureHunt_WipeAction::WipeInEnd() {}
void TreasureHunt_WipeAction::WipeOutEnd() {}
void TreasureHunt_WipeAction::DoAction(const std::string&) {}
void TreasureHunt_WipeAction::ReadFields(const engine::FieldReader&) {}
void TreasureHunt_WipeAction::WriteFields(engine::FieldWriter&) const {}
