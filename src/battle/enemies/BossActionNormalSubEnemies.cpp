// The boss's sub-enemies: the summons of its reinforcement rows, their level-ups and deaths, and the
// stop of every enemy on the field.

#include "battle/enemies/BossActionNormal.h"

#include "battle/enemies/BossCreateEnemy.h"
#include "battle/enemies/EnemiesBehaviour.h"
#include "battle/enemies/EnemyActionDeathBehaviour.h"
#include "battle/enemies/EnemyActionNormal.h"
#include "battle/enemies/EnemyData.h"
#include "battle/enemies/EnemySummon.h"
#include "battle/enemies/EnemyUI.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleMonster.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BuiltinTemplate.h"
#include "script/SetCanvasGroupAndPriority.h"
#include "script/TvActionScript.h"
#include "state/SaturatedInt.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

using engine::Log;
using engine::LogLevel;

// Summons the boss's reinforcements and later acts on them. OnCreateEnemy takes a number from the
// status's attack rows, matches it to a monster label, creates that monster on a line and appends
// it to m_createEnemies, which the SubEnemies methods read back through LivingSubEnemies. The
// AllEnemies methods go through the EnemiesBehaviour registry instead, so they are not limited to
// this boss's own summons. Deaths are only started here, by adding a component to the enemy.
constexpr std::string_view ReinforceLabel = "boss_reinforce";
constexpr std::string_view ReinforcePrefix = "boss_reinforce_";
constexpr int32_t ForcedAttackCreateNo = 18;
constexpr int32_t CreateOffset = 640;
constexpr const char* LevelUpSuffix = "Lvup";

/// The reinforcement number of a "boss_reinforce_" label: its rest without any "m"; none, logged,
/// when that is no integer.
std::optional<int32_t> BossReinforceNumber(const std::string& label) {
    // Callers check the prefix first: substr throws for a label shorter than the prefix's 15
    // characters.
    std::string rest = label.substr(ReinforcePrefix.size());
    // The letter is dropped wherever it stands, so "boss_reinforce_m12" and "boss_reinforce_12"
    // both give 12.
    rest.erase(std::remove(rest.begin(), rest.end(), 'm'), rest.end());
    int32_t number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // The number has to fill the whole rest: "3a" stops before the end and is refused, as are an
    // empty rest and a value too large for int32_t.
    if (rest.empty() || error != std::errc{} || end != rest.data() + rest.size()) {
        Log(LogLevel::Warning, "boss: reinforcement label " + label + " has no number");
        return std::nullopt;
    }
    return number;
}

/// The first reinforcement monster of the number; nullptr for none.
const TemporaryMonsterBase* BossReinforceRow(int32_t number) {
    const auto& rows = TemporaryData::BattleData().monsterBaseList;
    const bool any = std::any_of(rows.begin(), rows.end(),
                                 [](const TemporaryMonsterBase& row) { return row.label.starts_with(ReinforceLabel); });
    if (!any) return nullptr;
    for (const TemporaryMonsterBase& row : rows) {
        if (!row.label.starts_with(ReinforcePrefix)) continue;
        // A label without a valid number gives nullopt, which equals no number, so the row is
        // passed over and the search goes on. Of two rows with the same number the earlier wins.
        // The result points into monsterBaseList, so the caller does not own it.
        if (BossReinforceNumber(row.label) == number) return &row;
    }
    return nullptr;
}

bool BossHasEffect(const MasterData::List<MasterBossOriginalSkillActive>& rows, EffectType type) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const auto& row) { return row && row->effect_type() == static_cast<int32_t>(type); });
}

/// The enemies of the registry's created list that act (the boss's lane objects do not).
std::vector<EnemyActionNormal*> BossFieldEnemies() {
    // The actions are gathered into a list of their own, so the callers change enemies without
    // walking the registry's list at the same time.
    std::vector<EnemyActionNormal*> actions;
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    if (!registry) return actions;
    for (engine::Object* enemy : registry->getCreatedEnemyList())
        if (auto* action = enemy->GetComponent<EnemyActionNormal>()) actions.push_back(action);
    return actions;
}

void BossStartDeath(engine::Object& enemy) {
    enemy.AddComponent<EnemyActionDeathBehaviour>();
}

}  // namespace

