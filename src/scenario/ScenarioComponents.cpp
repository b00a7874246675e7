#include "scenario/ScenarioComponents.h"

#include "engine/ComponentRegistry.h"
#include "scenario/GameUtility.h"
#include "scenario/actions/CharacterSequenceTween.h"
#include "scenario/actions/PopUp.h"

void RegisterScenarioComponents(engine::ComponentRegistry& registry) {
    registry.Add<GameUtility>("GameUtility");
    registry.Add<PopUp>("PopUp");
    registry.Add<ScenarioScript::CharacterSequenceTween>("CharacterSequenceTween");
}
