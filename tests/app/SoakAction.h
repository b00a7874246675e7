#pragma once
// One thing a player does from the home screen in a soak step, by taps alone, ending back on the home
// screen.

#include <memory>
#include <string>
#include <vector>

namespace app_test {

class SoakPlay;

enum class SoakOutcome {
    Done,     ///< played to its end and back home
    Left,     ///< the player left it for the title (a fault's popup answered so)
    Stuck,    ///< a screen never came (noted through SoakPlay::Stuck)
};

class SoakAction {
public:
    virtual ~SoakAction() = default;
    virtual std::string Name() const = 0;
    /// The game-server calls the action makes that a fault may hit.
    virtual std::vector<std::string> Paths() const = 0;
    /// Whether the home screen offers it now and the player can pay for it.
    virtual bool Available(SoakPlay& play) const = 0;
    virtual SoakOutcome Play(SoakPlay& play) = 0;
};

/// Every action the soak draws from, in a fixed order.
std::vector<std::unique_ptr<SoakAction>> SoakActions();

}  // namespace app_test