engine::Object* BossActionNormal::OnCreateEnemy(int32_t line, int32_t x, int32_t crateNo, const std::string& name,
                                                bool knockBack) {
    // Without a status the list is empty, and the search below ends in the logged nullptr return.
    const auto rows = m_Status ? m_Status->AttackBuffParamList() : MasterData::List<MasterBossOriginalSkillActive>{};
    const auto reinforce = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return row && row->effect_type() == static_cast<int32_t>(EffectType::REINFORCE_ENEMY_ID);
    });
    if (reinforce == rows.end()) {
        Log(LogLevel::Warning, "boss: the current action has no reinforcement row");
        return nullptr;
    }
    // Adding 0.5 before the cut rounds a positive value to the nearest whole number: 11.9999
    // becomes 12.4999 and then 12, where a plain cut would look for monster 11.
    const int32_t number = SaturatedInt::Truncated((*reinforce)->effect_value() + 0.5);
    const TemporaryMonsterBase* monster = BossReinforceRow(number);
    EnemiesBehaviour* registry = EnemiesBehaviour::Instance();
    if (!monster || !registry) {
        Log(LogLevel::Warning, "boss: no reinforcement monster " + std::to_string(number));
        return nullptr;
    }
    // The flag comes from CurrentAction, not from the status rows that gave the number.
    // BossCreateEnemy::OnDeath reads it to choose between releasing the monster's id at once and
    // releasing it after a wait.
    const bool forced = CurrentAction && BossHasEffect(CurrentAction->BuffParamList(), EffectType::REINFORCE_ENEMY_FORCE_FLAG);
    // The incoming x is shifted left by 640, so 640 becomes 0 and 900 becomes 260.
    engine::Object* enemy = registry->CreateEnemyAtLine(monster->id, line, x - CreateOffset, 0, true);
    if (!enemy) return nullptr;
    auto* action = enemy->GetComponent<EnemyActionNormal>();
    if (action) {
        action->FirstWait = false;
        if (crateNo == ForcedAttackCreateNo) action->ForcingAttack = true;
    }
    // BossCreateEnemy::Start reads BossObject and StatusId to report the summon to the boss's
    // status, so both have to be filled in before it runs.
    auto& marker = enemy->AddComponent<BossCreateEnemy>();
    marker.BossObject = &GetObject();
    marker.StatusId = monster->id;
    marker.ForcedCreateEnemy = forced;
    enemy->SetName(name);
    if (auto* data = enemy->GetComponent<EnemyData>()) {
        data->IsKnockBack = knockBack;
        data->IsAutoAttackTarget = true;
    }
    // From here on the enemy counts as a sub-enemy for the mass death, the ignored attacks and the
    // level-up.
    m_createEnemies.emplace_back(enemy);
    if (line == 1 && CreateEnemyLineABack)
        enemy->AddComponent<SetCanvasGroupAndPriority>().Setup(SetCanvasGroupAndPriority::BATTLE_BOSS_BEFORE,
                                                               SetCanvasGroupAndPriority::BATTLE_BOSS_BEFORE_Z);
    // The UI is created only when there is an action to hand it to; an enemy without
    // EnemyActionNormal is still returned, just without one.
    if (EnemyUI* ui = action ? EnemyUI::Create(monster->attribute) : nullptr) action->SetEnemyUI(*ui);
    return enemy;
}

// Entries whose object is gone stay in m_createEnemies and are skipped here. The raw pointers are
// meant for immediate use and should not be kept across frames.
std::vector<engine::Object*> BossActionNormal::LivingSubEnemies() const {
    std::vector<engine::Object*> living;
    for (const auto& enemy : m_createEnemies)
        if (enemy) living.push_back(enemy.Get());
    return living;
}

void BossActionNormal::SubEnemiesDeath() {
    for (engine::Object* enemy : LivingSubEnemies()) BossStartDeath(*enemy);
}

void BossActionNormal::SubEnemiesIgnoreAttack() {
    for (engine::Object* enemy : LivingSubEnemies())
        if (auto* action = enemy->GetComponent<EnemyActionNormal>()) action->IsIgnoreAttackDamage = true;
}

// Enemies without EnemyActionNormal are left alone here, while SubEnemiesDeath starts the death of
// any living summon without asking for that component.
void BossActionNormal::AllEnemiesDeath() {
    for (EnemyActionNormal* action : BossFieldEnemies()) BossStartDeath(action->GetObject());
}

void BossActionNormal::AllEnemiesIgnoreAttack() {
    for (EnemyActionNormal* action : BossFieldEnemies()) action->IsIgnoreAttackDamage = true;
}

// Raises each living summon by one level and, where one of its EnemySummon children is made for
// the new level, plays that child's level-up script on it.
void BossActionNormal::SubEnemiesLvUp() {
    engine::Runtime& runtime = GetRuntime();
    for (engine::Object* enemy : LivingSubEnemies()) {
        const auto* data = enemy->GetComponent<EnemyData>();
        if (!data || !data->Data) continue;
        const int32_t level = data->Data->SummonLevel + 1;
        // The new level is stored before a matching summoner is sought, so it stays raised even
        // when no script is found. Going from 1 to 2 looks for a summoner whose SummonLevel is 2.
        data->Data->SummonLevel = level;
        const auto summoners = enemy->GetComponentsInChildren<EnemySummon>();
        const auto summoner = std::find_if(summoners.begin(), summoners.end(),
                                           [&](const EnemySummon* summon) { return summon->SummonLevel() == level; });
        if (summoner == summoners.end()) continue;
        const std::string script = (*summoner)->LevelupActionScript();
        auto& player = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, TvActionScript::PlayerTemplatePath, script);
        player.Setup(script, nullptr);
        engine::Object& object = player.GetObject();
        object.SetName(enemy->Name() + LevelUpSuffix);
        object.SetParent(enemy, false);
        // Set after the parenting, so the player ends at local scale 1 under the enemy whatever
        // scale it had before.
        object.SetLocalScale({1, 1, 1});
    }
}
