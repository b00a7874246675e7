#pragma once
// A boss's death, on the boss's body once its HP is gone: the boss takes no more hits, every enemy
// stops hurting, the input goes, the kill and the backup are recorded, the gauges fade, the "DEATH"
// section plays and the boss group is emptied, which lets the battle clear.

#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>

class BossActionNormal;

class BossDeath final : public TvBehaviour {
public:
    /// The update on which every remaining field enemy dies.
    static constexpr int32_t FieldEnemiesDeathCount = 30;
    static constexpr int32_t LastHitFrames = 20;
    static constexpr float GaugeFadeWait = 1;

    /// The frame updates run so far.
    int32_t count = 0;

protected:
    void TvStart() override;
    void TvUpdate() override;
    void TvDestroy() override {}

private:
    engine::Routine Death();
    /// The last enemy of the quest: the pause, auto and all-front buttons slide out, the trace closes.
    void CloseQuestInput() const;
    static bool IsBattleTutorial();
};
