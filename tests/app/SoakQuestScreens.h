#pragma once
// The screens of a quest as a player goes through them: the battle on automatic play to its results,
// and what comes between (story scenes, reveal cards, rewards, notices, growth views, the follow offer)
// until the quest map takes taps again. Quest starts and battles resumed at a login share them.

#include "SoakAction.h"
#include "SoakPlay.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class EventTop;
namespace engine {
class Runtime;
}

namespace app_test {

/// The event period whose top and quests the soak plays.
constexpr std::int32_t SoakEvent = 1;

/// Event 1's top at rest: shown, taking input, no request running, no notice or rewards over it.
EventTop* SoakEventTopAtRest();

/// Whether the quest map takes taps: faded in, still, unblocked, no popup.
bool SoakMapIdle(engine::Runtime& runtime);
/// Why the map takes no taps, for a failure's text.
std::string SoakMapState(engine::Runtime& runtime);

class SoakQuestScreens {
public:
    /// Home's quest button to the quest map at rest; an outcome when the action ends before it.
    std::optional<SoakOutcome> OpenTheMap(SoakPlay& play);
    /// From the quest map at rest: event 1's page of the small banner tapped once it is in view and
    /// the first visit's notice closed, up to the top at rest. Past the event's end the banner shows
    /// no more: noted, home again and the action done. An outcome when the action ends before the top.
    std::optional<SoakOutcome> OpenEventTop(SoakPlay& play);
    /// Waits as SoakPlay::Await does, answering the quest's own interludes.
    bool Between(SoakPlay& play, const std::function<bool()>& condition, const std::string& what);
    /// From the battle scene: automatic play to the clear, the results and their OK, the follow offer;
    /// a resumed battle's pause menu resumed. An outcome when the action ends before the quest map.
    std::optional<SoakOutcome> Fight(SoakPlay& play);
    /// The quest map after a battle, its after-battle sequence played through.
    std::optional<SoakOutcome> BackOnTheMap(SoakPlay& play);

private:
    void Interludes(SoakPlay& play);

    int frames_ = 0;
    std::optional<bool> follow_;
};

}  // namespace app_test
