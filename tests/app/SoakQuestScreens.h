#pragma once
// The screens of a quest as a player goes through them: the battle on automatic play to its results,
// and what comes between (story scenes, reveal cards, rewards, notices, growth views, the follow offer)
// until the quest map takes taps again. Quest starts and battles resumed at a login share them.

#include "SoakAction.h"
#include "SoakPlay.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Runtime;
}

namespace app_test {

/// Whether the quest map takes taps: faded in, still, unblocked, no popup.
bool SoakMapIdle(engine::Runtime& runtime);
/// Why the map takes no taps, for a failure's text.
std::string SoakMapState(engine::Runtime& runtime);

class SoakQuestScreens {
public:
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
