/*
 * Turns a duration into a fixed end on the object's script clock once, then compares after each
 * frame, so a second Setup replaces the end.
 */
#include "script/KeepAlphaBehaviour.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TvActionTime.h"

void KeepAlphaBehaviour::Setup(float /*alpha*/, float time) {
    auto* clock = GetComponent<TvActionTime>();
    if (!clock) clock = &GetObject().AddComponent<TvActionTime>();
    m_End_ = clock->FMActionTime() + time;
}

void KeepAlphaBehaviour::LateUpdate() {
    const auto* clock = GetComponent<TvActionTime>();
    if (!clock || clock->FMActionTime() > m_End_) GetRuntime().Destroy(*this);
}
