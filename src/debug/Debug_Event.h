#pragma once
// Harnesses of the timed-event scheduler: tags, priorities and delete conditions, then 1000 requests
// a frame; and two components that do next to nothing.

#include "engine/Component.h"
#include "engine/Routine.h"
#include "script/TvBehaviour.h"

/// Works on the runtime's scheduler (the scene's "TimeController" object carries none of its own);
/// without a scheduler the routine logs it once and ends.
class Debug_Event1 final : public TvBehaviour {
public:
    static constexpr int EmptyEventsPerFrame = 1000;
    engine::Routine e1();

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}
};

class Debug_Event2 final : public engine::Component {};

/// Starts a routine that waits one frame.
class Debug_EnemyAction final : public engine::Component {
public:
    engine::Routine load();

protected:
    void Start() override;
};
