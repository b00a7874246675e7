// The boss's current action, its modes and their switch conditions, the cancel test and the panels
// its action targets.

#include "battle/rules/TemporaryBattleBoss.h"

#include "battle/rules/BattleRandom.h"
#include "content/MasterBossAction.h"
#include "engine/Log.h"
#include "shell/TalvaneDebug.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The numbers that mode_condition() of an action is compared with. 0 has no enumerator: IsNextMode
// takes it as an unconditional switch, and a number outside the list gives no switch.
enum class BossModeType : int32_t {
    BossModeAction = 1,
    BossDamage = 2,
    BossElapsedTime = 3,
    BossElapsedTimeOrEnemyAllDeath = 4,
};

bool IsTimed(int32_t condition) {
    return condition == static_cast<int32_t>(BossModeType::BossElapsedTime) ||
           condition == static_cast<int32_t>(BossModeType::BossElapsedTimeOrEnemyAllDeath);
}

void ModeWarning(const std::string& message) { engine::Log(engine::LogLevel::Warning, "boss mode: " + message); }

/// The whole text as a number; 0, logged, when it is none.
template <typename Number>
Number ModeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end test rejects "12a", which
    // would otherwise read as 12. A number too large for the type is reported through error and
    // also reads as 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        ModeWarning("the condition value \"" + std::string(text) + "\" is no number; reading 0");
        return Number{};
    }
    return value;
}

/// "min_max" in seconds; a text without "_" is both bounds.
std::pair<float, float> ModeTimeBounds(const std::string& text) {
    // "3_5" gives 3 and 5, and "4" gives 4 and 4. In "3_" the second half is empty, so it is
    // logged and the bounds become 3 and 0.
    const std::size_t split = text.find('_');
    if (split == std::string::npos) {
        const float both = ModeNumber<float>(text);
        return {both, both};
    }
    return {ModeNumber<float>(std::string_view(text).substr(0, split)),
            ModeNumber<float>(std::string_view(text).substr(split + 1))};
}

}  // namespace

// A null action clears the current one but leaves m_AttackAction, the mode and the condition value
// as the previous action set them.
void TemporaryBattleBoss::SetCullentAction(std::shared_ptr<const MasterBossAction> action) {
    m_CullentAction = std::move(action);
    if (!m_CullentAction) return;
    m_AttackAction = m_CullentAction;
    m_ModeConditionValue = m_CullentAction->mode_condition_value();
    if (!m_CullentAction->mode().empty()) NextModeChange(m_CullentAction->mode());
    // Must follow NextModeChange, which zeroes the limit on entering another mode. Further actions
    // of the same mode find a positive limit and keep it, so one drawn time covers the whole stay
    // in the mode.
    if (IsTimed(m_CullentAction->mode_condition()) && m_ModeChangeTime <= 0) {
        const auto [shortest, longest] = ModeTimeBounds(m_CullentAction->mode_condition_value());
        m_ModeChangeTime = BattleRandom::Range(shortest, longest);
    }
}

void TemporaryBattleBoss::NextModeChange(const std::string& mode) {
    // Setting the mode that already runs keeps its count and times. Damage is not part of this
    // reset; ModeResetDamage clears it.
    if (m_Mode != mode) {
        m_ModeCount = 0;
        m_ModeElapsedTime = 0;
        m_ModeChangeTime = 0;
    }
    m_Mode = mode;
    TalvaneDebug::Log("mode = " + mode, TalvaneDebug::LogTarget::Standard);
}

void TemporaryBattleBoss::NextModeChange(const MasterBossAction& action) { NextModeChange(action.mode_next()); }

// The next mode and the kind of condition come from the argument, but the value compared is
// m_ModeConditionValue, stored by the last non-null SetCullentAction.
bool TemporaryBattleBoss::IsNextMode(const MasterBossAction& action) const {
    if (action.mode_next().empty() || !m_ModeChangeValid) return false;
    switch (action.mode_condition()) {
        case 0:
            return true;
        case static_cast<int32_t>(BossModeType::BossModeAction):
            // An exact match: with "3" this holds while the count is 3, and no longer at 4.
            return m_ModeCount == ModeNumber<int32_t>(m_ModeConditionValue);
        case static_cast<int32_t>(BossModeType::BossDamage):
            return m_ModeDamage >= ModeNumber<int32_t>(m_ModeConditionValue);
        case static_cast<int32_t>(BossModeType::BossElapsedTime):
            return m_ModeElapsedTime >= m_ModeChangeTime;
        case static_cast<int32_t>(BossModeType::BossElapsedTimeOrEnemyAllDeath):
            return m_ModeElapsedTime >= m_ModeChangeTime || m_CreateEnemys.empty();
        default:
            return false;
    }
}

void TemporaryBattleBoss::ModeCountUp(const MasterBossAction& action) {
    // Counts actions that belong to the running mode, and stops at the maximum because signed
    // overflow is undefined.
    if (action.mode() == m_Mode && m_ModeCount < std::numeric_limits<int32_t>::max()) ++m_ModeCount;
}

void TemporaryBattleBoss::ModeAddDamage(int32_t damage) {
    // Added in 64 bits and then clamped, so a total of 2147483647 plus 10 stays at 2147483647 and
    // does not wrap to a negative number.
    m_ModeDamage = static_cast<int32_t>(std::clamp<int64_t>(int64_t{m_ModeDamage} + damage, INT32_MIN, INT32_MAX));
}

// Also allows mode switches again after ModeChangeInValid, which blocks IsNextMode whatever the
// condition.
void TemporaryBattleBoss::ModeResetDamage() {
    m_ModeDamage = 0;
    m_ModeChangeValid = true;
}

void TemporaryBattleBoss::ModeChangeInValid() { m_ModeChangeValid = false; }

bool TemporaryBattleBoss::IsActionCancel() const {
    // The empty test has to come first: ModeNumber reads an empty text as 0, which a mode damage
    // of 0 already reaches.
    return !m_ModeConditionValue.empty() && m_ModeDamage >= ModeNumber<int32_t>(m_ModeConditionValue);
}

void TemporaryBattleBoss::UpdateTimeCount() { m_ModeElapsedTime += TimeUtil::AnimationTimestep(); }

void TemporaryBattleBoss::SelectPanel(const MasterBossAction& action) {
    m_SelectTargetPanel = SelectAttackPanel(action.target_panel(), action.target_character(), BattleRandom::Source());
}

void TemporaryBattleBoss::SelectPanel(const std::string& scriptId) {
    const MasterBossAction* found = nullptr;
    int count = 0;
    for (const auto& action : m_ActionList) {
        if (action->script_id() != scriptId) continue;
        found = action.get();
        ++count;
    }
    // The id has to name exactly one action. With none or several, the panels selected before
    // remain and a warning gives the count.
    if (count != 1) {
        ModeWarning("the script id \"" + scriptId + "\" names " + std::to_string(count) +
                    " of the boss's actions; the targets stay");
        return;
    }
    SelectPanel(*found);
}

void TemporaryBattleBoss::SelectPanelDummy() { m_SelectTargetPanel = SelectAttackPanelDummy(BattleRandom::Source()); }

std::vector<int32_t> TemporaryBattleBoss::TargetPanelIdList() const { return m_SelectTargetPanel; }
