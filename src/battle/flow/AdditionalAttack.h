#pragma once
// The attribute-pursuit follow-up: after its delay, plays the effect script of its attribute on the
// targets still alive, hands the script its action record and removes itself when the script has ended.

#include "engine/Ref.h"
#include "script/BattleCalcRecords.h"
#include "script/TvBehaviour.h"

#include <string>
#include <vector>

class AdditionalAttack final : public TvBehaviour {
public:
    static constexpr const char* ScriptName = "Battle_atkAdd";

    /// The script section of the attribute: "after_fire", "after_water", "after_earth", "after_wind";
    /// any other value "after_fire".
    static std::string SectionTag(Attribute attribute);
    /// A boss whose main status has HP above 0, or an enemy whose status has; any other object is not.
    static bool IsAliveTarget(const engine::Object& target);
    /// The follow-up action record: the attribute and the rate, all else default.
    CharaActionData ActionData() const;

    // Set right after the behaviour is added; the wait starts at its first frame step.
    std::vector<engine::Ref<engine::Object>> TargetList;
    Attribute ActionAttribute = Attribute::None;
    /// Factor on the damage.
    float AttackRate = 1;
    /// Seconds before the attack.
    float DelayTime = 0;

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine AddAttack();
};
