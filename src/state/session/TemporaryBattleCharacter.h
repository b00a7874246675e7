#pragma once
// The battle status of one party member (own, friend or guest): the saved character's statistics, its
// equipment and element stone with their passive buffs, its active skills with the charges left, the
// stone's formation, its fixed party index and its last move on the board.

#include "content/ActiveSkillType.h"
#include "engine/Result.h"
#include "state/SaveUser.h"
#include "state/session/PcMoveData.h"
#include "state/session/TemporaryBattleCharaActiveSkill.h"
#include "state/session/TemporaryBattleEquipment.h"
#include "state/session/TemporaryBattleStatusBase.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class MasterChara;
class MasterCharaSkillActive;
class MasterElementSkillActive;
class MasterElementStone;
class MasterFormationPattern;
class MasterOriginalSkillActive;
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;
class SaveFriendDetail;
class SaveParty;

/// Lives in the running battle record's character list (TemporaryData::BattleData), which the
/// formation and counter operations read and write. The fields before m_LastPanelMoveData, and those
/// after it but Disable, go into the battle backup.
class TemporaryBattleCharacter : public TemporaryBattleStatusBase {
public:
    using Created = engine::Result<std::shared_ptr<TemporaryBattleCharacter>>;

    /// No character: the form the backup's reader fills.
    TemporaryBattleCharacter() = default;

    // Each factory builds a new record with full hit points and charges; it fails, naming the id, when a
    // master row the record needs is missing (character, stone, formation skill and pattern, equipment,
    // passive and effect rows).
    /// The slot's character, stone and equipment 1 to 3; fails for a slot without a character.
    static Created CreateFromOwnParty(const SaveParty& party);
    /// The friend's one party of the attribute, as a friend; fails when the friend has none or several.
    static Created CreateFromFriendParty(const SaveFriendDetail& friendDetail, PartyAttribute partyAttribute);
    /// The user's first saved character without stone and equipment; fails without one.
    static Created CreateDummy();
    /// The given parts; stone and equipment may be nullptr.
    static Created CreateFromDummy(const SaveCharacter& character, const SaveElementStone* stone,
                                   const SaveEquipment* equipment1, const SaveEquipment* equipment2,
                                   const SaveEquipment* equipment3);

    int32_t BaseMaxHp() const override { return m_BaseMaxHp; }
    int32_t BaseAttack() const override { return m_BaseAttack; }
    int32_t BaseDefense() const override { return m_BaseDefense; }
    int32_t BaseCriticalProb() const override { return m_BaseCriticalProb; }
    int32_t BaseStunProb() const override { return m_BaseStunProb; }
    int32_t BaseStunAtkProb() const override { return m_BaseStunAtkProb; }
    float BaseAvoidanceProb() const override { return m_BaseAvoidanceProb; }
    /// The character row's; None without it.
    ::Attribute BaseAttribute() const override;

    // Lookups. A row is nullptr when its table lacks the id (or, for the stone's rows, without a stone).
    std::shared_ptr<const ::MasterChara> MasterChara() const;
    int32_t MasterCharaId() const { return m_MasterCharaId; }
    int32_t UserCharacterId() const { return m_UserCharacterId; }
    /// Empty without the character row.
    std::string Name() const;
    ::Attribute Attribute() const { return BaseAttribute(); }
    /// Empty without the character row.
    std::string GetResourceId() const;
    std::shared_ptr<const ::MasterElementStone> MasterElementStone() const;
    int32_t ElementStoneLevel() const { return m_ElementStoneLevel; }
    std::shared_ptr<const MasterElementSkillActive> GetFormationSkill() const;
    std::shared_ptr<const ::MasterFormationPattern> MasterFormationPattern() const;
    std::shared_ptr<const MasterCharaSkillActive> GetBurstSkill() const;
    const std::vector<TemporaryBattleEquipment>& Equipments() const { return m_Equipments; }
    bool IsMaxAwakening() const { return m_IsMaxAwakening; }
    int32_t PartyIndex() const { return m_partyIndex; }
    void SetPartyIndex(int32_t index) { m_partyIndex = index; }
    const PcMoveData& LastPanelMoveData() const { return m_LastPanelMoveData; }
    void SetLastPanelMoveData(PcMoveData move) { m_LastPanelMoveData = std::move(move); }
    int32_t LastPanelNum() const { return m_lastPanelNum; }
    void SetLastPanelNum(int32_t panelNumber) { m_lastPanelNum = panelNumber; }
    float FormationCoolTimeLeft() const { return m_FormationCoolTimeLeft; }
    /// The piece's stat as this member wears it: at 110 percent on the character's attack type.
    int32_t WornEquipmentStat(const TemporaryBattleEquipment& piece, int32_t stat) const;

