/*
 * Turns a server row, a guest row or a bare character id into a record with full status. Each of
 * the three Apply methods stores the raw values first and ends in UpdateStatus, which derives
 * skills and status from the master row, lv, awakening_cnt and the extend_ bonuses. Code that
 * changes one of these afterwards has to call UpdateStatus again, as SetMaxLv does. The two
 * GetAfter previews follow the same path on a clone, so the record they are called on stays as it
 * was.
 */
#include "state/possession/SaveCharacter.h"

#include "content/MasterChara.h"
#include "content/MasterCharaActiveSkillGrowth.h"
#include "content/MasterCharaSkillActive.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/MasterGuestUser.h"
#include "engine/Log.h"
#include "net/RosterRecords.h"
#include "state/LenientNumber.h"
#include "state/SaveData.h"
#include "state/possession/AwakeningItems.h"
#include "state/possession/ExperienceCurve.h"
#include "state/possession/SaveStatusCalculator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<ActiveSkillType, 2> SkillSlots{ActiveSkillType::ActiveSkill1, ActiveSkillType::ActiveSkill2};

// A plain cast would drop the fraction; here 10.5 becomes 11 and -10.5 becomes -11.
int32_t RoundHalfAwayFromZero(double value) { return static_cast<int32_t>(std::lround(value)); }

}  // namespace

SaveCharacter::SaveCharacter(const net::wire::UserCharacter& row) { ApplyServerResponseParam(row); }

SaveCharacter::SaveCharacter(const MasterGuestUser& guest) { ApplyGuestUserParam(guest); }

void SaveCharacter::ApplyServerResponseParam(const net::wire::UserCharacter& row) {
    id = ParseInt32Leniently(row.id);
    chara_id = ParseInt32Leniently(row.chara_id);
    lv = ParseInt32Leniently(row.level);
    exp = ParseInt32Leniently(row.experience);
    awakening_cnt = ParseInt32Leniently(row.awakening_cnt);
    extend_hp = ParseInt32Leniently(row.extend_hp);
    extend_attack = ParseInt32Leniently(row.extend_attack);
    extend_defense = ParseInt32Leniently(row.extend_defense);
    extend_avoidance_prob = ParseInt32Leniently(row.extend_avoidance_prob);
    // A record can take a second row; without the clear, a count that the new row leaves out would
    // survive from the old one.
    extend_active_skill_cnts.clear();
    const auto addExtension = [this](ActiveSkillType type, const net::wire::Text& count) {
        // An absent or empty count makes no entry, which GetMaxActiveSkillCount reads as an
        // extension of 0.
        if (count && !count->empty()) extend_active_skill_cnts[type] = ParseInt32Leniently(count);
    };
    addExtension(ActiveSkillType::ActiveSkill1, row.extend_active_skill_1_cnt);
    addExtension(ActiveSkillType::ActiveSkill2, row.extend_active_skill_2_cnt);
    expire_time = row.expire_time;
    // MasterChara() looks up chara_id, so this has to follow its assignment. An id without a
    // master row throws here, after the fields above have already been overwritten.
    attribute = MasterChara().attribute();
    critical_prob = 100.0f;
    UpdateStatus();
}

const std::optional<DateTime>& SaveCharacter::ExpireDateTime() const {
    // expire_time is a public field that may be assigned at any time, so the cache is checked by
    // comparing texts. On a new record both are none, and the empty result is returned without
    // parsing.
    if (parsedExpireTime_ == expire_time) return expireDateTime_;
    // Stored before parsing, so a text that fails is remembered too and is neither parsed nor
    // logged again on the next call.
    parsedExpireTime_ = expire_time;
    expireDateTime_.reset();
    if (!expire_time || expire_time->empty()) return expireDateTime_;
    std::string text = *expire_time;
    std::erase(text, '"');
    expireDateTime_ = TryParseDateTime(text);
    if (!expireDateTime_)
        engine::Log(engine::LogLevel::Warning, "character " + std::to_string(id) + ": expire_time \"" + text +
                                                   "\" is not a date and time; it never expires");
    return expireDateTime_;
}

void SaveCharacter::ApplyGuestUserParam(const MasterGuestUser& guest) {
    id = 0;
    chara_id = guest.chara_id();
    lv = guest.chara_lv();
    exp = 0;
    awakening_cnt = guest.chara_awakening_cnt();
    attribute = MasterChara().attribute();
    UpdateStatus();
}

void SaveCharacter::ApplyNotPossessionCharaParam(int32_t charaId) {
    id = 0;
    chara_id = charaId;
    exp = 0;
    lv = 1;
    // Stage 1 selects the rate entry 0, which leaves the level status unscaled.
    awakening_cnt = 1;
    attribute = MasterChara().attribute();
    UpdateStatus();
}

