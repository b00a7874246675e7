/*
 * Maps calls made on plain engine objects to the enemy and boss components those objects carry, so
 * the caller needs none of the component types. A missing component is not an error: a query then
 * answers null, false, an empty result or a default, and a command does nothing. Boss calls share
 * one controller lookup, and the boss status is reached through that controller. A few calls take
 * no object and ask the enemy registry, the battle data or the running engine instead. Nothing is
 * kept between calls, so each one looks its component up again.
 */
#include "battle/enemies/BattleEnemies.h"

#include "battle/enemies/BossActionCancelEffect.h"
#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossChildGauge.h"
#include "battle/enemies/BossData.h"
#include "battle/enemies/BossDamage.h"
#include "battle/enemies/BossVoiceBehaviour.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyCollider.h"
#include "battle/enemies/EnemyDamageBehavior.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/enemies/EnemyVoiceBehaviour.h"
#include "battle/enemies/TreasureBox.h"
#include "content/MasterBossParts.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

// Carrying EnemyActionNormal is not enough, the component must also report FrontLine. An object
// without it, a boss body for instance, answers false.
bool BattleEnemies::IsFrontLineEnemy(const engine::Object& object) const {
    const auto* action = object.GetComponent<EnemyActionNormal>();
    return action && action->FrontLine();
}

// The component decides what an object is: EnemyActionNormal makes it an enemy, BossActionNormal a
// boss. The damage calls below rely on this test.
bool BattleEnemies::IsEnemy(const engine::Object& object) const { return object.GetComponent<EnemyActionNormal>(); }

bool BattleEnemies::IsBoss(const engine::Object& object) const { return object.GetComponent<BossActionNormal>(); }

bool BattleEnemies::IsEnemyCollider(const engine::Object& object) const { return object.GetComponent<EnemyCollider>(); }

void BattleEnemies::EnableTarget(engine::Object& object) {
    if (auto* data = object.GetComponent<EnemyData>()) data->SetIsEnableTarget(true);
}

// BossData wins over EnemyData, and within it the part's status wins over the main body's. An
// object with BossData never falls through to EnemyData, even when mainData is null, so the result
// can be null for a boss as well.
std::shared_ptr<TemporaryBattleStatusBase> BattleEnemies::TargetStatus(const engine::Object& object) const {
    if (const auto* boss = object.GetComponent<BossData>()) {
        if (boss->partsData) return boss->partsData;
        return boss->mainData;
    }
    const auto* data = object.GetComponent<EnemyData>();
    return data ? data->Data : nullptr;
}

std::vector<engine::Ref<engine::Object>> BattleEnemies::getAllEnemyListInDeath() {
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    return registry ? registry->getAllEnemyListInDeath() : std::vector<engine::Ref<engine::Object>>{};
}

// Reads the battle data, not a scene object. No value means the list is empty or its first entry
// is null, so a boss whose health is 0 still answers 0 and the two cases stay apart.
std::optional<int32_t> BattleEnemies::FirstBossHp() const {
    const auto& bosses = TemporaryData::BattleData().BossList();
    if (bosses.empty() || !bosses.front()) return std::nullopt;
    return bosses.front()->Hp();
}

// The enemy test comes first, so EnemyDamageBehavior is not asked about bosses or other objects;
// those get null.
CharaDamage* BattleEnemies::AddEnemyDamage(engine::Object& object) {
    return IsEnemy(object) ? &EnemyDamageBehavior::Of(object) : nullptr;
}

void BattleEnemies::setDamage(engine::Object& object, const DamageData& damage, bool dropPrism) {
    if (IsEnemy(object)) EnemyDamageBehavior::Hit(object, damage, dropPrism);
}

// The leading :: is needed: inside this class the plain name BossDamage means this method, which
// hides the component type of the same name.
CharaDamage* BattleEnemies::BossDamage(engine::Object& object) { return object.GetComponent<::BossDamage>(); }

// None stands for an object without a damage receiver. A receiver's own line number is passed on
// unchanged.
BossDamageLine BattleEnemies::LineNo(const engine::Object& object) const {
    const auto* area = object.GetComponent<::BossDamage>();
    return area ? area->LineNo() : BossDamageLine::None;
}

std::shared_ptr<TemporaryBattleStatusBase> BattleEnemies::BossPartsStatus(const engine::Object& object) const {
    const auto* area = object.GetComponent<::BossDamage>();
    return area ? area->BossPartsStatus() : nullptr;
}

