#pragma once
// What a character body offers to those who wait for its motion to end. The sprite body of the
// action-script engine implements it; until then no object carries one.

#include <functional>

class MotionEndEventSource {
public:
    virtual ~MotionEndEventSource() = default;
    /// Called once, with the others registered, when the body's current motion ends.
    virtual void AddEndEvent(std::function<void()> callback) = 0;
};
