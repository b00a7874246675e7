#pragma once
// A pickup that flies to a counter of the battle header: set up at rest beside its vacuum, which pulls
// it in and counts it once; a FadeAtPoint fades and removes it.

#include "battle/flow/Drop.h"

class CounterVacuum;

class CounterPrism : public Drop {
public:
    /// How far below its vacuum the pickup counts as arrived.
    float FadeLine = 200;
    /// Set once counted: the vacuum counts it no more.
    bool IsEnd = false;

    void StartDelete() { IsEnd = true; }

protected:
    /// At rest, registered with the vacuum of the named object, fading towards that object. Without
    /// the vacuum it only flies and fades.
    void SetupTowards(const char* vacuumName);
    virtual void Register(engine::Object& vacuumObject) = 0;
};
