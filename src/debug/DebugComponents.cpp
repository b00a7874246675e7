/*
 * Fills the component registry with the developer tools, pairing each class with the text by which
 * a template names it. The text is the only link between a template and its class, so renaming a
 * class must leave its text alone, or the templates that use it must change too.
 */
#include "debug/DebugComponents.h"

#include "debug/AnimTest.h"
#include "debug/BattleDebugParam.h"
#include "debug/CharacterView_Motion.h"
#include "debug/DebugDrawBossColl.h"
#include "debug/DebugMenu.h"
#include "debug/DebugPlaceholders.h"
#include "debug/DebugSceneViews.h"
#include "debug/Debug_CharaMotion.h"
#include "debug/Debug_CheckEnumerator.h"
#include "debug/Debug_Event.h"
#include "debug/Debug_StepMotion.h"
#include "debug/EffectViewer.h"
#include "debug/FuncCheck.h"
#include "debug/StunDebug.h"
#include "engine/ComponentRegistry.h"

void RegisterDebugComponents(engine::ComponentRegistry& registry) {
    registry.Add<DebugSceneView>("DebugSceneView");
    registry.Add<DebugCharaSceneView>("DebugCharaSceneView");
    registry.Add<Debug_CheckEnumerator_obj1>("Debug_CheckEnumerator_obj1");
    registry.Add<Debug_CheckEnumerator_obj2>("Debug_CheckEnumerator_obj2");
    registry.Add<Debug_EnemyAction>("Debug_EnemyAction");
    registry.Add<Debug_Event1>("Debug_Event1");
    registry.Add<Debug_Event2>("Debug_Event2");
    registry.Add<DebugMenu>("DebugMenu");
    registry.Add<DebugMenuPopupButton>("DebugMenuPopupButton");
    registry.Add<FuncCheck>("FuncCheck");
    registry.Add<StunDebug>("StunDebug");
    registry.Add<AnimTest>("AnimTest");
    registry.Add<NewBehaviourScript>("NewBehaviourScript");
    registry.Add<DebugClearErrorLog>("DebugClearErrorLog");
    registry.Add<BossDebugButton>("BossDebugButton");
    registry.Add<ItemIdDebugButton>("ItemIdDebugButton");
    registry.Add<CharacterView_Load>("CharacterView_Load");
    registry.Add<CharacterView_Motion>("CharacterView_Motion");
    registry.Add<Debug_CharaMotion>("Debug_CharaMotion");
    registry.Add<Debug_StepMotion>("Debug_StepMotion");
    registry.Add<BattleDebugParam>("BattleDebugParam");
    registry.Add<DebugDrawBossColl>("DebugDrawBossColl");
    registry.Add<DebugDrawSkeletonSlot>("DebugDrawSkeletonSlot");
    registry.Add<EffectViewer>("EffectViewer");
    registry.Add<EffectViewerInputListener>("EffectViewerInputListener");
    registry.Add<EffectDebugButton>("EffectDebugButton");
    // Not a registry entry: this sets static marker factories on BossActionNormal, so it takes
    // effect whichever registry was passed in. It is needed besides the two marker entries above
    // because the boss's switches add those components by type, not by name.
    RegisterBossMarkerFactories();
}
