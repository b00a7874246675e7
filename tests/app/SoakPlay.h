#pragma once
// What a soak action may do on the client: what a player does, taps on the screen's own buttons and
// waiting, with the screens that come between (notices, the popups of an injected fault) answered as
// a player answers them.

#include "SoakRandom.h"

#include <functional>
#include <string>

class ClientApp;
namespace engine {
class Object;
}

namespace app_test {

class SoakLedger;

class SoakPlay {
public:
    virtual ~SoakPlay() = default;
    virtual ClientApp& App() = 0;
    virtual SoakRandom& Random() = 0;
    /// The ledger as it stands before the step's calls are applied: what the player may afford.
    virtual const SoakLedger& Ledger() const = 0;
    /// Whether a tap on the middle of the object reaches it: shown, with a rectangle, nothing on top.
    virtual bool Reachable(const engine::Object& target) = 0;
    /// Taps the middle of the object; false when it has no rectangle or something else lies on top.
    virtual bool Tap(const engine::Object& target) = 0;
    /// Presses on the middle of `from`, moves to the middle of `to` over a few frames and lets go there
    /// (a list scrolled); false when either has no rectangle.
    virtual bool Drag(const engine::Object& from, const engine::Object& to) = 0;
    /// Steps frames until the condition holds, answering what comes between; false when it never held
    /// within the step's budget or the player left for the title (Left()).
    virtual bool Await(const std::function<bool()>& condition, const std::string& what) = 0;
    /// The same, stepping fixed frames of 1/30 s (a battle in play), at most `frames` of them.
    virtual bool AwaitFrames(const std::function<bool()>& condition, int frames, const std::string& what) = 0;
    virtual void Frames(int count) = 0;
    /// Whether the player has left the action for the title (a fault's popup answered so).
    virtual bool Left() const = 0;
    /// Adds what the action chose to the step's line.
    virtual void Note(const std::string& choice) = 0;
    /// Notes why the action could not go on, for the step's failure.
    virtual void Stuck(const std::string& why) = 0;
};

}  // namespace app_test
