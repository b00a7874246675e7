/*
 * Runs timed routines on two behaviours, one of which switches the other off and on while its
 * groups are under way. The second logs from two groups started together, so the log shows how
 * child routines, waits and the disabled span interleave.
 */
#include "debug/Debug_CheckEnumerator.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

#include <string>

namespace {

void DebugLog(const std::string& line) { engine::Log(engine::LogLevel::Info, line); }

}  // namespace

void Debug_CheckEnumerator_obj1::TvStart() { StartRootEnumerator(test_stop(), "a"); }

engine::Routine Debug_CheckEnumerator_obj1::test_stop() {
    co_await Wait(1);
    engine::Object* target = GetRuntime().Find(TargetName);
    engine::Ref<Debug_CheckEnumerator_obj2> other = target ? target->GetComponent<Debug_CheckEnumerator_obj2>() : nullptr;
    if (!other) {
        engine::Log(engine::LogLevel::Warning, std::string("Debug_CheckEnumerator_obj1: no Debug_CheckEnumerator_obj2 on \"") +
                                                   TargetName + "\", nothing to disable");
        co_return;
    }
    other->SetEnabled(false);
    // Disabled at about 1 s and enabled at about 4 s; the reference is tested again because the
    // other behaviour may be destroyed during the wait.
    co_await Wait(3);
    if (other) other->SetEnabled(true);
}

void Debug_CheckEnumerator_obj2::TvStart() {
    StartRootEnumerator(state1(), "s1");
    StartRootEnumerator(loop(), "loop");
}

engine::Routine Debug_CheckEnumerator_obj2::state1() {
    DebugLog("s1 start");
    co_await Wait(0.3f);
    DebugLog("s2 start");
    // The parent goes on only when the child has ended. Left undisturbed, the children start at
    // 0.3 s and 2.1 s, and the group ends at 3.6 s.
    co_await StartChildEnumerator(state2(), "s2");
    co_await Wait(0.3f);
    co_await StartChildEnumerator(state2(), "s2");
}

engine::Routine Debug_CheckEnumerator_obj2::state2() {
    for (int i = 0; i < 5; ++i) {
        DebugLog("ok: " + std::to_string(i));
        // The wait also follows the last line, so one run takes 5 x 0.3 = 1.5 s.
        co_await Wait(0.3f);
    }
}

engine::Routine Debug_CheckEnumerator_obj2::loop() {
    co_await Wait(0.1f);
    for (;;) {
        DebugLog("wait loop");
        co_await Wait(0.1f);
    }
}
