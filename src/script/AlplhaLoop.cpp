/*
 * Setup starts one endless coroutine that alternately adds fade-out and fade-in components,
 * polling once a frame until none remains.
 */
#include "script/AlplhaLoop.h"

#include "engine/Object.h"
#include "script/CharaAlphaAnimationBehaviour.h"

void AlplhaLoop::Setup(float outTime, float inTime) {
    m_OutTime_ = outTime;
    m_InTime_ = inTime;
    // The durations are stored first because Loop takes no arguments and reads the members at each
    // fade.
    StartRootEnumerator(Loop(), "NoName");
}

bool AlplhaLoop::HasAlphaAnimation() const { return GetComponent<CharaAlphaAnimationBehaviour>() != nullptr; }

engine::Routine AlplhaLoop::Loop() {
    for (;;) {
        while (HasAlphaAnimation()) co_await engine::NextFrame{};
        GetObject().AddComponent<CharaAlphaAnimationBehaviour>().setData(0, m_OutTime_, nullptr);
        while (HasAlphaAnimation()) co_await engine::NextFrame{};
        GetObject().AddComponent<CharaAlphaAnimationBehaviour>().setData(1, m_InTime_, nullptr);
    }
}
