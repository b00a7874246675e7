/*
 * Fills a component registry handed in by the caller with the battle's components, pairing each
 * class with a string spelled exactly like it. The calls run straight through with no condition
 * and keep no state, so any registry passed in receives the same set. A registry is reached
 * through its Runtime, and the scenario run fuzzer shows the usual place for such functions: after
 * the Runtime is made and before a scene is built on it. Includes are sorted by folder while the
 * calls follow groups of related components, so a new component needs a line in both places.
 */
#include "battle/BattleComponents.h"

#include "battle/enemies/BossActioinScript.h"
#include "battle/enemies/BossActionCancelEffect.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossActionView.h"
#include "battle/enemies/BossApparentDeath.h"
#include "battle/enemies/BossChildGauge.h"
#include "battle/enemies/BossCreateEnemy.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossDeath.h"
#include "battle/enemies/BossMaterialEffect.h"
#include "battle/enemies/BossPartsBreak.h"
#include "battle/enemies/BossPartsDeath.h"
#include "battle/enemies/BossPartsDeathEffect.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyActionDeathNoShakeBehaviour.h"
#include "battle/enemies/EnemyActionLineMoveByDot.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyAttackFlash.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemyDrop.h"
#include "battle/enemies/EnemyFlontBehaviour.h"
#include "battle/enemies/EnemyKnockback.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "battle/enemies/EnemyWaveCreator.h"
#include "battle/enemies/TreasureBox.h"
#include "battle/flow/AdditionalAttack.h"
#include "battle/flow/AutoFrontButtonArea.h"
#include "battle/flow/AutoUI.h"
#include "battle/flow/Battle.h"
#include "battle/flow/BattleInputListener.h"
#include "battle/flow/BattleTutorial.h"
#include "battle/flow/DropBound.h"
#include "battle/flow/FadeAtPoint.h"
#include "battle/flow/FrontLineCollider.h"
#include "battle/flow/GameOverConfirm.h"
#include "battle/flow/JumpMoveBehaviour.h"
#include "battle/flow/LineCollider.h"
#include "battle/flow/MaterialPrism.h"
#include "battle/flow/MaterialVacuum.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/flow/PauseButton.h"
#include "battle/flow/PauseMenu.h"
#include "battle/flow/PauseMenuInputListener.h"
#include "battle/flow/PopupBattleContinueConfirm.h"
#include "battle/flow/PopupBattleRetireConfirm.h"
#include "battle/flow/Prism.h"
#include "battle/flow/PrismVacuum.h"
#include "battle/flow/QuestClearEffect.h"
#include "battle/flow/QuestFailedEffect.h"
#include "battle/flow/QuestReloadEffect.h"
#include "battle/flow/QuestStartEffect.h"
#include "battle/flow/RetireConfirm.h"
#include "battle/flow/RetireConfirmInputListener.h"
#include "battle/flow/ScrollBg.h"
#include "battle/flow/ScrollBgGroundLayer.h"
#include "battle/flow/ScrollBgManager.h"
#include "battle/flow/ScrollBgMaterialManager.h"
#include "battle/flow/ShadowBehaviour.h"
#include "battle/flow/ShockAttack.h"
#include "battle/flow/SpeedButton.h"
#include "battle/flow/TreasurePrism.h"
#include "battle/flow/TreasureVacuum.h"
#include "battle/flow/WarningEffect.h"
#include "battle/hud/ActionWindow.h"
#include "battle/hud/AttackRangeIcon.h"
#include "battle/hud/BattleChildGaugeDraw.h"
#include "battle/hud/BattleChildGaugeNum.h"
#include "battle/hud/BattleDamageCritical.h"
#include "battle/hud/BattleDamageNum.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleDamageTotal.h"
#include "battle/hud/BattleHeaderRightUI.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/hud/BattleSingleDamageDraw.h"
#include "battle/hud/CharaChangeIcon.h"
#include "battle/hud/CharacterMenu.h"
#include "battle/hud/FormationIconBuff.h"
#include "battle/hud/FullBurstCutin.h"
#include "battle/hud/GaugeBehaviour.h"
#include "battle/hud/PrismBurstIcon.h"
#include "battle/hud/PrismGauge.h"
#include "battle/hud/SkillExtendWindow.h"
#include "battle/hud/SkillRangeHighlight.h"
#include "battle/hud/SkillWindow.h"
#include "battle/hud/SoloCutinEffect.h"
#include "battle/party/AutoPanelAction.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/CheckAutoTarget.h"
#include "battle/party/DamagePanel.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelBoard.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelTapHandler.h"
#include "battle/party/FormationPanelTouchController.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/FormationStatus.h"
#include "battle/party/LoopRotate.h"
#include "battle/party/MemberChangeBehaviour.h"
#include "battle/party/PanelDisable.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionDamageBehaviour.h"
#include "battle/party/PcActionDeathBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "battle/party/PcNoDamage.h"
#include "battle/party/PcVoiceBehaviour.h"
#include "battle/party/SummonElementEffect.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "battle/rules/DeathPrevention.h"
#include "battle/rules/DisableStunTimeCondition.h"
#include "battle/rules/StunCondition.h"
#include "battle/rules/TimeAutoRecover.h"
#include "engine/ComponentRegistry.h"

