#include "battle/hud/BattleHeaderUI.h"

#include "state/session/TemporaryBattleCharacter.h"

void BattleHeaderUI::updateFormationIcons() {}

void BattleHeaderUI::UpdateFormationFrame() {}

void BattleHeaderUI::UpdateCoolTimeDigits(int32_t /*slot*/, const TemporaryBattleCharacter& /*member*/) {}

void BattleHeaderUI::FormationStart(int32_t /*slot*/) {}

void BattleHeaderUI::CoolTimeEnd(int32_t /*slot*/) {}
