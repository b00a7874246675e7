#pragma once
// A treasure box on the field, a child of the scene object "gimmick_middle": it stands frozen with its
// own HP gauge; emptied, it pauses the battle around itself and either opens, granting the drops of its
// reward group, or, as a mimic, turns into a monster that joins the fight.

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

#include <cstdint>

class GaugeBehaviour;
class TemporaryBattleMonster;

namespace engine {
class Object;
}

class TreasureBox final : public TvBehaviour {
public:
    static constexpr const char* LayerName = "gimmick_middle";
    static constexpr int32_t OpenCanvasOrder = 24;
    static constexpr const char* MimicLabel = "mimic";
    /// A mimic opened closer than this to the front line hops back.
    static constexpr float HopNearFront = 80;
    static constexpr float HopBeyondFront = 250;
    static constexpr float HopSpeed = 800;
    static constexpr float HopRate = 10;

    int32_t PlacementId = 0;
    int32_t RewrdGroupId = 0;
    int32_t EnemyStatusId = 0;
    bool IsMimmick = false;

    /// The gauge's scene object; nullptr while there is none.
    engine::Object* HpGauge() const;
    /// 0 for a mimic, else the battle's drops of the box's reward group.
    int32_t GetDropCount() const;

    engine::Routine CheckHp();
    engine::Routine OpenBox();
    engine::Routine CreateEnemy(engine::Object* gauge);
    /// A one-shot "LAND" of "PcLand" on the object, under "ActionScriptPlayers".
    static void Land(engine::Object& obj);

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    TemporaryBattleMonster* Record() const;
    /// Frames until the box's script has ended its section.
    engine::Routine WaitScript() const;
    void FadeGauge(float time) const;
    void DestroyGauge() const;
    /// Marks the drops of the reward group collected, when one of them has a reward row of the group.
    void CollectDrops() const;
    /// The mimic as an ordinary enemy on the box's lane; nullptr (logged) when it cannot be made.
    engine::Object* CreateMimic() const;

    engine::Ref<GaugeBehaviour> gauge;
};
