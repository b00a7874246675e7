/*
 * Decides whether a stun goes to the boss or to the living part this object stands for, if its row
 * allows that.
 */
#include "battle/enemies/BossData.h"

#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/MasterBossParts.h"

bool BossData::IsPartsStunTarget() const {
    return partsData && partsData->GetMasterData().stun_target() == 1 && partsData->Hp() > 0;
}

std::shared_ptr<TemporaryBattleStatusBase> BossData::StunTargetStatus() const {
    if (IsPartsStunTarget()) return partsData;
    return mainData;
}
