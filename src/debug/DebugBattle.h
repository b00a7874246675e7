#pragma once
// The client's "--debug-battle MODE" start: in every battle scene an overlay of that mode at the
// battle field's origin, and both lane markers switched on for every boss when it appears.

#include "debug/BattleDebugParam.h"
#include "engine/Component.h"

#include <optional>
#include <string_view>

namespace engine {
class Runtime;
}

class DebugBattle final : public engine::Component {
public:
    static constexpr const char* ObjectName = "DebugBattle";
    static constexpr const char* OverlayName = "BattleDebugParam";
    /// "None", "ATK_DEF_Buff", "AttrBute" or "Other"; none for any other text.
    static std::optional<BattleDebugParam::ParamDatal> ModeFromName(std::string_view name);
    /// A persistent object carrying the component.
    static DebugBattle& Install(engine::Runtime& runtime, BattleDebugParam::ParamDatal mode);

    BattleDebugParam::ParamDatal Mode() const { return mode_; }

protected:
    void Update() override;

private:
    BattleDebugParam::ParamDatal mode_ = BattleDebugParam::ParamDatal::None;
};
