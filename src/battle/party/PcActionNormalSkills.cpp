#include "battle/party/PcActionNormal.h"

void PcActionNormal::StartActiveSkill(const std::string& /*tag*/, ActiveSkillType /*type*/) {}

void PcActionNormal::StartBurst(int32_t /*order*/, const std::string& /*tag*/) {}

void PcActionNormal::SkillActivation() {}

void PcActionNormal::PlayBuffEffect() {}

void PcActionNormal::SetRecoverAction(int32_t amount) { Recover(amount); }
