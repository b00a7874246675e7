#pragma once
// What the action-script player asks of the battle's party, which sits above it. Until the party
// registers itself at start-up, no object is a party member, the boss has no target panels, the
// board has no panels and the finisher has no damage, no panel holds a danger mark, no prism burst
// waits, no buff effect plays, no skill hits or takes effect and no member has a voice.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "script/ScriptVoiceTypes.h"
#include "state/SeamRegistration.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class MasterCharaSkillActive;
class TemporaryBattleStatusBase;

class BattlePartyPort {
public:
    virtual ~BattlePartyPort() = default;

    /// The object carries a party member's actor.
    virtual bool IsPartyMember(const engine::Object& /*object*/) const { return false; }
    /// The world position in the middle of the first boss's target panels for the action of that
    /// section tag; none without a boss.
    virtual std::optional<engine::Vector3> GetBossTargetCenter(const std::string& /*actionName*/) const {
        return std::nullopt;
    }
    /// The world position of the first boss's target panel at that index (0 to 3) of its target list;
    /// none without a boss or when the list is shorter.
    virtual std::optional<engine::Vector3> GetBossTarget(int32_t /*index*/) const { return std::nullopt; }
    /// The world position of the anchor of the formation panel (1 to 9), and that position in the
    /// battle field's frame; none without a board or for another number.
    virtual std::optional<engine::Vector3> PanelPosition(int32_t /*panel*/) const { return std::nullopt; }
    virtual std::optional<engine::Vector3> PanelLocalPosition(int32_t /*panel*/) const { return std::nullopt; }
    /// The destination panel (1 to 9) of the member's last and of its pending panel move; -1 when the
    /// move has none or the object is no party member.
    virtual int32_t LastPanelMoveDestination(const engine::Object& /*member*/) const { return -1; }
    virtual int32_t NextPanelMoveDestination(const engine::Object& /*member*/) const { return -1; }
    /// The member's pending panel move becomes its last one, and its pending move is then set to that
    /// move's destination panel with no touched face icon.
    virtual void TakeNextPanelMove(engine::Object& /*member*/) {}

    /// The battle status of the party member the object carries; nullptr for none.
    virtual std::shared_ptr<TemporaryBattleStatusBase> MemberStatus(const engine::Object& /*object*/) const {
        return nullptr;
    }
    /// The skill the member on the object is playing; nullptr for none.
    virtual std::shared_ptr<const MasterCharaSkillActive> CurrentActiveSkill(const engine::Object& /*object*/) const {
        return nullptr;
    }
    /// Raise and lower the member's flag that its skill's totals are still showing.
    virtual void StartTotalPopup(engine::Object& /*object*/) {}
    virtual void EndTotalPopup(engine::Object& /*object*/) {}
    /// The damage the party's prism-burst finisher is drawn from.
    virtual int32_t LastBurstDamage() const { return 0; }
    virtual void SetLastBurstDamage(int32_t /*damage*/) {}

    /// Removes the attacker from the danger lists of the nine formation panels.
    virtual void RemoveDangerAtAllPanel(engine::Object& /*attacker*/) {}
    /// Runs the pending start action of the next member's prism burst, if one is set.
    virtual void InvokeNextPrismBurstStartActionIfExists() {}
    /// At least one buff effect of the member on the object is playing.
    virtual bool IsBuffEffectActive(const engine::Object& /*object*/) const { return false; }
    /// The battle voice player of the member on the object plays a voice of that kind; false when the
    /// object has no battle voice player.
    virtual bool PlayMemberVoice(engine::Object& /*object*/, PcVoiceType /*type*/) { return false; }

    /// The enemies the member's current active skill hits; empty for none or when the object is no
    /// party member.
    virtual std::vector<engine::Ref<engine::Object>> GetActiveDamageList(const engine::Object& /*member*/) const {
        return {};
    }
    /// The effects of the member's active skill on its targets (recovery, buffs and the like) take
    /// effect now.
    virtual void SkillActivation(engine::Object& /*member*/) {}
    virtual void PlayBuffEffect(engine::Object& /*member*/) {}
};

/// nullptr restores the default; the party must outlive its registration.
inline void SetBattlePartyPort(BattlePartyPort* party) { SeamRegistration<BattlePartyPort>::Set(party); }
inline BattlePartyPort& GetBattlePartyPort() { return SeamRegistration<BattlePartyPort>::Get(); }
