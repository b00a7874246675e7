/*
 * Runs a member's active skill as a routine of the party. The living main members are first sent
 * back to their panels, then the actor's own skill routine is started and watched by its tag until
 * it ends. Only then are the use counted, the battle resumed and the held deaths let go. The actor
 * is held by reference throughout, so the closing steps still run if it vanishes midway.
 */
#include "battle/flow/PauseManager.h"
#include "battle/hud/ActionWindow.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcData.h"
#include "content/SoundManager.h"
#include "engine/ComponentQueries.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/CharaDamage.h"
#include "state/session/TemporaryBattleCharacter.h"

#include <algorithm>

namespace {

// Starting and polling must use the same tag; with differing tags the waits below would end at
// once.
constexpr const char* ReturnToPanelTag = "ReturnToPanelForce";
constexpr const char* MemberSkillTag = "ActiveSkill";

}  // namespace

void BattlePartyBehaviour::ReturnEveryoneToPanels() const {
    for (engine::Object* member : GetAliveMainList())
        if (auto* normal = member->GetComponent<PcActionNormal>()) normal->StartReturnToPanelForce(ReturnToPanelTag);
}

bool BattlePartyBehaviour::AnyoneReturningToPanel() const {
    // This list leaves out stunned members and takes in substitutes on their way, so a stunned
    // member is sent back but not waited for.
    const MemberList takers = GetAliveMainAndActiveList();
    return std::any_of(takers.begin(), takers.end(), [](const engine::Object* member) {
        const auto* normal = member->GetComponent<PcActionNormal>();
        return normal && normal->IsExistsEnumerator(ReturnToPanelTag);
    });
}

void BattlePartyBehaviour::ReleaseHeldDeaths() {
    // Reaches the CharaDamage components found in the runtime and is not limited to the party.
    for (CharaDamage* damage : engine::FindComponents<CharaDamage>(GetRuntime())) damage->SetLockDied(false);
}

void BattlePartyBehaviour::StartActiveSkill(engine::Object* actor, ActiveSkillType type) {
    if (!actor) return;
    StartRootEnumerator(ActiveSkillAction(engine::Ref<engine::Object>(*actor), type), SkillTag);
}

engine::Routine BattlePartyBehaviour::ActiveSkillAction(engine::Ref<engine::Object> actor, ActiveSkillType type) {
    ReturnEveryoneToPanels();
    while (AnyoneReturningToPanel()) co_await engine::NextFrame{};
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe("se_btl_acitveSkill_start");
    // A reference and not a pointer, because it is tested again on each frame of the wait below.
    engine::Ref<PcActionNormal> normal;
    if (actor) normal = actor->GetComponent<PcActionNormal>();
    if (normal) normal->StartActiveSkill(MemberSkillTag, type);
    while (normal && normal->IsExistsEnumerator(MemberSkillTag)) co_await engine::NextFrame{};
    ActionWindow::Close(GetRuntime());
    // The actor is checked anew after the wait. The use is taken from the record whether or not a
    // PcActionNormal was there to run the skill.
    if (const PcData* pc = actor ? actor->GetComponent<PcData>() : nullptr; pc && pc->Data)
        pc->Data->ReduceActiveSkillCountLeft(type, 1);
    PauseManager::ResumeForActiveSkillEnd();
    ReleaseHeldDeaths();
}
