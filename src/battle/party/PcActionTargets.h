#pragma once
// A party member's target sets: the friends and enemies each skill range picks from the member's place
// on the board, the targets of one effect row and of a whole skill, and the markers that show a skill's
// targets on the field.

#include "content/EffectType.h"
#include "content/MasterData.h"
#include "content/RangeType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MasterCharaSkillActive;
class MasterOriginalSkillActive;
class PcActionNormal;
class TemporaryBattleStatusBase;

namespace engine {
class Object;
}

/// Held by the member's PcActionNormal. The queries hold no state and return new lists of objects that
/// exist, valid within the frame step; friends keep the order of the party's alive main list, enemies
/// the registry's order unless the query says otherwise.
class PcActionTargets {
public:
    using Objects = std::vector<engine::Object*>;

    static constexpr float MidPurlieusRadius = 140.0f;
    static constexpr float BigPurlieusRadius = 220.0f;
    /// The name of every target marker under "DamagePopupRoot".
    static constexpr const char* MarkerName = "sys_pc_to_enemy_skill";
    static constexpr int32_t EnemyMarkerId = 50009;
    static constexpr int32_t FriendMarkerId = 50008;
    /// Seconds from ResetDispTargetList to the markers' removal.
    static constexpr float MarkerRemoveDelay = 0.33f;

    explicit PcActionTargets(PcActionNormal& owner) : owner_(owner) {}
    PcActionTargets(const PcActionTargets&) = delete;
    PcActionTargets& operator=(const PcActionTargets&) = delete;

    /// The query of the range type; empty for a value outside the table.
    Objects getTargetList(RangeType type) const;

    /// Friends: alive main members standing on the panels of the set. The queries around the own panel
    /// are empty while the member's last move names no panel.
    Objects GetOwn() const;
    Objects GetAllFriendsExceptOwn() const;
    Objects GetAllFriends() const;
    Objects GetFriendsInOwnRow() const;
    Objects GetFriendsInOwnColumn() const;
    Objects GetOwnPurlieusPanel4() const;
    Objects GetOwnPurlieusRow() const;
    Objects GetOwnPurlieusColumn() const;
    Objects GetLeftSlantPanel() const;
    Objects GetRightSlantPanel() const;

    /// Enemies; the lane queries are empty while the member's last move names no panel.
    Objects GetMostFrontEnemy() const;
    Objects GetMostBackEnemy() const;
    Objects GetOneNearestEnemyInOwnLine() const;
    Objects GetOneFarestEnemyInOwnLine() const;
    Objects GetEnemiesInOwnLine() const;
    Objects GetEnemiesInOwnLinePurlieus() const;
    Objects GetMostFrontEnemyPurlieus(float radius) const;
    Objects GetMostBackEnemyPurlieus(float radius) const;
    Objects GetAllEnemies() const;
    Objects GetOneNearestEnemyInOwnLinePurlieus(float radius) const;
    Objects GetOneFarestEnemyInOwnLinePurlieus(float radius) const;

    /// The objects the effect row reaches: its range with a boss's side lanes dropped when its middle
    /// lane is in it too (part lanes stay), kept when they carry a status that meets the row's special
    /// conditions.
    Objects GetBuffTargets(const MasterOriginalSkillActive& row) const;
    /// The status records of everything any effect row of the skill ranges over, once each.
    std::vector<std::shared_ptr<TemporaryBattleStatusBase>> GetBuffTargets(const MasterCharaSkillActive& skill) const;

    /// The current skill: active skill 2 for "SKILL2", the burst for "BURST", else active skill 1;
    /// nullptr when the member has no such skill.
    std::shared_ptr<const MasterCharaSkillActive> GetSkillActive() const;
    /// Of the current skill's effect rows: the distinct targets of those of the type, of all of them,
    /// of the recovery rows, and the damage rows' targets type by type (an enemy reached by two damage
    /// types comes twice).
    Objects GetTargetList(EffectType type) const;
    Objects GetActiveTargetAllList() const;
    Objects GetActiveRecoverTarget() const;
    Objects GetActiveDamageList() const;

    /// Shows the targets of the skill of that name ("SKILL1", "SKILL2", "SKILL", "BURST") and plays its
    /// buff previews.
    void SetDispTargetList(const std::string& skillName);
    /// A marker on each target that exists, and the targets' grey-out lifted.
    void SetTargetEffect(const Objects& targets);
    /// Shrinks and fades every member's markers, removes them MarkerRemoveDelay later, clears the name.
    void ResetDispTargetList();

    bool IsDispTarget() const { return m_DispTarget; }
    const std::string& SkillName() const { return m_SkillName; }
    void SetSkillName(std::string name) { m_SkillName = std::move(name); }
    /// The effect rows whose buff effects play: filled while SetDispTargetList runs and while a skill
    /// or burst is played.
    const MasterData::List<MasterOriginalSkillActive>& ActiveSkillList() const { return m_activeSkillList; }
    /// A skill or burst fills the rows itself and keeps them until it has applied them.
    MasterData::List<MasterOriginalSkillActive>& ActiveSkillList() { return m_activeSkillList; }

private:
    engine::Object& Member() const;
    /// The destination of the member's last move; -1 for none.
    int32_t OwnPanelNumber() const;
    /// The own lane: the own panel's lane, 0 for none.
    int32_t OwnLine() const;
    Objects FriendsOnPanels(const std::vector<int32_t>& panels) const;
    Objects FriendsAroundOwn(std::string_view pattern) const;
    Objects FriendsOnBoard(std::string_view pattern) const;
    Objects SkillTargets(bool (*keep)(const MasterOriginalSkillActive&, EffectType), EffectType type) const;

    PcActionNormal& owner_;
    bool m_DispTarget = false;
    std::string m_SkillName;
    MasterData::List<MasterOriginalSkillActive> m_activeSkillList;
};
