/*
 * Flinch starts the flash and the shake side by side and ends when both are over; EndDamageTween
 * cancels the tween noted in DamageTween.
 */
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionNormal.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"

namespace {

constexpr engine::Color FlinchColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void PcActionNormal::EndDamageTween() {
    if (DamageTween != 0) GetRuntime().Tweens().Stop(DamageTween);
    DamageTween = 0;
}

engine::Routine PcActionNormal::Flinch() {
    engine::Object& member = GetObject();
    // Without a "Body" child nothing can shake, so the routine ends before it touches the motion.
    if (!member.Find("Body")) co_return;
    SetMotion("dmg");
    PcActionDamageBehaviour::Flash(member, FlinchColor);
    PcActionDamageBehaviour::ShakeBody(member, engine::TweenSpace::World);
    while (GetComponent<CharaAddiveColorAnimationBehaviour>()) co_await engine::NextFrame{};
    while (GetRuntime().Tweens().IsTweening(member)) co_await engine::NextFrame{};
}
