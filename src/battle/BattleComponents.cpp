#include "battle/BattleComponents.h"

#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/flow/Battle.h"
#include "battle/hud/BattleHeaderRightUI.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanelBoard.h"
#include "battle/party/FormationPanelTraceController.h"
#include "engine/ComponentRegistry.h"

void RegisterBattleComponents(engine::ComponentRegistry& registry) {
    registry.Add<Battle>("Battle");
    registry.Add<BattlePartyBehaviour>("BattlePartyBehaviour");
    registry.Add<FormationPanelTraceController>("FormationPanelTraceController");
    registry.Add<FormationPanelBoard>("FormationPanelBoard");
    registry.Add<AutoPanelAction>("AutoPanelAction");
    registry.Add<EnemiesBehaviour>("EnemiesBehaviour");
    registry.Add<EnemyWaveCreator>("EnemyWaveCreator");
    registry.Add<BattleHeaderUI>("BattleHeaderUI");
    registry.Add<BattleHeaderRightUI>("BattleHeaderRightUI");
}
