#include "roster/alchemy/AlchemyEffectAfter.h"

AlchemyEffectAfter* AlchemyEffectAfter::Create(SaveEquipment) { return nullptr; }
void AlchemyEffectAfter::Skip() {}
void AlchemyEffectAfter::SetUp() { ViewBase::SetUp(); }
void AlchemyEffectAfter::Start() {}
void AlchemyEffectAfter::LateUpdate() {}
engine::Routine AlchemyEffectAfter::WaitEnumerator() { co_return; }
void AlchemyEffectAfter::ShowResult() {}
