// The battle's component types as templates and code name them: every one under its class name, each
// name making a component of its own type.
#include "battle/BattleComponents.h"

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// Every battle component class that is no base of others.
const std::vector<std::string>& BattleComponentClassNames() {
    static const std::vector<std::string> names = {
        "Battle", "ScrollBgManager", "ScrollBg", "ScrollBgGroundLayer", "ScrollBgMaterialManager", "ShadowBehaviour",
        "LineCollider", "FrontLineCollider", "MaterialVacuum", "TreasureVacuum", "PrismVacuum", "Prism",
        "BattlePartyBehaviour", "FormationPanelTraceController", "FormationPanelTouchController",
        "FormationPanelTapHandler", "FormationPanelBoard", "FormationPanel", "PanelGroup", "PanelDisable", "DamagePanel",
        "FormationPanelCondition", "AutoPanelAction", "FormationStatus", "SummonElementEffect", "CheckAutoTarget",
        "EnemiesBehaviour", "EnemyWaveCreator", "EnemyActionDeathBehaviour", "EnemyActionDeathNoShakeBehaviour",
        "EnemyActionNormal", "EnemyActionLineMoveByDot", "EnemyAttackFlash", "EnemyCollider", "EnemyData",
        "EnemyDamageBehavior", "EnemyDrop", "EnemyFlontBehaviour", "EnemyKnockback", "EnemyVoiceBehaviour", "EnemyUI",
        "EnemySummon", "TreasureBox", "BossActionNormal", "BossActioinScript", "BossActionView",
        "BossActionCancelEffect", "BossData", "BossChildGauge", "BossDeath", "BossDamage", "BossPartsDeath",
        "BossPartsDeathEffect", "BossPartsBreak", "BossApparentDeath", "BossVoiceBehaviour", "GaugeBehaviour",
        "BattleChildGaugeDraw", "BattleChildGaugeNum", "BattleHeaderUI", "BattleHeaderRightUI", "PrismGauge",
        "PrismBurstIcon", "CharacterMenu", "AttackRangeIcon", "SkillWindow", "SkillExtendWindow", "SkillRangeHighlight",
        "ActionWindow", "SoloCutinEffect", "FullBurstCutin1", "FullBurstCutin2", "FullBurstCutin3", "FormationIconBuff",
        "CharaChangeIcon", "BattleSingleDamageDraw", "BattleDamageNum", "BattleDamageCritical", "BattleDamageTotal",
        "BattleDamagePopUp", "BattleDamagePopUpParam", "PcVoiceBehaviour", "PcData", "PcActionStatus", "PcActionNormal",
        "PcActionDamageBehaviour", "PcActionDeathBehaviour", "PcNoDamage", "LoopRotate", "CharacterBuffStatus",
        "StunCondition", "DeathPrevention", "DisableStunTimeCondition", "TimeAutoRecover", "QuestStartEffect",
        "QuestReloadEffect", "QuestClearEffect", "QuestFailedEffect", "WarningEffect", "SpeedButton", "AutoUI",
        "AutoFrontButtonArea", "PauseBehaviour", "PauseButton", "PauseMenu", "JumpMoveBehaviour", "FadeAtPoint",
        "BattleTutorial", "GameOverConfirm", "PopupBattleContinueConfirm", "PopupBattleRetireConfirm", "RetireConfirm",
        "ShockAttack", "AdditionalAttack", "DropBound", "MaterialPrism", "TreasurePrism", "MemberChangeBehaviour",
        "BossCreateEnemy", "BossWaitNextCreateEnemy", "BossMaterialEffect"};
    return names;
}

class BattleComponentNames : public testing::TestWithParam<std::string> {};

TEST_P(BattleComponentNames, MakeAComponentOfThatClass) {
    engine::ComponentRegistry registry;
    RegisterBattleComponents(registry);
    ASSERT_TRUE(registry.Has(GetParam()));
    const std::unique_ptr<engine::Component> made = registry.Create(GetParam());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(registry.NameOf(*made), GetParam()) << "the name's factory makes its own class";
}

INSTANTIATE_TEST_SUITE_P(Classes, BattleComponentNames, testing::ValuesIn(BattleComponentClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