void BattleEnemies::SetDamage(engine::Object& object, const DamageData& damage, bool dropPrism) {
    if (auto* area = object.GetComponent<::BossDamage>()) area->SetDamage(damage, dropPrism);
}

void BattleEnemies::SetTotalDamage(engine::Object& object, const DamageData& damage) {
    if (auto* area = object.GetComponent<::BossDamage>()) area->SetTotalDamage(damage);
}

void BattleEnemies::PlayEnemyVoice(engine::Object& enemy, EnemyVoiceType type) {
    if (auto* voice = enemy.GetComponent<EnemyVoiceBehaviour>()) voice->PlayVoice(type);
}

// Each call adds another gauge component, so one owner can hold several, even under the same name.
// The name is what DestroyBossChildGauges later matches against.
void BattleEnemies::AddBossChildGauge(engine::Object& owner, const std::string& name, int32_t maximum,
                                      const std::string& slot, float offsetX, float offsetY) {
    owner.AddComponent<BossChildGauge>().Setup(name, maximum, slot, offsetX, offsetY);
}

// Goes through all gauges of the owner without stopping at the first match, so two gauges with the
// same name both go. A gauge that has no view is skipped, as there is no name to compare.
void BattleEnemies::DestroyBossChildGauges(engine::Object& owner, const std::string& name) {
    for (BossChildGauge* gauge : owner.GetComponents<BossChildGauge>())
        if (const engine::Object* view = gauge->GaugeUI(); view && view->Name() == name) gauge->DestroyUI();
}

namespace {

BossActionNormal* BattleEnemiesController(const engine::Object& boss) {
    return boss.GetComponent<BossActionNormal>();
}

// Null has two causes here: the object has no boss controller, or the controller has no status
// yet. The pointer is borrowed from the controller's shared status, so use it within the call and
// do not store it.
TemporaryBattleBoss* BattleEnemiesBossStatus(const engine::Object& boss) {
    const BossActionNormal* controller = BattleEnemiesController(boss);
    return controller ? controller->Status().get() : nullptr;
}

}  // namespace

engine::Object* BattleEnemies::GetBossMain() const {
    const EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    return registry ? registry->GetBossMain() : nullptr;
}

bool BattleEnemies::IsStart(const engine::Object& boss) const {
    const BossActionNormal* controller = BattleEnemiesController(boss);
    return controller && controller->IsStart;
}

bool BattleEnemies::IsBuffEffectActive(const engine::Object& boss) const {
    const BossActionNormal* controller = BattleEnemiesController(boss);
    return controller && controller->IsBuffEffectActive();
}

// Hands out the controller's own list, not a copy, so what the caller adds or removes is seen by
// the boss_death_fadeout word, which walks the same list. The pointer must not outlive the
// controller.
std::vector<engine::Ref<engine::Object>>* BattleEnemies::CreateEffects(engine::Object& boss) {
    BossActionNormal* controller = BattleEnemiesController(boss);
    return controller ? &controller->CreateEffects : nullptr;
}

std::optional<engine::Vector3> BattleEnemies::MainHitWorldPos(const engine::Object& boss) const {
    const BossActionNormal* controller = BattleEnemiesController(boss);
    return controller ? std::optional<engine::Vector3>(controller->MainHitWorldPos()) : std::nullopt;
}

bool BattleEnemies::IsActionCancel(const engine::Object& boss) const {
    const TemporaryBattleBoss* status = BattleEnemiesBossStatus(boss);
    return status && status->IsActionCancel();
}

// A status is only found through a controller, so once status is non-null the controller may be
// dereferenced without its own test. CurrentAction can still be unset and is checked before it is
// passed on.
bool BattleEnemies::IsNextMode(const engine::Object& boss) const {
    const BossActionNormal* controller = BattleEnemiesController(boss);
    const TemporaryBattleBoss* status = BattleEnemiesBossStatus(boss);
    return status && controller->CurrentAction && status->IsNextMode(*controller->CurrentAction);
}

void BattleEnemies::ModeChangeInValid(engine::Object& boss) {
    if (TemporaryBattleBoss* status = BattleEnemiesBossStatus(boss)) status->ModeChangeInValid();
}

bool BattleEnemies::HasBossActionCancelEffect(const engine::Object& boss) const {
    return boss.GetComponent<BossActionCancelEffect>();
}

// Does not look for an effect already there. A caller that wants just one asks
// HasBossActionCancelEffect first.
void BattleEnemies::AddBossActionCancelEffect(engine::Object& boss) {
    if (IsBoss(boss)) boss.AddComponent<BossActionCancelEffect>();
}

