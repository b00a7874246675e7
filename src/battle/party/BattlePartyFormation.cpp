#include "battle/party/BattlePartyBehaviour.h"

void BattlePartyBehaviour::OnFormaitionStart() {}

void BattlePartyBehaviour::TraceFormationPattern(int32_t /*slot*/) {}
