#pragma once
// One owned character, or a guest's or an unowned character's form, with the status its master row,
// level and awakening give it.

#include "content/ActiveSkillType.h"
#include "net/DateTime.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class MasterChara;
class MasterCharaSkillActive;
class MasterGuestUser;
namespace net::wire { struct UserCharacter; }

/// The master row of chara_id must exist: the members that read it throw std::out_of_range otherwise.
class SaveCharacter {
public:
    SaveCharacter() = default;
    explicit SaveCharacter(const net::wire::UserCharacter& row);
    explicit SaveCharacter(const MasterGuestUser& guest);

    void ApplyServerResponseParam(const net::wire::UserCharacter& row);
    void ApplyGuestUserParam(const MasterGuestUser& guest);
    /// A character the user does not own, at level 1 and never awakened.
    void ApplyNotPossessionCharaParam(int32_t charaId);
    /// Level status, skills and awakening bonus; after every change of level, awakening or row.
    void UpdateStatus();

    const ::MasterChara& MasterChara() const;
    bool IsMaxLv() const;
    bool IsMaxAwakening() const { return awakening_cnt > 3; }
    int32_t NextRequireExp() const;
    int32_t PrevRequireExp() const;
    int32_t GetRequireExp() const;
    float GetExpRateToNextLv() const;
    std::string GetNameWithCrown() const;
    /// 0 when the slot holds no skill.
    int32_t GetActiveSkillId(ActiveSkillType type) const;
    int32_t GetMaxActiveSkillCount(ActiveSkillType type) const;
    /// 1 for a character never awakened.
    double GetAwakeningPowerUpRate() const;
    /// Whether one of the awakening items is held in its required number.
    bool CanAwakening() const;
    std::shared_ptr<SaveCharacter> GetAfterEnhancemetStatus(int32_t gainExp) const;
    std::shared_ptr<SaveCharacter> GetAfterAwakeningStatus() const;
    /// The level becomes the cap; the experience stays.
    void SetMaxLv();
    std::shared_ptr<SaveCharacter> Clone() const;

    /// The user's character id; 0 for guest and unowned forms.
    int32_t id = 0;
    int32_t chara_id = 0;
    ::Attribute attribute = ::Attribute::None;
    /// 1 (never awakened) to 4.
    int32_t awakening_cnt = 1;
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t defense = 0;
    /// 100 for records of server rows, 0 for guest and unowned forms.
    float critical_prob = 0.0f;
    float avoidance_prob = 0.0f;
    /// Permanent bonuses, added after the awakening factor.
    int32_t extend_hp = 0;
    int32_t extend_attack = 0;
    int32_t extend_defense = 0;
    int32_t extend_avoidance_prob = 0;
    /// None or empty: never expires.
    std::optional<std::string> expire_time;
    /// expire_time without its '"', parsed once for each text it holds: none when it never expires, and
    /// when the text is no date and time (logged once), so that a malformed answer never ends a character.
    const std::optional<DateTime>& ExpireDateTime() const;
    std::map<ActiveSkillType, int32_t> extend_active_skill_cnts;
    std::map<ActiveSkillType, std::shared_ptr<const MasterCharaSkillActive>> active_skills;
    /// Within the current level.
    int32_t exp = 0;
    int32_t lv = 0;

private:
    mutable std::optional<std::string> parsedExpireTime_;
    mutable std::optional<DateTime> expireDateTime_;
};
