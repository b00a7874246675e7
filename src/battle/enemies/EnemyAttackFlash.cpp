#include "battle/enemies/EnemyAttackFlash.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "shell/TimeUtil.h"
#include "ui/SceneObjectExtentions.h"

void EnemyAttackFlash::TvStart() {
    ColorTo(engine::Color::Clear(), Orange, 0);
    StartRootEnumerator(Flash(), "NoName");
}

void EnemyAttackFlash::TvDestroy() {
    if (engine::Object* image = GetObject().Find("Body/Image"))
        SceneObjectExtentions::SetAdditiveColor(*image, engine::Color::Clear());
}

// The blinks are a frame or two apart, so the routine goes by the animation time since the start
// rather than by waits, each of which would add a frame of its own.
engine::Routine EnemyAttackFlash::Flash() {
    float mark = BlinkTime;
    while (elapsed_ < mark) co_await engine::NextFrame{};
    ColorTo(Orange, engine::Color::Clear(), 0);
    mark += BlinkTime;
    while (elapsed_ < mark) co_await engine::NextFrame{};
    ColorTo(engine::Color::Clear(), Orange, 0);
    mark += BlinkTime;
    while (elapsed_ < mark) co_await engine::NextFrame{};
    ColorTo(Orange, engine::Color::Clear(), FadeTime);
    mark += FadeTime;
    while (elapsed_ < mark) co_await engine::NextFrame{};
    GetRuntime().Destroy(*this);
}

void EnemyAttackFlash::TvUpdate() { elapsed_ += TimeUtil::AnimationTimestep(); }

void EnemyAttackFlash::ColorTo(engine::Color from, engine::Color to, float time) {
    auto* running = GetComponent<CharaAddiveColorAnimationBehaviour>();
    (running ? *running : GetObject().AddComponent<CharaAddiveColorAnimationBehaviour>()).setData(from, to, time);
}
