#pragma once
// The components beside an action-script player that build the lines of their own command words: the
// boss's and the tutorial's. The player connects a set when it is set up, installing the callbacks
// through which the set reaches back into it; a callback of a player that is gone does nothing.

#include "engine/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Object;
}
class TimeEvent;
class TimeSequenceData;

class ActionScriptCommandSet : public engine::Component {
public:
    /// The current section tag; empty once the player is gone.
    std::function<std::string()> ActionName;
    /// A subject name resolved by the player; nullptr once the player is gone.
    std::function<engine::Object*(const std::string& name)> GetObjInDict;
    /// Registers an object under a name in the player's object registry.
    std::function<void(const std::string& name, engine::Object& object)> AddObject;
    /// The event of a line: the player's "self" as owner, no delay, tagged with the player's section tag
    /// so that cancelling the section cancels it; nullptr once the player is gone.
    std::function<std::shared_ptr<TimeEvent>(const std::string& commandName, float time)> CreateTimeEvent;
    /// Never installed by the player.
    std::function<void()> ClearAllEffect;

    /// The event of a line whose word, of code code, belongs to this set. The line stays valid for as long
    /// as the event may play. This one stands in for words whose bodies are not there yet: the line's event
    /// without play action.
    virtual std::shared_ptr<TimeEvent> SetEventData(int32_t code, const std::shared_ptr<const TimeSequenceData>& line);
};

/// The boss's set: words 77 to 82, 84, 86 and 87 to 100.
class BossCommandSet : public ActionScriptCommandSet {
public:
    /// Forwards (action name, attack index, attack count) to the player's attack-damage callback.
    std::function<void(const std::string&, int32_t, int32_t)> OnAttackDamage;
    /// The "boss_atk_dmg" lines of the section being played, and those played so far.
    int32_t BossAtkCountMax = 0;
    int32_t BossAtkCount = 0;
    /// Motions played in place of others while parts are broken: a motion name followed by the labels
    /// of the broken parts, to the motion to play instead.
    std::map<std::string, std::string> BossBrokenSwitchList;
};

/// The tutorial's set: words 125 to 131.
class TutorialCommandSet : public ActionScriptCommandSet {
public:
    /// Raised between "tutorial_start" and what the step asks of the player; the "tutorial" wait waits
    /// while it is raised.
    bool TutorialWait = false;
    /// Undoes the tutorial pause and lowers TutorialWait; this one only lowers it.
    virtual void TutorialPauseEnd() { TutorialWait = false; }
};
