/*
 * Walks the map character onto the symbol whose object is the holder's parent. The start hook
 * records that parent and launches a coroutine, which waits a few frames, sets the character down
 * short of the stand point and tweens it the rest of the way while its canvas groups fade in. On
 * arrival the coroutine records the symbol and destroys the holder. Destroying the holder earlier
 * stops the tween and puts the character into its waiting motion.
 */
#include "quest/map/ChangeCurrentSymbol.h"

#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "engine/Outline.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "platform/SplineMove.h"
#include "quest/routes/MiniChara.h"

namespace {

void ChangeCurrentSymbolOutlines(const engine::Object& chara, bool on) {
    for (auto* outline : chara.GetComponentsInChildren<engine::Outline>(true)) outline->SetEnabled(on);
}

engine::Vector3 ChangeCurrentSymbolStandPoint(const engine::Object& target) {
    engine::Vector3 at = target.LocalPosition();
    const engine::Object* icon = target.Find("Icon");
    const auto* rect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
    // An icon 100 high lowers y by 50 - 44.8 = 5.2; without an icon rect, y rises by 44.8.
    at.y -= (rect ? rect->LocalRect().height : 0) * 0.5f - ChangeCurrentSymbol::StandLift;
    return at;
}

}  // namespace

void ChangeCurrentSymbol::TvStart() {
    Target = GetObject().Parent();
    StartRootEnumerator(Walk(), "NoName");
}

engine::Routine ChangeCurrentSymbol::Walk() {
    if (MiniChara* chara = MiniChara::Instance()) chara->CheckBGMInSymbol = true;
    for (int frame = 0; frame < StartFrames; ++frame) co_await engine::NextFrame{};
    // Fetched again, because the instance seen before the waiting frames may be gone or replaced
    // by now.
    engine::Ref<MiniChara> chara = MiniChara::Instance();
    if (!chara || !Target) co_return;
    engine::Object& object = chara->GetObject();

    const engine::Vector3 to = ChangeCurrentSymbolStandPoint(*Target);
    const engine::Vector3 way = to - object.LocalPosition();
    const float length = way.Magnitude();
    // Standing on the point already, the character appears there.
    const engine::Vector3 stretch = length > 0 ? way * (WalkDistance / length) : engine::Vector3{};
    chara->setMotion("walk");
    // The start point depends on the direction alone: coming from 600 away or from 150 away, the
    // character is set down 300 short of the target.
    object.SetLocalPosition(to - stretch);
    engine::TweenSettings settings;
    settings.duration = WalkTime;
    // The end point takes the z the character has just been given, so z stays constant during the
    // walk.
    GetRuntime().Tweens().Value(object, object.LocalPosition(), {to.x, to.y, object.LocalPosition().z}, settings,
                                 [target = engine::Ref<engine::Object>(&object)](engine::Vector3 step) {
                                     if (target) target->SetLocalPosition(step);
                                 });

    for (auto* group : object.GetComponentsInChildren<engine::CanvasGroup>(true)) {
        if (group->GetObject().Name().ends_with("Shadow")) continue;
        group->SetAlpha(0);
        MiniChara::Fade(group->GetObject(), 1, FadeInTime);
    }
    ChangeCurrentSymbolOutlines(object, false);
    for (int frame = 0; frame < OutlineOffFrames; ++frame) co_await engine::NextFrame{};
    // The character can be destroyed while the coroutine waits, so the reference is tested after
    // each wait.
    if (!chara) co_return;
    ChangeCurrentSymbolOutlines(chara->GetObject(), true);

    while (chara && GetRuntime().Tweens().IsTweening(chara->GetObject())) co_await engine::NextFrame{};
    if (!chara) co_return;
    // Set on arrival and not before: during the walk InSymbol still names the symbol left behind,
    // which Map::NeedsWalkTo has to allow for.
    chara->InSymbol = Target;
    chara->setMotion("wait");
    GetRuntime().Destroy(GetObject());
}

void ChangeCurrentSymbol::TvDestroy() {
    MiniChara* chara = MiniChara::Instance();
    if (!chara) return;
    engine::Object& object = chara->GetObject();
    for (auto* walker : object.GetComponentsInChildren<platform::SplineMove>(true)) GetRuntime().Destroy(*walker);
    chara->setMotion("wait");
    GetRuntime().Tweens().Stop(object);
}
