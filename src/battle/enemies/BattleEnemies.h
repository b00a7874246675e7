#pragma once
// The enemies' answers to what the action-script player asks of them: which object is an enemy, a boss,
// holds the front line or is an enemy's collider, a target's status, the registry's list, an enemy's hit
// receiver, voice, attack effect and head gauge, the summon nodes, a treasure box's drops, and of a
// boss: its controller's state, status queries and parts, its danger gauges, its voice and its lane
// receivers.

#include "script/BattleEnemyPort.h"

/// Registered at start-up; stateless, it reads the objects it is given and the registry.
class BattleEnemies final : public BattleEnemyPort {
public:
    bool IsFrontLineEnemy(const engine::Object& object) const override;
    bool IsEnemy(const engine::Object& object) const override;
    bool IsBoss(const engine::Object& object) const override;
    bool IsEnemyCollider(const engine::Object& object) const override;
    void EnableTarget(engine::Object& object) override;
    std::shared_ptr<TemporaryBattleStatusBase> TargetStatus(const engine::Object& object) const override;
    std::vector<engine::Ref<engine::Object>> getAllEnemyListInDeath() override;
    std::optional<int32_t> FirstBossHp() const override;
    CharaDamage* AddEnemyDamage(engine::Object& object) override;
    void setDamage(engine::Object& object, const DamageData& damage, bool dropPrism) override;
    CharaDamage* BossDamage(engine::Object& object) override;
    BossDamageLine LineNo(const engine::Object& object) const override;
    std::shared_ptr<TemporaryBattleStatusBase> BossPartsStatus(const engine::Object& object) const override;
    void SetDamage(engine::Object& object, const DamageData& damage, bool dropPrism) override;
    void SetTotalDamage(engine::Object& object, const DamageData& damage) override;
    void PlayEnemyVoice(engine::Object& enemy, EnemyVoiceType type) override;
    void AddBossChildGauge(engine::Object& owner, const std::string& name, int32_t maximum, const std::string& slot,
                           float offsetX, float offsetY) override;
    void DestroyBossChildGauges(engine::Object& owner, const std::string& name) override;
    engine::Object* GetBossMain() const override;
    bool IsStart(const engine::Object& boss) const override;
    bool IsBuffEffectActive(const engine::Object& boss) const override;
    std::vector<engine::Ref<engine::Object>>* CreateEffects(engine::Object& boss) override;
    std::optional<engine::Vector3> MainHitWorldPos(const engine::Object& boss) const override;
    bool IsActionCancel(const engine::Object& boss) const override;
    bool IsNextMode(const engine::Object& boss) const override;
    void ModeChangeInValid(engine::Object& boss) override;
    bool HasBossActionCancelEffect(const engine::Object& boss) const override;
    void AddBossActionCancelEffect(engine::Object& boss) override;
    std::vector<BossPart> BossParts(const engine::Object& boss) const override;
    void AddDamageColorSlot(engine::Object& boss, std::size_t part, const std::string& slot) override;
    void PlayBossBuffEffect(engine::Object& boss) override;
    void PlayBossVoice(BossVoiceType type, const std::string& partLabel) override;
    void SetDamageEffectId(engine::Object& enemy, int32_t id) override;
    void UpdateUIScale(engine::Object& enemy) override;
    void EnemyUiBom(engine::Object& enemy) override;
    int32_t StatusSummonLevel(const engine::Object& enemy) const override;
    bool SetSummonLevel(engine::Object& object, int32_t level) override;
    std::vector<int32_t> ActiveSummonLevels(engine::Object& summoner) override;
    void SetLevelupActionScript(engine::Object& summoner, std::size_t summon, const std::string& script) override;
    void SummonAtk(engine::Object& summoner, std::size_t summon) override;
    std::optional<int32_t> TreasureBoxDropCount(const engine::Object& object) const override;
};
