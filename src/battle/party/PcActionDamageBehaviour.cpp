/*
 * A hit passes through setDamage in a fixed order: HP loss, tutorial floor, death or reaction,
 * number, stun, prism and face shake. The component lives about as long as the flash it starts:
 * TvUpdate destroys it once no flash component is left, and Of adds a new one for the next hit. A
 * reference from Of, and the last HP loss stored in it, should therefore not be relied on in later
 * frames.
 */
#include "battle/party/PcActionDamageBehaviour.h"

#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/flow/Prism.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcActionDeathBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcData.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/StunCondition.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaAddiveColorAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "shell/TutorialSteps.h"
#include "state/session/TemporaryBattleCharacter.h"

namespace {

constexpr const char* PcDamageMotion = "dmg";
constexpr const char* PcDamageChildName = "damage";

BattleDamagePopUp* PcDamagePopUp(engine::Object& member) {
    engine::Object* damage = member.Find(PcDamageChildName);
    return damage ? damage->GetComponent<BattleDamagePopUp>() : nullptr;
}

BattleHeaderUI* PcDamageHeader(engine::Runtime& runtime) { return runtime.FindObjectOfType<BattleHeaderUI>(); }

}  // namespace

PcActionDamageBehaviour& PcActionDamageBehaviour::Of(engine::Object& member) {
    return member.GetOrAddComponent<PcActionDamageBehaviour>();
}

void PcActionDamageBehaviour::Flash(engine::Object& member, engine::Color from) {
    auto* flash = member.GetComponent<CharaAddiveColorAnimationBehaviour>();
    // Reuses the component if there is one, so two flashes never run side by side; its removal is
    // what TvUpdate and the death routine wait for.
    if (!flash) flash = &member.AddComponent<CharaAddiveColorAnimationBehaviour>();
    flash->setData(from, engine::Color::Clear(), FlashTime);
}

engine::TweenId PcActionDamageBehaviour::ShakeBody(engine::Object& member, engine::TweenSpace space) {
    engine::Object* body = member.Find("Body");
    if (!body) return 0;
    return member.GetRuntime().Tweens().Shake(*body, ShakeAmount, FlashTime, {}, space);
}

void PcActionDamageBehaviour::setDamage(const DamageData& ddata) {
    engine::Object& member = GetObject();
    // A miss only shows its pop-up; the HP, the stored loss and the body stay untouched.
    if (ddata.IsMiss) {
        if (BattleDamagePopUp* popUp = PcDamagePopUp(member)) popUp->Miss();
        return;
    }
    const auto* pc = GetComponent<PcData>();
    const std::shared_ptr<TemporaryBattleCharacter> record = pc ? pc->Data : nullptr;
    // The death behaviour is tested as well as the HP, because a member revived in the tutorial
    // has HP again while it still carries that behaviour.
    if (!record || GetComponent<PcActionDeathBehaviour>() || record->Hp() < 1) return;
    const int32_t before = record->Hp();
    const BattleDamagePopUpParam* tuning = BattleDamagePopUpParam::GetInstance();
    // The tuning switch holds back the HP loss only; reaction, number and stun still follow.
    if (!tuning || !tuning->PcNoDamage) record->SetHp(before - ddata.Damage);
    // Read back before the floor, so prism and LastHpLost count the whole loss. With a base
    // maximum of 1000 the floor is 50: a hit from 100 down to 10 leaves the member at 50 but
    // counts 90 lost.
    const int32_t after = record->Hp();
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::TutorialBattleDone)) {
        const int32_t floor = record->BaseMaxHp() / 20;
        if (record->Hp() < floor) record->SetHp(floor);
    }
    // Decided after the floor, so a member lifted back above zero takes the reaction branch and
    // does not die.
    if (record->Hp() <= 0) {
        if (!GetComponent<PcActionDeathBehaviour>()) {
            member.AddComponent<PcActionDeathBehaviour>();
            if (BattleHeaderUI* header = PcDamageHeader(GetRuntime())) header->UpdateFaceIcons();
        }
    } else {
        React();
        Flash(member, DAMAGE_ADDIVE_COLOR);
    }
    // Shows the hit as it was passed in, for deadly hits too, not the HP difference.
    if (BattleDamagePopUp* popUp = PcDamagePopUp(member)) popUp->Damage(ddata);
    if (record->Hp() > 0 && ddata.IsPiyori) Stun();
    DropPrism(before - after, record->BaseMaxHp(), record->PrismDrop());
    if (BattleHeaderUI* header = PcDamageHeader(GetRuntime())) header->ShakeFaceIcon(record->GetIndexInParty());
}

void PcActionDamageBehaviour::React() {
    const auto* party = GetRuntime().FindObjectOfType<BattlePartyBehaviour>();
    auto* body = GetComponent<CharacterBodyBehaviour>();
    if (!party || !body || party->GetState() != BattlePartyBehaviour::State::EveryoneIsStandby) return;
    const std::string motion = body->getMotionName();
    // Only an idle or walking body reacts, so an attack or a damage motion in progress is not cut
    // off and the voice is not repeated. The flash in setDamage plays regardless.
    if (motion != "wait" && motion != "walk") return;
    body->SetMotion(PcDamageMotion, 0);
    if (auto* voice = GetComponent<PcVoiceBehaviour>()) voice->PlayVoice(PcVoiceType::Damage);
    if (engine::Object* shaken = GetObject().Find("Body")) {
        engine::TweenRunner& tweens = GetRuntime().Tweens();
        // A shake stopped midway leaves the body displaced. Without the return to the origin, the
        // new shake would start from that offset and the body would drift with quick hits.
        if (tweens.IsTweening(*shaken, engine::TweenKind::Shake)) {
            tweens.Stop(*shaken, engine::TweenKind::Shake);
            shaken->SetLocalPosition({0, 0, 0});
        }
    }
    const engine::TweenId shake = ShakeBody(GetObject(), engine::TweenSpace::Local);
    if (auto* action = GetComponent<PcActionNormal>()) action->SetDamagetTween(shake);
}

void PcActionDamageBehaviour::Stun() {
    // A stun already running is neither stacked nor restarted, and DisableStunTimeCondition blocks
    // a new one.
    if (GetComponent<StunCondition>() || GetComponent<DisableStunTimeCondition>()) return;
    auto& stun = GetObject().AddComponent<StunCondition>();
    if (const auto* body = GetComponent<CharacterBodyBehaviour>()) stun.EffectPosition = body->HeadEffectPosition;
}

float PcActionDamageBehaviour::PrismPoints(int32_t hpLost, int32_t maxHp, int32_t prismDrop) {
    // Shares the enemies' formula; only the points for a full bar are the member's own.
    return EnemyDamageBehavior::PrismPoints(MemberPrism, hpLost, maxHp, prismDrop);
}

void PcActionDamageBehaviour::DropPrism(int32_t hpLost, int32_t maxHp, int32_t prismDrop) {
    // Stored before the early return, so it is current even when no prism drops.
    lastHpLost_ = hpLost;
    const float points = PrismPoints(hpLost, maxHp, prismDrop);
    if (points <= 0) return;
    const engine::Vector3 at = GetObject().LocalPosition();
    Prism::Generate({at.x, at.y}, points);
}

void PcActionDamageBehaviour::TvUpdate() {
    // An entry added just for a miss has no flash of its own and goes at the next update, unless
    // another flash is running on the member.
    if (!GetComponent<CharaAddiveColorAnimationBehaviour>()) GetRuntime().Destroy(*this);
}
