#pragma once
// The shock-wave follow-up: plays its effect script on the targets and removes itself when the script
// has ended.

#include "engine/Ref.h"
#include "script/TvBehaviour.h"

#include <vector>

class ShockAttack final : public TvBehaviour {
public:
    static constexpr const char* ScriptName = "Battle_atkShockWave";
    static constexpr const char* SectionTag = "SHOCK_WAVE";

    /// Set right after the behaviour is added; the script starts at its first frame step.
    std::vector<engine::Ref<engine::Object>> TargetList;

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}

private:
    engine::Routine AddAttack();
};