// The registry is taken by reference and filled in place. The compiler does not tie the string to
// the template argument, so renaming a class changes the type here but leaves its old name in the
// literal without any error. A copied line with only one half edited also compiles. Keep each
// string used once, since it is what tells one entry from another.
void RegisterBattleComponents(engine::ComponentRegistry& registry) {
    // This first run, down to Prism, comes from the battle/flow headers. More of that folder
    // follows further down, so look through the whole list before adding a flow component that
    // seems absent.
    registry.Add<Battle>("Battle");
    registry.Add<ScrollBgManager>("ScrollBgManager");
    // ScrollBg is also the beginning of three neighbouring names. These are separate entries with
    // full names of their own, and registering one does not cover the others.
    registry.Add<ScrollBg>("ScrollBg");
    registry.Add<ScrollBgGroundLayer>("ScrollBgGroundLayer");
    registry.Add<ScrollBgMaterialManager>("ScrollBgMaterialManager");
    registry.Add<ShadowBehaviour>("ShadowBehaviour");
    registry.Add<LineCollider>("LineCollider");
    registry.Add<FrontLineCollider>("FrontLineCollider");
    registry.Add<MaterialVacuum>("MaterialVacuum");
    registry.Add<TreasureVacuum>("TreasureVacuum");
    registry.Add<PrismVacuum>("PrismVacuum");
    registry.Add<Prism>("Prism");
    // From here to CheckAutoTarget the classes come from battle/party. The Pc classes of the same
    // folder form a second run after the HUD.
    registry.Add<BattlePartyBehaviour>("BattlePartyBehaviour");
    registry.Add<FormationPanelTraceController>("FormationPanelTraceController");
    registry.Add<FormationPanelTouchController>("FormationPanelTouchController");
    registry.Add<FormationPanelTapHandler>("FormationPanelTapHandler");
    registry.Add<FormationPanelBoard>("FormationPanelBoard");
    registry.Add<FormationPanel>("FormationPanel");
    registry.Add<PanelGroup>("PanelGroup");
    registry.Add<PanelDisable>("PanelDisable");
    registry.Add<DamagePanel>("DamagePanel");
    registry.Add<FormationPanelCondition>("FormationPanelCondition");
    registry.Add<AutoPanelAction>("AutoPanelAction");
    registry.Add<FormationStatus>("FormationStatus");
    registry.Add<SummonElementEffect>("SummonElementEffect");
    registry.Add<CheckAutoTarget>("CheckAutoTarget");
    // The enemy run starts here and goes on to BossVoiceBehaviour. The wave list fuzzer adds this
    // class and EnemyWaveCreator by type, without calling this function, so adding a component by
    // type does not depend on these entries; they supply the names.
    registry.Add<EnemiesBehaviour>("EnemiesBehaviour");
    registry.Add<EnemyWaveCreator>("EnemyWaveCreator");
    registry.Add<EnemyActionDeathBehaviour>("EnemyActionDeathBehaviour");
    registry.Add<EnemyActionDeathNoShakeBehaviour>("EnemyActionDeathNoShakeBehaviour");
    registry.Add<EnemyActionNormal>("EnemyActionNormal");
    registry.Add<EnemyActionLineMoveByDot>("EnemyActionLineMoveByDot");
    registry.Add<EnemyAttackFlash>("EnemyAttackFlash");
    registry.Add<EnemyCollider>("EnemyCollider");
    registry.Add<EnemyData>("EnemyData");
    // This class ends in "Behavior", unlike its neighbours in "Behaviour". The string has to
    // follow the class letter for letter, as a name differing by one letter is a different string.
    registry.Add<EnemyDamageBehavior>("EnemyDamageBehavior");
    registry.Add<EnemyDrop>("EnemyDrop");
    // The spelling is that of the class and its header. Changing it means changing the class, the
    // header, this string and whatever text refers to it together.
    registry.Add<EnemyFlontBehaviour>("EnemyFlontBehaviour");
    registry.Add<EnemyKnockback>("EnemyKnockback");
    registry.Add<EnemyVoiceBehaviour>("EnemyVoiceBehaviour");
    registry.Add<EnemyUI>("EnemyUI");
    registry.Add<EnemySummon>("EnemySummon");
    registry.Add<TreasureBox>("TreasureBox");
    registry.Add<BossActionNormal>("BossActionNormal");
    // The string repeats the class's own spelling here too, so a search for this component has to
    // use it as written.
    registry.Add<BossActioinScript>("BossActioinScript");
    registry.Add<BossActionView>("BossActionView");
    registry.Add<BossActionCancelEffect>("BossActionCancelEffect");
    registry.Add<BossData>("BossData");
    registry.Add<BossChildGauge>("BossChildGauge");
    registry.Add<BossDeath>("BossDeath");
    registry.Add<BossDamage>("BossDamage");
    // Three close names follow one another: BossPartsDeath, BossPartsDeathEffect and
    // BossPartsBreak. Each is a class with its own header, so none of them can be dropped as a
    // duplicate.
    registry.Add<BossPartsDeath>("BossPartsDeath");
    registry.Add<BossPartsDeathEffect>("BossPartsDeathEffect");
    registry.Add<BossPartsBreak>("BossPartsBreak");
    registry.Add<BossApparentDeath>("BossApparentDeath");
    registry.Add<BossVoiceBehaviour>("BossVoiceBehaviour");
    // The HUD run, down to BattleDamagePopUpParam, comes from battle/hud.
    registry.Add<GaugeBehaviour>("GaugeBehaviour");
    registry.Add<BattleChildGaugeDraw>("BattleChildGaugeDraw");
    registry.Add<BattleChildGaugeNum>("BattleChildGaugeNum");
    registry.Add<BattleHeaderUI>("BattleHeaderUI");
    registry.Add<BattleHeaderRightUI>("BattleHeaderRightUI");
    registry.Add<PrismGauge>("PrismGauge");
    registry.Add<PrismBurstIcon>("PrismBurstIcon");
    registry.Add<CharacterMenu>("CharacterMenu");
    registry.Add<AttackRangeIcon>("AttackRangeIcon");
    registry.Add<SkillWindow>("SkillWindow");
    registry.Add<SkillExtendWindow>("SkillExtendWindow");
    registry.Add<SkillRangeHighlight>("SkillRangeHighlight");
    registry.Add<ActionWindow>("ActionWindow");
    registry.Add<SoloCutinEffect>("SoloCutinEffect");
    // The three numbered cut-ins are distinct classes that share the single header
    // FullBurstCutin.h. The number belongs to both the type and the string, so a fourth would need
    // a class and a line of its own, not a parameter.
    registry.Add<FullBurstCutin1>("FullBurstCutin1");
    registry.Add<FullBurstCutin2>("FullBurstCutin2");
    registry.Add<FullBurstCutin3>("FullBurstCutin3");
    registry.Add<FormationIconBuff>("FormationIconBuff");
    registry.Add<CharaChangeIcon>("CharaChangeIcon");
    registry.Add<BattleSingleDamageDraw>("BattleSingleDamageDraw");
    registry.Add<BattleDamageNum>("BattleDamageNum");
    registry.Add<BattleDamageCritical>("BattleDamageCritical");
    registry.Add<BattleDamageTotal>("BattleDamageTotal");
    registry.Add<BattleDamagePopUp>("BattleDamagePopUp");
    // BattleDamagePopUpParam is registered as a component in its own right, next to
    // BattleDamagePopUp, despite a name that reads like a plain argument record.
    registry.Add<BattleDamagePopUpParam>("BattleDamagePopUpParam");
    // Back to battle/party, for the Pc classes and LoopRotate.
    registry.Add<PcVoiceBehaviour>("PcVoiceBehaviour");
    registry.Add<PcData>("PcData");
    registry.Add<PcActionStatus>("PcActionStatus");
    registry.Add<PcActionNormal>("PcActionNormal");
    registry.Add<PcActionDamageBehaviour>("PcActionDamageBehaviour");
    registry.Add<PcActionDeathBehaviour>("PcActionDeathBehaviour");
    registry.Add<PcNoDamage>("PcNoDamage");
    registry.Add<LoopRotate>("LoopRotate");
    // These five, down to TimeAutoRecover, are the components from battle/rules. Being registered,
    // they are attached to objects like the visual ones and are not free-standing rule code.
    registry.Add<CharacterBuffStatus>("CharacterBuffStatus");
    registry.Add<StunCondition>("StunCondition");
    registry.Add<DeathPrevention>("DeathPrevention");
    registry.Add<DisableStunTimeCondition>("DisableStunTimeCondition");
    registry.Add<TimeAutoRecover>("TimeAutoRecover");
    // Second run of battle/flow, down to TreasurePrism.
    registry.Add<QuestStartEffect>("QuestStartEffect");
    registry.Add<QuestReloadEffect>("QuestReloadEffect");
    registry.Add<QuestClearEffect>("QuestClearEffect");
    registry.Add<QuestFailedEffect>("QuestFailedEffect");
    registry.Add<WarningEffect>("WarningEffect");
    registry.Add<SpeedButton>("SpeedButton");
    registry.Add<AutoUI>("AutoUI");
    registry.Add<AutoFrontButtonArea>("AutoFrontButtonArea");
    registry.Add<PauseBehaviour>("PauseBehaviour");
    registry.Add<PauseButton>("PauseButton");
    registry.Add<PauseMenu>("PauseMenu");
    registry.Add<JumpMoveBehaviour>("JumpMoveBehaviour");
    registry.Add<FadeAtPoint>("FadeAtPoint");
    registry.Add<BattleTutorial>("BattleTutorial");
    registry.Add<GameOverConfirm>("GameOverConfirm");
    // The two Popup classes are entries apart from GameOverConfirm and RetireConfirm.
    // PopupBattleRetireConfirm and RetireConfirm in particular are different types, so text naming
    // one does not get the other.
    registry.Add<PopupBattleContinueConfirm>("PopupBattleContinueConfirm");
    registry.Add<PopupBattleRetireConfirm>("PopupBattleRetireConfirm");
    registry.Add<RetireConfirm>("RetireConfirm");
    registry.Add<ShockAttack>("ShockAttack");
    registry.Add<AdditionalAttack>("AdditionalAttack");
    registry.Add<DropBound>("DropBound");
    // MaterialPrism and TreasurePrism are registered here, far from Prism and from the vacuum
    // classes in the first run, although all of them come from battle/flow.
    registry.Add<MaterialPrism>("MaterialPrism");
    registry.Add<TreasurePrism>("TreasurePrism");
    // The entries from here on stand outside the runs above: this one belongs to battle/party, the
    // next three to the enemies, and the last three to battle/flow.
    registry.Add<MemberChangeBehaviour>("MemberChangeBehaviour");
    registry.Add<BossCreateEnemy>("BossCreateEnemy");
    // No include carries this class's name, so it reaches this file through another header.
    // Removing an include because its own class is no longer registered can therefore break a
    // different line.
    registry.Add<BossWaitNextCreateEnemy>("BossWaitNextCreateEnemy");
    registry.Add<BossMaterialEffect>("BossMaterialEffect");
    // The three input listeners are separate classes for the battle, the pause menu and the retire
    // confirmation, each with its own name, so a scene can attach one without the others.
    registry.Add<BattleInputListener>("BattleInputListener");
    registry.Add<PauseMenuInputListener>("PauseMenuInputListener");
    registry.Add<RetireConfirmInputListener>("RetireConfirmInputListener");
}
