#pragma once
// The client's "--debug-battle MODE" start: in every battle scene an overlay of that mode at the
// battle field's origin, both lane markers switched on for every boss when it appears, and on the
// pause menu a button that opens the effect viewer over the paused battle.

#include "debug/BattleDebugParam.h"
#include "engine/Component.h"

#include <optional>
#include <string_view>

class PauseMenu;

namespace engine {
class Object;
class Runtime;
}  // namespace engine

class DebugBattle final : public engine::Component {
public:
    static constexpr const char* ObjectName = "DebugBattle";
    static constexpr const char* OverlayName = "BattleDebugParam";
    /// Below the pause menu's root.
    static constexpr const char* EffectButtonPath = "Ref_Node_window/Ref_EffectButton";
    /// "None", "ATK_DEF_Buff", "AttrBute" or "Other"; none for any other text.
    static std::optional<BattleDebugParam::ParamDatal> ModeFromName(std::string_view name);
    /// A persistent object carrying the component.
    static DebugBattle& Install(engine::Runtime& runtime, BattleDebugParam::ParamDatal mode);
    /// The menu's button carrying EffectDebugButton, made once; nullptr on a menu without its window.
    static engine::Object* AddEffectButton(PauseMenu& menu);

    BattleDebugParam::ParamDatal Mode() const { return mode_; }

protected:
    void Update() override;

private:
    BattleDebugParam::ParamDatal mode_ = BattleDebugParam::ParamDatal::None;
};
