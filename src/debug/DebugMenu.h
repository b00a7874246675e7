#pragma once
// The debug menu's button handler, which replays the enhancement menu's "OK" script, and the font
// fixer of debug buttons.

#include "debug/DebugFont.h"
#include "engine/Component.h"
#include "engine/Routine.h"

/// OK starts the routine s: after 0.3 s of game time it tints "D_PC" white and replaces the player
/// "EnhancementMenu" under "ActionScriptPlayers" with a new one playing that script's "OK" section.
/// A missing "D_PC" or "ActionScriptPlayers" is logged and that step left out.
class DebugMenu final : public engine::Component {
public:
    static constexpr const char* ScriptName = "EnhancementMenu";
    static constexpr const char* TintName = "D_PC";
    static constexpr const char* PlayersName = "ActionScriptPlayers";
    static constexpr const char* PlayerTemplate = "Prefabs/Chara/ActionScriptPlayer";

    /// Each call starts one more routine.
    void OK();
    engine::Routine s();
};

/// Gives the text label of its own object the debug tools' font when it comes into being.
class DebugMenuPopupButton final : public engine::Component {
public:
    static constexpr const char* FontPath = DebugFontPath;

protected:
    void SetUp() override;
};
