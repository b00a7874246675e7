#include "battle/party/BattlePartyBehaviour.h"

void BattlePartyBehaviour::Recover() {}

void BattlePartyBehaviour::MemberChange(engine::Object* /*main*/, engine::Object* /*sub*/) {}

void BattlePartyBehaviour::SetMemberChangeAction(engine::Object* /*main*/, engine::Object* /*sub*/) {}

void BattlePartyBehaviour::AddOneRecove(engine::Object* /*member*/) {}

void BattlePartyBehaviour::StartActiveSkill(engine::Object* /*actor*/, ActiveSkillType /*type*/) {}

void BattlePartyBehaviour::StartPrismBurst(const MemberList& /*actors*/) {}

void BattlePartyBehaviour::InvokeNextPrismBurstStartActionIfExists() {
    if (m_NextPrismBurstStartAction) m_NextPrismBurstStartAction();
}
