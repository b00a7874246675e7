/*
 * Counts the window up and removes itself at its end.
 */
#include "battle/rules/DisableStunTimeCondition.h"

#include "battle/rules/StunCondition.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleStatusBase.h"

void DisableStunTimeCondition::Start() { m_Stateus = StunCondition::StatusOf(GetObject()); }

void DisableStunTimeCondition::Update() {
    if (ended_) return;
    // Written before the step is added, so a restored starting time reaches the status unchanged.
    if (m_Stateus) m_Stateus->SetDisableStunTime(time);
    if (time >= EndTime) {
        // Keeps later updates from writing again.
        ended_ = true;
        GetRuntime().Destroy(*this);
    }
    time += TimeUtil::AnimationTimestep();
}
