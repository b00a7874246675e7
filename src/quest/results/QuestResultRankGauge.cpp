#include "quest/results/QuestResult.h"

engine::Routine QuestResult::RankGaugeAnimationEnumerator() { co_return; }

void QuestResult::SetNewRank(int32_t rank) { m_NewRank = rank; }

void QuestResult::PopupRankUpLabel() {}