void SaveCharacter::UpdateStatus() {
    const auto& master = MasterChara();
    const auto atLevel = [&](int32_t base, int32_t cap) {
        return SaveStatusCalculator::GetLinerValue(lv, master.max_level(), base, cap);
    };
    const int32_t levelHp = atLevel(master.hp(), master.max_hp());
    const int32_t levelAttack = atLevel(master.attack(), master.max_attack());
    const int32_t levelDefense = atLevel(master.defense(), master.max_defense());
    const int32_t levelAvoidance = atLevel(master.avoidance_prob(), master.max_avoidance_prob());

    // Level decides which growth row applies, so the slots are rebuilt from nothing. A slot
    // without a growth row, or whose skill is not in the master table, gets no entry, and
    // GetActiveSkillId then answers 0 for it.
    active_skills.clear();
    for (const ActiveSkillType slot : SkillSlots) {
        const auto growth = master.GetCurrentActiveSkill(slot, lv);
        if (!growth) continue;
        const auto& skills = MasterData::charaSkillActive();
        const auto skill = skills.find(growth->chara_skill_active_id());
        if (skill == skills.end()) {
            engine::Log(engine::LogLevel::Debug, std::to_string(growth->group_id()) + " " +
                                                     std::to_string(growth->chara_skill_active_id()));
            continue;
        }
        active_skills[slot] = skill->second;
    }

    // The factor applies to the level value alone and is rounded before the permanent bonus is
    // added. With a level value of 203, a rate of 1.1 and a bonus of 10, 223.3 rounds to 223 and
    // the result is 233; adding the bonus first would give 234.
    const double rate = GetAwakeningPowerUpRate();
    hp = RoundHalfAwayFromZero(levelHp * rate) + extend_hp;
    attack = RoundHalfAwayFromZero(levelAttack * rate) + extend_attack;
    defense = RoundHalfAwayFromZero(levelDefense * rate) + extend_defense;
    avoidance_prob = static_cast<float>(RoundHalfAwayFromZero(levelAvoidance * rate) + extend_avoidance_prob);
}

const MasterChara& SaveCharacter::MasterChara() const { return *MasterData::charaList().at(chara_id); }

bool SaveCharacter::IsMaxLv() const { return lv >= MasterChara().max_level(); }

int32_t SaveCharacter::NextRequireExp() const {
    // The 0 at the cap is a marker for "no next level", so callers that subtract from it must test
    // IsMaxLv themselves.
    if (IsMaxLv()) return 0;
    return ExperienceCurve::EntryAt(MasterChara().GetRequireExpList(), lv);
}

int32_t SaveCharacter::PrevRequireExp() const {
    return ExperienceCurve::EntryAt(MasterChara().GetRequireExpList(), lv - 1);
}

// Without the test, a capped character with 50 experience would report -50, because NextRequireExp
// is 0 there.
int32_t SaveCharacter::GetRequireExp() const { return IsMaxLv() ? 0 : NextRequireExp() - exp; }

float SaveCharacter::GetExpRateToNextLv() const { return ExperienceCurve::RateToNext(exp, NextRequireExp()); }

std::string SaveCharacter::GetNameWithCrown() const {
    const auto& master = MasterChara();
    // Only a character past stage 3, the last awakening, carries the crown name in front.
    return awakening_cnt > 3 ? master.crown_name() + master.name() : master.name();
}

int32_t SaveCharacter::GetActiveSkillId(ActiveSkillType type) const {
    const auto skill = active_skills.find(type);
    // Covers both a missing entry and an entry that holds a null pointer.
    return skill != active_skills.end() && skill->second ? skill->second->id() : 0;
}

int32_t SaveCharacter::GetMaxActiveSkillCount(ActiveSkillType type) const {
    const auto skill = active_skills.find(type);
    // A slot without a skill counts from 0 but still adds its extension: no skill and an extension
    // of 2 give 2.
    const int32_t base = skill != active_skills.end() && skill->second ? skill->second->active_skill_cnt() : 0;
    const auto extension = extend_active_skill_cnts.find(type);
    return base + (extension != extend_active_skill_cnts.end() ? extension->second : 0);
}

// The table holds percentages added to 100, indexed by stage minus one. Stage 3 reads index 2, the
// second game constant; if that is 20, the factor is (20 + 100) / 100 = 1.2.
double SaveCharacter::GetAwakeningPowerUpRate() const {
    const std::array<double, 4> rates{0.0, MasterGameConstant::Get("AWAKE_CHARA_BASE_RATE_1").GetFloat(),
                                      MasterGameConstant::Get("AWAKE_CHARA_BASE_RATE_2").GetFloat(),
                                      MasterGameConstant::Get("AWAKE_CHARA_BASE_RATE_3").GetFloat()};
    // The server sends stages 1 to 4; any other stage reads the nearest entry instead of past the table.
    const auto index = static_cast<std::size_t>(std::clamp(awakening_cnt - 1, 0, 3));
    return (rates[index] + 100.0) / 100.0;
}

bool SaveCharacter::CanAwakening() const {
    if (awakening_cnt > 3) return false;
    return HoldsAnyAwakeningItem(MasterChara().GetAwakeningItemIdAndCountPairs());
}

std::shared_ptr<SaveCharacter> SaveCharacter::GetAfterEnhancemetStatus(int32_t gainExp) const {
    auto copy = Clone();
    // Climb is told which members hold the level and the experience. It works on the clone, while
    // the cap test and the experience table come from this record, whose level and master row are
    // the same at that point.
    ExperienceCurve::Climb(*copy, &SaveCharacter::lv, &SaveCharacter::exp, gainExp, IsMaxLv(),
                           MasterChara().GetRequireExpList());
    copy->UpdateStatus();
    return copy;
}

std::shared_ptr<SaveCharacter> SaveCharacter::GetAfterAwakeningStatus() const {
    auto copy = Clone();
    // Level and experience carry over, so only the awakening factor moves the status of the copy.
    ++copy->awakening_cnt;
    copy->UpdateStatus();
    return copy;
}

void SaveCharacter::SetMaxLv() {
    lv = MasterChara().max_level();
    UpdateStatus();
}

// The maps are copied, but the master skill rows inside active_skills stay shared with the
// original; they are const.
std::shared_ptr<SaveCharacter> SaveCharacter::Clone() const { return std::make_shared<SaveCharacter>(*this); }
