/*
 * Moves a sparkle along an arc between two symbols, run after run. Each run counts t up to a
 * random Duration; once t has passed it, Restart draws new values before the next position is set.
 */
#include "quest/map/SymbolToSymbolPos.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "shell/TimeUtil.h"
#include "ui/AlphaUtility.h"

#include <algorithm>

void SymbolToSymbolPos::Restart() {
    engine::Random& random = GetRuntime().GetRandom();
    Duration = random.Range(0.5f, 1.5f);
    t = random.Range(0.0f, 0.1f);
    A = 168;
    AlphaUtility::SetAlpha(GetObject(), 0.2f);
    GetObject().SetLocalScale({0.8f, 0.8f, 1});
}

void SymbolToSymbolPos::Update() {
    if (t > Duration) Restart();
    // Looked up again only while missing, so that the frame does not search the scene.
    if (!first_) first_ = GetRuntime().Find("sym001");
    if (!last_) last_ = GetRuntime().Find("sym100");
    const engine::Object* first = first_.Get();
    const engine::Object* last = last_.Get();
    if (!first || !last) return;
    a = first->Position() + engine::Vector3{0, -50, 0};
    b = last->Position();
    const float f = std::clamp(t / Duration, 0.0f, 1.0f);
    engine::Vector3 position = a + (b - a) * f;
    // f * (1 - f) is 0 at both ends and 0.25 halfway, so with A at 168 the middle lies 42 above
    // the chord.
    position.y += f * (1 - f) * A;
    GetObject().SetPosition(position);
    t += TimeUtil::AnimationTimestep();
}
