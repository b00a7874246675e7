#pragma once
// A scene component whose OK a template's control or animation event ("OK") calls to replay the
// character awakening script.

#include "engine/AnimationEventReceiver.h"
#include "engine/Component.h"

/// Main thread only.
class RootAwakening final : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr const char* ClassName = "RootAwakening";
    static constexpr const char* ScriptName = "CharaAwakening";
    static constexpr const char* Section = "OK";

    /// A new player of the script's section under "ActionScriptPlayers" at local zero, named after the
    /// script, in place of one playing there already.
    void OK();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};
