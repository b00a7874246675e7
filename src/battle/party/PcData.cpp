/*
 * Looks up the member's party index through its linked battle record.
 */
#include "battle/party/PcData.h"

#include "state/session/TemporaryBattleCharacter.h"

int32_t PcData::Index() const { return Data ? Data->GetIndexInParty() : -1; }
