/*
 * Runs a delayed follow-up hit as a routine: it waits, narrows the targets to the living and
 * passes them, with the attribute's section and the action record, to the follow-up script.
 */
#include "battle/flow/AdditionalAttack.h"

#include "battle/enemies/BossData.h"
#include "battle/enemies/EnemyData.h"
#include "battle/flow/FollowUpScript.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Object.h"

std::string AdditionalAttack::SectionTag(Attribute attribute) {
    switch (attribute) {
        case Attribute::Water: return "after_water";
        case Attribute::Earth: return "after_earth";
        case Attribute::Wind: return "after_wind";
        default: return "after_fire";
    }
}

bool AdditionalAttack::IsAliveTarget(const engine::Object& target) {
    // The boss component decides first, so an object carrying both is judged by its boss status; a
    // null status record counts as dead.
    if (const auto* boss = target.GetComponent<BossData>()) return boss->mainData && boss->mainData->Hp() > 0;
    if (const auto* enemy = target.GetComponent<EnemyData>()) return enemy->Data && enemy->Data->Hp() > 0;
    return false;
}

CharaActionData AdditionalAttack::ActionData() const {
    CharaActionData action;
    action.ActionAttribute = ActionAttribute;
    action.BaseAttackRate = AttackRate;
    return action;
}

void AdditionalAttack::TvStart() { StartRootEnumerator(AddAttack(), "add attack"); }

engine::Routine AdditionalAttack::AddAttack() {
    co_await Wait(DelayTime);
    std::vector<engine::Ref<engine::Object>> living;
    // Filtering after the wait drops targets that died or vanished during the delay; the script is
    // started even when the list ends up empty.
    for (const auto& entry : TargetList)
        if (const engine::Object* target = entry.Get(); target && IsAliveTarget(*target)) living.push_back(entry);
    co_await StartChildEnumerator(
        PlayFollowUpScript(*this, ScriptName, SectionTag(ActionAttribute), std::move(living), ActionData()),
        "add attack");
}