    bool IsFriendCharacter() const { return m_IsFriend; }
    bool IsGuestCharacter() const { return m_UserCharacterId == 0; }
    /// A member the user owns: neither a friend's nor a guest.
    bool IsPossessionCharacter() const { return !m_IsFriend && m_UserCharacterId != 0; }
    bool IsEquippingElementStone() const { return m_MasterElementStoneId != 0; }
    /// The record's place in the battle record's character list now (member swaps move it); -1 outside.
    int32_t GetIndexInParty() const;

    /// The first slot of the type; nullptr without one.
    TemporaryBattleCharaActiveSkill* GetActiveSkill(ActiveSkillType type);
    /// Puts a buff of the row on each target whose conditions it meets, at the rate 1 + this member's
    /// skill-up total of the moment, and plays the buff and debuff sounds even for a target it misses.
    void ActivateActiveSkill(const std::shared_ptr<const MasterOriginalSkillActive>& effectRow,
                             std::span<TemporaryBattleStatusBase* const> targets, int32_t charaSkillId);
    /// n charges off the slot of the type (never below 0), counting one use in the battle record;
    /// nothing without such a slot.
    void ReduceActiveSkillCountLeft(ActiveSkillType type, int32_t n);

    /// Seconds: 0 without a stone, else the formation skill's cool_time less the interval reduction,
    /// not clamped.
    float GetFormationCoolTime() const;
    /// The cool time left as a share of the cool time; 0 for a cool time of 0.
    float GetFormationCoolTimeRate() const;
    void ResetFormationCoolTimeLeft() { m_FormationCoolTimeLeft = GetFormationCoolTime(); }
    /// Never below 0.
    void ReduceFormationCoolTimeLeft(float seconds);
    bool IsActivatingFormation() const;
    bool CanActivateFormation() const;
    /// Whether the stone's pattern panels are all among the numbers, in any order.
    bool IsEquippingMatchPatternElementStone(std::span<const int32_t> panelNumbers) const;
    /// One formation buff per effect row of the formation skill, each counted in the battle record;
    /// conditions are tested when the buffs are summed. The caller checks CanActivateFormation. Throws
    /// std::out_of_range, adding nothing, when the skill names an effect row the table lacks (a record
    /// restored against other master data).
    void ActivateFormation();

    /// Full hit points and every charge back.
    void Refresh();
    /// Refresh, no cool time, no stun, no timed recovery, no timed buffs; the passives stay.
    void ResetStatus();
    /// Debugging aid: another character row; fails when the table lacks the id.
    engine::Result<void> DebugSetChara(int32_t groupId);
    /// Copies level, hit points, attack, defence, critical and avoidance values of the user's saved
    /// character of this row (the hit points without the bonus of construction); nothing without one.
    void UpdateStatus();

    bool m_IsMaxAwakening = false;
    int32_t m_BaseMaxHp = 0;
    int32_t m_BaseAttack = 0;
    int32_t m_BaseDefense = 0;
    int32_t m_BaseCriticalProb = 0;
    float m_BaseAvoidanceProb = 0;
    int32_t m_BaseStunProb = 0;
    int32_t m_BaseStunAtkProb = 1;
    int32_t m_MasterCharaId = 0;
    int32_t m_MasterElementStoneId = 0;  // 0: no stone
    int32_t m_UserCharacterId = 0;       // 0: a guest member
    int32_t m_ElementStoneLevel = 0;
    std::vector<TemporaryBattleEquipment> m_Equipments;  // slot order, empty slots left out
    float m_FormationCoolTimeLeft = 0;                   // seconds
    /// Not kept in the backup: the party places a resumed member by m_lastPanelNum.
    PcMoveData m_LastPanelMoveData;
    int32_t m_lastPanelNum = 0;
    std::vector<TemporaryBattleCharaActiveSkill> m_ActiveSkills;
    int32_t m_partyIndex = 0;
    bool m_IsFriend = false;
    /// Not kept in the backup.
    bool Disable = false;
    int32_t SkillAwakeningRate = 100;  // percent

private:
    struct Parts;
    static Created BuildFromSlot(const SaveParty& slot, bool isFriend);
    static Created Build(const Parts& parts, bool isFriend);
    /// The character's hit points with the equipment and the passives of the two static lists.
    int32_t BuffedMaxHp(int32_t characterHp) const;
};
