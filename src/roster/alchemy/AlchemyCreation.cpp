#include "roster/alchemy/AlchemyCreation.h"

AlchemyCreation_NodeGroup::AlchemyCreation_NodeGroup(const engine::Object&) {}
std::string AlchemyCreation::TemplatePath(int) { return {}; }
int AlchemyCreation::IngredientCount(const SaveExchangeReward&) { return 0; }
AlchemyCreation* AlchemyCreation::Create(SaveExchangeReward, const std::vector<TemporaryReward>&) { return nullptr; }
void AlchemyCreation::getSprite(engine::Image&, net::wire::PresentType, int) {}
void AlchemyCreation::Skip() {}
void AlchemyCreation::PlaySe() {}
void AlchemyCreation::PlayAfterSe() {}
bool AlchemyCreation::OnAnimationEvent(const engine::AnimationEvent&) { return false; }
std::optional<InputListenerClass> AlchemyCreation::InputListenerType() const {
    return InputListenerClass::Of<AlchemyCreation_InputListener>();
}
void AlchemyCreation::SetUp() { ViewBase::SetUp(); }
void AlchemyCreation::Start() {}
engine::Routine AlchemyCreation::FireEnumerator() { co_return; }
void AlchemyCreation_InputListener::SetUp() {}
