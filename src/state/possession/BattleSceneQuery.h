#pragma once
// Whether the battle scene is the active scene, for the mirror's rule on expired event characters. The
// scene manager registers its answer at start-up; until then no battle runs.

#include "state/SeamRegistration.h"

class BattleSceneQuery {
public:
    virtual ~BattleSceneQuery() = default;
    virtual bool IsBattleSceneActive() const { return false; }
};

/// nullptr restores the default; the query must outlive its registration.
inline void SetBattleSceneQuery(BattleSceneQuery* query) { SeamRegistration<BattleSceneQuery>::Set(query); }
inline BattleSceneQuery& GetBattleSceneQuery() { return SeamRegistration<BattleSceneQuery>::Get(); }