// Entries come in the order of the status's parts list, so a position in this result is also the
// part index AddDamageColorSlot takes, as long as the list does not change in between.
std::vector<BattleEnemyPort::BossPart> BattleEnemies::BossParts(const engine::Object& boss) const {
    std::vector<BossPart> parts;
    if (const TemporaryBattleBoss* status = BattleEnemiesBossStatus(boss))
        for (const auto& part : status->GetPartsList()) parts.push_back({part->GetMasterData().label(), part->Hp()});
    return parts;
}

// An index past the end is ignored: with three parts, 0 to 2 are accepted and 3 does nothing. The
// slot is appended without a search, so the same name given twice is stored twice.
void BattleEnemies::AddDamageColorSlot(engine::Object& boss, std::size_t part, const std::string& slot) {
    const TemporaryBattleBoss* status = BattleEnemiesBossStatus(boss);
    if (status && part < status->GetPartsList().size()) status->GetPartsList()[part]->DamageColorSlotList.push_back(slot);
}

void BattleEnemies::PlayBossBuffEffect(engine::Object& boss) {
    if (BossActionNormal* controller = BattleEnemiesController(boss)) controller->PlayBuffEffect();
}

// Takes no object: the voice component is searched for in the whole running engine. Without a
// runtime or such a component the line is silent.
void BattleEnemies::PlayBossVoice(BossVoiceType type, const std::string& partLabel) {
    const engine::Runtime* runtime = engine::Runtime::Current();
    if (auto* voice = runtime ? runtime->FindObjectOfType<BossVoiceBehaviour>() : nullptr) voice->PlayVoice(type, partLabel);
}

void BattleEnemies::SetDamageEffectId(engine::Object& enemy, int32_t id) {
    if (auto* action = enemy.GetComponent<EnemyActionNormal>()) action->DamageEffectId = id;
}

void BattleEnemies::UpdateUIScale(engine::Object& enemy) {
    if (auto* action = enemy.GetComponent<EnemyActionNormal>()) action->UpdateUIScale();
}

void BattleEnemies::EnemyUiBom(engine::Object& enemy) {
    if (auto* action = enemy.GetComponent<EnemyActionNormal>()) action->EnemyUiBom();
}

// The level is 1 when the enemy has no EnemyData or its status is not set.
int32_t BattleEnemies::StatusSummonLevel(const engine::Object& enemy) const {
    const auto* data = enemy.GetComponent<EnemyData>();
    return data && data->Data ? data->Data->SummonLevel : 1;
}

// The node must sit on the object itself, unlike the calls below, which search the summoner's
// children. The result tells whether there was a node to set.
bool BattleEnemies::SetSummonLevel(engine::Object& object, int32_t level) {
    auto* summon = object.GetComponent<EnemySummon>();
    if (!summon) return false;
    summon->SetSummonLevel(level);
    return true;
}

namespace {

// The index counts nodes in the order GetComponentsInChildren returns them. The search is repeated
// on each call, so an index is only good while the summoner's nodes stay the same; one past the
// end gives null.
EnemySummon* BattleEnemiesSummonAt(engine::Object& summoner, std::size_t index) {
    const auto summons = summoner.GetComponentsInChildren<EnemySummon>();
    return index < summons.size() ? summons[index] : nullptr;
}

}  // namespace

// Uses the same search as BattleEnemiesSummonAt, so positions match the summon index of the two
// calls below. If this returns {1, 3}, index 1 is the node at level 3 and index 2 reaches nothing.
std::vector<int32_t> BattleEnemies::ActiveSummonLevels(engine::Object& summoner) {
    std::vector<int32_t> levels;
    for (const EnemySummon* summon : summoner.GetComponentsInChildren<EnemySummon>()) levels.push_back(summon->SummonLevel());
    return levels;
}

void BattleEnemies::SetLevelupActionScript(engine::Object& summoner, std::size_t summon, const std::string& script) {
    if (EnemySummon* node = BattleEnemiesSummonAt(summoner, summon)) node->SetLevelupActionScript(script);
}

void BattleEnemies::SummonAtk(engine::Object& summoner, std::size_t summon) {
    if (EnemySummon* node = BattleEnemiesSummonAt(summoner, summon)) node->SummonAtk();
}

// No value means the object is no treasure box, which keeps it apart from a box that drops 0.
std::optional<int32_t> BattleEnemies::TreasureBoxDropCount(const engine::Object& object) const {
    const auto* box = object.GetComponent<TreasureBox>();
    return box ? std::optional<int32_t>(box->GetDropCount()) : std::nullopt;
}
