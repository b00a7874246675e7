/*
 * Both functions use the SeamRegistration slot of the const RankTable type.
 */
#include "state/RankTable.h"

#include "state/SeamRegistration.h"

void SetRankTable(const RankTable* table) { SeamRegistration<const RankTable>::Set(table); }

const RankTable& GetRankTable() { return SeamRegistration<const RankTable>::Get(); }
