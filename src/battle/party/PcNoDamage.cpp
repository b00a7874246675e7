/*
 * Runs a member's no-damage time as a coroutine that toggles the body between white and faded,
 * counting the time down on the animation clock. Setup has to come before the coroutine starts,
 * because it supplies that time; with zero seconds the loop is skipped and the component destroys
 * itself at once.
 */
#include "battle/party/PcNoDamage.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/TimeUtil.h"

#include <algorithm>

void PcNoDamage::Setup(float seconds) {
    m_time = seconds;
    m_max = seconds;
}

void PcNoDamage::TvStart() { StartRootEnumerator(Blink(), "NoName"); }

engine::Routine PcNoDamage::Blink() {
    float blink = m_max > 0 ? BlinkTime * m_time / m_max : 0;
    bool faded = false;
    SetBodyColor(engine::Color::White());
    while (m_time > 0) {
        if (blink <= 0) {
            faded = !faded;
            SetBodyColor(faded ? FadedColor : engine::Color::White());
            blink = std::max(BlinkTime, BlinkMinTime);
        }
        const float step = TimeUtil::AnimationTimestep();
        blink -= step;
        m_time -= step;
        co_await engine::NextFrame{};
    }
    // The loop can end on a faded phase, so white is restored while the component still exists.
    SetBodyColor(engine::Color::White());
    GetRuntime().Destroy(*this);
}

void PcNoDamage::SetBodyColor(engine::Color color) {
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMaterialColor(color);
}
