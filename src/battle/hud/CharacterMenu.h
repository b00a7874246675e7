#pragma once
// The battle's character menu of one party member: opened by a tap on the member's panel, found in the
// scene as the active object "System_Battle_CharacterMenu".

#include "engine/Component.h"

#include <functional>
#include <memory>

namespace engine {
class Runtime;
}

class TemporaryBattleCharacter;

class CharacterMenu final : public engine::Component {
public:
    static constexpr const char* ObjectName = "System_Battle_CharacterMenu";
    /// The menu's parent in the battle view.
    static constexpr const char* ParentName = "CanvasUI";

    /// The open menu; nullptr when none is.
    static CharacterMenu* Find(const engine::Runtime& runtime);
    static bool IsOpen(const engine::Runtime& runtime) { return Find(runtime) != nullptr; }
    /// Nothing unless the battle runs with its HUD in place and the member has HP and is not stunned.
    /// The member's own open menu closes; another member's is replaced.
    static void Open(engine::Runtime& runtime, const std::shared_ptr<TemporaryBattleCharacter>& member);
    /// Closes the open menu, if any.
    static void Close(engine::Runtime& runtime);
    /// Closes the open menu and runs the action once it has disappeared; at once when none is open.
    static void CloseThenAct(engine::Runtime& runtime, const std::function<void()>& action);

    /// The member the menu is open for; nullptr once its record is gone.
    std::shared_ptr<TemporaryBattleCharacter> Member() const { return member_.lock(); }

private:
    std::weak_ptr<TemporaryBattleCharacter> member_;
};
