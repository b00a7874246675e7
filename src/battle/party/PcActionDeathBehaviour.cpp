/*
 * TvStart halts whatever the member was doing and starts the flash, the shake and the Death
 * routine, which waits for them, fades the member out and moves it. The routine then either swaps
 * the member out or hands over to Revive. The behaviour's presence is itself a signal: setDamage
 * ignores hits while it is attached, so the moment of removal decides when the member can be hit
 * again.
 */
#include "battle/party/PcActionDeathBehaviour.h"

#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/party/PcNoDamage.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "content/SoundManager.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/TvActionScript.h"
#include "shell/TutorialSteps.h"
#include "state/session/TemporaryBattleCharacter.h"

namespace {

constexpr engine::Color PcDeathFlashColor{1, 0, 0, 1};

bool PcDeathInTutorial() { return GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone); }

// Goes down through all children, since the shake runs on the "Body" child and not on the member
// itself.
void PcDeathStopTweens(engine::Object& object) {
    object.GetRuntime().Tweens().Stop(object);
    for (engine::Object* child : object.Children()) PcDeathStopTweens(*child);
}

template <typename T> void PcDeathRemoveAll(engine::Object& object) {
    // Removed immediately because TvStart calls Flash right afterwards, which would reuse a colour
    // component it still found.
    for (T* component : object.GetComponents<T>()) object.GetRuntime().DestroyImmediate(*component);
}

void PcDeathRedrawFaces(engine::Runtime& runtime) {
    if (auto* header = runtime.FindObjectOfType<BattleHeaderUI>()) header->UpdateFaceIcons();
}

}  // namespace

void PcActionDeathBehaviour::TvStart() {
    engine::Object& member = GetObject();
    // Has to come first: it stops tweens and removes colour animations, and would end the flash
    // and shake started below.
    StopEverything();
    if (auto* action = GetComponent<PcActionNormal>()) action->SetEnabled(false);
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMotion("dmg", 0);
    PcActionDamageBehaviour::Flash(member, PcDeathFlashColor);
    PcActionDamageBehaviour::ShakeBody(member, engine::TweenSpace::Local);
    if (auto* voice = GetComponent<PcVoiceBehaviour>()) voice->PlayVoice(PcVoiceType::Dying);
    // Started after the flash, because the routine first waits for that component to disappear;
    // without one it would pass straight on.
    StartRootEnumerator(Death(), "death");
}

void PcActionDeathBehaviour::StopEverything() {
    engine::Object& member = GetObject();
    if (auto* script = GetComponent<TvActionScript>()) script->CancelSequence();
    PcDeathStopTweens(member);
    PcDeathRemoveAll<JumpMoveBehaviour>(member);
    PcDeathRemoveAll<CharaAddiveColorAnimationBehaviour>(member);
    PcDeathRemoveAll<CharaAlphaAnimationBehaviour>(member);
}

engine::Routine PcActionDeathBehaviour::Death() {
    engine::Object& member = GetObject();
    engine::Object* body = member.Find("Body");
    if (!body) {
        if (!PcDeathInTutorial()) RemoveSelf();
        co_return;
    }
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    // The body may be destroyed while the routine is suspended, so it is held by a reference that
    // is checked on every resume.
    const engine::Ref<engine::Object> bodyRef(*body);
    while (GetComponent<CharaAddiveColorAnimationBehaviour>()) co_await engine::NextFrame{};
    while (tweens.IsTweening(member)) co_await engine::NextFrame{};
    while (bodyRef && tweens.IsTweening(*bodyRef)) co_await engine::NextFrame{};
    while (tweens.IsTweening(member)) co_await engine::NextFrame{};
    // Starts only when the flash and the tweens are over. The fade has no end callback here; the
    // disappearance of its component marks the end.
    member.AddComponent<CharaAlphaAnimationBehaviour>().setData(0, FadeOutTime, {});
    while (GetComponent<CharaAlphaAnimationBehaviour>()) co_await engine::NextFrame{};
    // The move happens after the fade to alpha 0, so the jump in position is not seen.
    if (const engine::Object* sub = GetRuntime().Find("SubMemberPos")) {
        const engine::Vector3 at = sub->Position();
        member.SetPosition({at.x, 0, at.y});
    }
    auto* characterBody = GetComponent<CharacterBodyBehaviour>();
    // Takes back the faded colour. Revive sets alpha 0 again for its own fade-in.
    if (characterBody) characterBody->SetMaterialColor(engine::Color::White());
    if (PcDeathInTutorial()) {
        Revive();
        co_return;
    }
    // Passes no partner for the swap. RemoveSelf comes last, since this routine runs on the
    // component it destroys.
    if (auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>()) party->MemberChange(&member, nullptr);
    if (auto* action = GetComponent<PcActionNormal>()) action->StartOutOfBattle();
    RemoveSelf();
}

void PcActionDeathBehaviour::Revive() {
    engine::Object& member = GetObject();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(ReviveSe);
    if (auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>()) party->AddOneRecove(&member);
    // The record is renewed before UpdateState and the redraw of the face icons, so both work from
    // the restored values.
    if (const auto* pc = GetComponent<PcData>(); pc && pc->Data) pc->Data->Refresh();
    if (auto* status = GetComponent<PcActionStatus>()) status->UpdateState();
    // Starts from alpha 0 so that the fade to 1 begins invisible.
    if (auto* body = GetComponent<CharacterBodyBehaviour>()) body->SetMaterialColor({1, 1, 1, 0});
    member.AddComponent<CharaAlphaAnimationBehaviour>().setData(1, FadeInTime, {});
    if (auto* action = GetComponent<PcActionNormal>()) {
        // Undoes the disabling from TvStart before the action is restarted.
        action->SetEnabled(true);
        action->Restart();
    }
    TvActionScript::PlayAndEndDelete(
        ReviveScript, ReviveSection,
        [self = engine::Ref<PcActionDeathBehaviour>(*this)] {
            // The behaviour stays until the script ends, which keeps hits off during the revival.
            // PcNoDamage is added before RemoveSelf so that its 3 seconds follow without a gap.
            // The reference covers the case that the component is gone before the script ends.
            if (!self) return;
            self->GetObject().AddComponent<PcNoDamage>().Setup(NoDamageTime);
            self->RemoveSelf();
        },
        &member);
    PcDeathRedrawFaces(GetRuntime());
}

void PcActionDeathBehaviour::RemoveSelf() { GetRuntime().Destroy(*this); }
