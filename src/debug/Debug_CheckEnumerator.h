#pragma once
// Harnesses of the behaviour base's routine groups: groups side by side, child routines, waits, and
// a behaviour whose groups stand still while it is disabled.

#include "script/TvBehaviour.h"

/// Disables the Debug_CheckEnumerator_obj2 of the scene object "g2" after 1 s and enables it again
/// 3 s later. Without "g2" or its component, that step is logged once and skipped.
class Debug_CheckEnumerator_obj1 final : public TvBehaviour {
public:
    static constexpr const char* TargetName = "g2";
    engine::Routine test_stop();

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}
};

/// Logs "s1 start", "s2 start", "ok: " 0 to 4 twice from group "s1" and "wait loop" every 0.1 s from
/// group "loop".
class Debug_CheckEnumerator_obj2 final : public TvBehaviour {
public:
    engine::Routine state1();
    engine::Routine loop();
    engine::Routine state2();

protected:
    void TvStart() override;
    void TvUpdate() override {}
    void TvDestroy() override {}
};
