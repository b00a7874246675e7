#include "roster/alchemy/AlchemyEffectBefor.h"

AlchemyEffectBefor* AlchemyEffectBefor::Create(std::vector<SaveEquipment>, SaveEquipment) { return nullptr; }
void AlchemyEffectBefor::Skip() {}
void AlchemyEffectBefor::PlaySe() {}
void AlchemyEffectBefor::PlayAfterSe() {}
bool AlchemyEffectBefor::OnAnimationEvent(const engine::AnimationEvent&) { return false; }
void AlchemyEffectBefor::SetUp() { ViewBase::SetUp(); }
void AlchemyEffectBefor::Start() {}
engine::Routine AlchemyEffectBefor::FireEnumerator() { co_return; }
