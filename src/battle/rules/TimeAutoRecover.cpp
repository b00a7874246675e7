/*
 * Runs a regeneration from its own frame update: it first checks whether it is over, then counts
 * its times down, and heals when the interval has run out. The times count down only while the
 * battle is in its fighting state. Heal hands the amount to the boss lane's receiver or to the
 * party member's action and leaves HP itself alone.
 */
#include "battle/rules/TimeAutoRecover.h"

#include "battle/enemies/BossDamage.h"
#include "battle/flow/Battle.h"
#include "battle/party/PcActionNormal.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"
#include "state/session/TemporaryBattleCharacter.h"

namespace {

bool TimeAutoRecoverFighting() {
    const Battle* battle = Battle::Instance();
    return battle && battle->State() == Battle::Status::Battle;
}

}  // namespace

void TimeAutoRecover::Update() {
    auto* member = dynamic_cast<TemporaryBattleCharacter*>(status.get());
    // Tested before anything else because Heal uses status without a null check of its own.
    if (IsOver()) {
        if (member) member->IsAutoRecover = false;
        End();
        return;
    }
    if (TimeAutoRecoverFighting()) {
        const float step = TimeUtil::AnimationTimestep();
        // From EndlessTime upwards the duration stays put; only the interval runs.
        if (ActiveTime < EndlessTime) ActiveTime -= step;
        IntervalTime -= step;
    }
    if (member) {
        member->AutoRecoverActiveTime = ActiveTime;
        member->AutoRecoverIntervalTime = IntervalTime;
    }
    // The first update heals without waiting for the interval, even outside the fighting state.
    if (IntervalTime >= 0 && !first) return;
    first = false;
    IntervalTime = StartTime;
    Heal();
}

bool TimeAutoRecover::IsOver() const {
    if (!status || !status->IsAlive() || ActiveTime < 0) return true;
    const auto* part = dynamic_cast<const TemporaryBattleBossParts*>(status.get());
    // A part can still be alive when its boss is dead or gone, so the owner is tested as well.
    return part && (!part->Owner() || !part->Owner()->IsAlive());
}

void TimeAutoRecover::End() {
    if (engine::Object* effect = target_.Get()) {
        if (auto* script = effect->GetComponent<TvActionScript>()) script->DeleteAllEffect();
        GetRuntime().Destroy(*effect);
    }
    GetRuntime().Destroy(*this);
}

void TimeAutoRecover::Heal() {
    // Product first: a large maximum times the rate stays within 64 bits.
    const auto amount = static_cast<int32_t>(static_cast<int64_t>(status->BaseMaxHp()) * Rate / 100);
    if (const auto* boss = dynamic_cast<const TemporaryBattleBoss*>(status.get())) {
        PlayEffect(BossEffectSection);
        if (boss->Hp() >= 1 && BossDamage) BossDamage->SetRecover(amount, false);
    } else if (dynamic_cast<const TemporaryBattleBossParts*>(status.get())) {
        PlayEffect(BossEffectSection);
        if (status->Hp() >= 1 && BossDamage) BossDamage->SetRecover(amount, true);
    } else if (auto* member = dynamic_cast<TemporaryBattleCharacter*>(status.get())) {
        if (member->Hp() <= 0) return;
        PlayEffect(MemberEffectSection);
        if (auto* action = GetObject().GetComponent<PcActionNormal>()) action->SetRecoverAction(amount);
        member->IsAutoRecover = true;
        member->AutoRecoverRate = Rate;
    }
}

void TimeAutoRecover::PlayEffect(const char* section) {
    target_ = TvActionScript::PlayAndEndDelete(EffectScript, section, nullptr, &GetObject(), Offset, Scale);
}
