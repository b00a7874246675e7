/*
 * Pairs component classes with string names in the registry it is given, one Add call for each
 * class, and keeps no state of its own. The names are literals, independent of the C++
 * identifiers, and classes from the ScenarioScript namespace are entered without it. Since
 * templates refer to the literals, changing one also means changing the templates that use it.
 */
#include "scenario/ScenarioComponents.h"

#include "engine/ComponentRegistry.h"
#include "scenario/GameUtility.h"
#include "scenario/KeyWaitAction.h"
#include "scenario/LogControl.h"
#include "scenario/MessageAction.h"
#include "scenario/MsgWinAction.h"
#include "scenario/NameAction.h"
#include "scenario/ScenarioControl.h"
#include "scenario/ScriptAction.h"
#include "scenario/SoundAction.h"
#include "scenario/TextRubyPositions.h"
#include "scenario/UnitAction.h"
#include "scenario/WaitAction.h"
#include "scenario/WipeAction.h"
#include "scenario/actions/BgAction.h"
#include "scenario/actions/CharacterAction.h"
#include "scenario/actions/CharacterSequenceTween.h"
#include "scenario/actions/ClearAction.h"
#include "scenario/actions/EffectAction.h"
#include "scenario/actions/EndAction.h"
#include "scenario/actions/FilterAction.h"
#include "scenario/actions/FlashAction.h"
#include "scenario/actions/PopUp.h"
#include "scenario/view/Avg.h"
#include "scenario/view/EnvEffect.h"

// ScenarioControl looks its handlers up with GetComponent on its own object, and the commands of a
// handler it does not find only log a warning. A new command handler therefore needs a line here
// as well as in TakeHandlers and FillCommandTable.
void RegisterScenarioComponents(engine::ComponentRegistry& registry) {
    registry.Add<GameUtility>("GameUtility");
    registry.Add<PopUp>("PopUp");
    registry.Add<ScenarioScript::CharacterSequenceTween>("CharacterSequenceTween");
    registry.Add<Avg>("Avg");
    registry.Add<ScenarioControl>("ScenarioControl");
    // ScenarioControl starts the script through this component; on a view without it the script
    // text is analysed but not run.
    registry.Add<ScriptAction>("ScriptAction");
    registry.Add<KeyWaitAction>("KeyWaitAction");
    registry.Add<WaitAction>("WaitAction");
    registry.Add<MsgWinAction>("MsgWinAction");
    registry.Add<NameAction>("NameAction");
    registry.Add<EndAction>("EndAction");
    registry.Add<ScenarioScript::BgAction>("BgAction");
    registry.Add<ScenarioScript::CharacterAction>("CharacterAction");
    registry.Add<MessageAction>("MessageAction");
    registry.Add<TextRubyPositions>("TextRubyPositions");
    registry.Add<LogControl>("LogControl");
    registry.Add<ScenarioScript::EffectAction>("EffectAction");
    registry.Add<EnvEffect>("EnvEffect");
    registry.Add<ClearAction>("ClearAction");
    registry.Add<FilterAction>("FilterAction");
    registry.Add<FlashAction>("FlashAction");
    registry.Add<UnitAction>("UnitAction");
    registry.Add<SoundAction>("SoundAction");
    registry.Add<WipeAction>("WipeAction");
}
