#pragma once
// The party's answers to what the action-script player asks of it: who is a member, a member's
// status and panel moves, the board's panel positions, the first boss's target panels, the
// attackers' danger marks, a member's battle voice, its skill with the enemies it hits, its effects,
// buff effects and total pop-up marks, and the prism burst's damage and chain.

#include "script/BattlePartyPort.h"

/// Registered at start-up; stateless, it reads the objects it is given, the board and the battle record.
class BattleParty final : public BattlePartyPort {
public:
    bool IsPartyMember(const engine::Object& object) const override;
    std::optional<engine::Vector3> GetBossTargetCenter(const std::string& actionName) const override;
    std::optional<engine::Vector3> GetBossTarget(int32_t index) const override;
    std::optional<engine::Vector3> PanelPosition(int32_t panel) const override;
    std::optional<engine::Vector3> PanelLocalPosition(int32_t panel) const override;
    int32_t LastPanelMoveDestination(const engine::Object& member) const override;
    int32_t NextPanelMoveDestination(const engine::Object& member) const override;
    void TakeNextPanelMove(engine::Object& member) override;
    std::shared_ptr<TemporaryBattleStatusBase> MemberStatus(const engine::Object& object) const override;
    void RemoveDangerAtAllPanel(engine::Object& attacker) override;
    bool PlayMemberVoice(engine::Object& object, PcVoiceType type) override;
    std::vector<engine::Ref<engine::Object>> GetActiveDamageList(const engine::Object& member) const override;
    std::shared_ptr<const MasterCharaSkillActive> CurrentActiveSkill(const engine::Object& object) const override;
    void StartTotalPopup(engine::Object& object) override;
    void EndTotalPopup(engine::Object& object) override;
    /// The party controller's; 0 and dropped without one.
    int32_t LastBurstDamage() const override;
    void SetLastBurstDamage(int32_t damage) override;
    void InvokeNextPrismBurstStartActionIfExists() override;
    bool IsBuffEffectActive(const engine::Object& object) const override;
    void SkillActivation(engine::Object& member) override;
    void PlayBuffEffect(engine::Object& member) override;
};
