// The boss's choice of its next action: the allowed rows, a due revive, living summons, follow-ups,
// the opening, the two one-time actions and the four HP bands.

#include "battle/rules/TemporaryBattleBoss.h"

#include "battle/rules/BattleRandom.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "content/EffectType.h"
#include "content/MasterBossAction.h"
#include "content/MasterBossOriginalSkillActive.h"
#include "content/MasterBossParts.h"
#include "engine/Log.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

// The count must stay above this number: six usable panels pass, five do not.
constexpr int32_t PanelsForAnyAction = 5;
constexpr int32_t PanelsWithoutCount = 9;
constexpr std::string_view ReinforcePrefix = "boss_reinforce_";

void ChoiceWarning(const std::string& message) { engine::Log(engine::LogLevel::Warning, "boss action: " + message); }

bool HasEffect(const MasterData::List<MasterBossOriginalSkillActive>& rows, EffectType code) {
    return std::any_of(rows.begin(), rows.end(),
                       [code](const auto& row) { return row->effect_type() == static_cast<int32_t>(code); });
}

/// The rows of the whole boss-action master that carry the label.
std::vector<const MasterBossAction*> MasterRowsLabelled(const std::string& label) {
    // Searches the rows of every boss, so a label that another boss also uses counts twice and
    // ends the walk in IsPanelOK.
    std::vector<const MasterBossAction*> rows;
    for (const auto& row : MasterData::battleBossAction())
        if (row->label() == label) rows.push_back(row.get());
    return rows;
}

/// The number of a summon's monster row: the label without its prefix and every "m"; none when the
/// label is no summon's or the rest is no whole number.
std::optional<int64_t> ReinforceNumber(const std::string& label) {
    // Searching backwards from position 0 can match only at the start of the label.
    if (label.rfind(ReinforcePrefix, 0) != 0) return std::nullopt;
    std::string digits = label.substr(ReinforcePrefix.size());
    // "boss_reinforce_m012" leaves "012", which reads as 12, so leading zeros do not matter.
    digits.erase(std::remove(digits.begin(), digits.end(), 'm'), digits.end());
    int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it cannot use without reporting an error; comparing
    // the end rejects a rest such as "12a".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

/// effect_value plus 0.5, truncated; values beyond the integers saturate and NaN gives none.
std::optional<int64_t> RoundedEffectValue(float value) {
    // 11.6 becomes 12 and 11.4 becomes 11, so a float slightly off a whole number still finds its
    // row.
    const double rounded = std::trunc(static_cast<double>(value) + 0.5);
    if (std::isnan(rounded)) return std::nullopt;
    // Lies below the largest int64_t, about 9.22e18, because converting a double outside the
    // integer's range is undefined. NaN has to be sorted out before, since clamp would let it
    // through.
    constexpr double limit = 9.0e18;
    return static_cast<int64_t>(std::clamp(rounded, -limit, limit));
}

bool PartStanding(const TemporaryBattleBossParts& part) { return part.Hp() >= 1 && !part.IsStun(); }

}  // namespace

MasterData::List<MasterBossOriginalSkillActive> TemporaryBattleBoss::ActionEffectRows(const MasterBossAction& action) {
    // Actions without a skill are common input here; leaving early keeps SkillRows from logging an
    // error for each of them.
    if (action.skill_active_id() <= 0) return {};
    return SkillRows(action.skill_active_id());
}

// The steps run by priority: a due revive, the follow-up, the opening, the two HP-bound actions,
// then the weights for the present HP. A step that yields nothing falls through to the next, and
// the result is null when no weight is left. The only member changed is m_ActionCheckCount; making
// the result the current action is up to the caller.
std::shared_ptr<const MasterBossAction> TemporaryBattleBoss::GetNextActionTag(const MasterBossAction* previous,
                                                                             bool certain) {
    ActionList allowed = AllowedActions();
    // The first due revive in list order wins without a draw, even over a promised follow-up.
    for (const auto& action : allowed)
        if (IsRevives(*action)) return action;
    // Actions whose summon is still alive go before the follow-up is looked up, so a follow-up
    // cannot summon the same enemy again either.
    if (!m_CreateEnemys.empty())
        std::erase_if(allowed, [this](const auto& action) { return IsEnemyCreate(ActionEffectRows(*action)); });

    if (previous && !previous->act_sequence_action().empty() && certain) {
        const std::string& label = previous->act_sequence_action();
        const auto named = [&label](const auto& action) { return action->label() == label; };
        const auto count = std::count_if(allowed.begin(), allowed.end(), named);
        if (count == 1) return *std::find_if(allowed.begin(), allowed.end(), named);
        ChoiceWarning("follow-up \"" + label + "\" of \"" + previous->label() + "\" is " + std::to_string(count) +
                      " times among the allowed actions; choosing anew");
    }

    if (!previous) {
        if (auto opening = SelectBy(allowed, &MasterBossAction::act_certain_start)) return opening;
    }
    const int32_t hp = Hp();
    const int32_t max = BaseMaxHp();
    // The count rises only when an action was found. A mode without such an action therefore
    // leaves the chance open for a later choice. The halving truncates: a maximum of 1001 gives a
    // threshold of 500.
    if (m_ActionCheckCount == 0 && hp <= max / 2) {
        if (auto once = SelectBy(allowed, &MasterBossAction::act_certain_00)) {
            ++m_ActionCheckCount;
            return once;
        }
    }
    // A boss that drops from above half straight to 200 of 1000 still gets the half-HP action
    // first, if one is allowed, and reaches this one at the next choice, as 200 <= 250.
    if (m_ActionCheckCount <= 1 && hp <= max / 4) {
        if (auto once = SelectBy(allowed, &MasterBossAction::act_certain_01)) {
            ++m_ActionCheckCount;
            return once;
        }
    }
    return SelectBy(allowed, [hp, max](const MasterBossAction& action) { return action.ActProbAtHp(hp, max); });
}

// Weights and actions are filled in step, so equal indexes belong together. With nothing weighted
// the total is 0 and the null result lets GetNextActionTag go on.
std::shared_ptr<const MasterBossAction> TemporaryBattleBoss::SelectBy(
    const ActionList& actions, const std::function<int32_t(const MasterBossAction&)>& weightOf) {
    std::vector<int32_t> weights;
    ActionList weighted;
    for (const auto& action : actions) {
        if (const int32_t weight = weightOf(*action); weight > 0) {
            weights.push_back(weight);
            weighted.push_back(action);
        }
    }
    return SelectAction(weights, weighted);
}

std::shared_ptr<const MasterBossAction> TemporaryBattleBoss::SelectAction(const std::vector<int32_t>& weights,
                                                                         const ActionList& actions) {
    const std::size_t size = std::min(weights.size(), actions.size());
    int64_t total = 0;
    // Summed in 64 bits so that large weights cannot overflow; negative ones count as 0, here and
    // in the running sum below.
    for (std::size_t i = 0; i < size; ++i) total += std::max(weights[i], 0);
    if (total <= 0) return nullptr;
    const int64_t drawn = BattleRandom::Range(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int64_t sum = 0;
    for (std::size_t i = 0; i < size; ++i) {
        sum += std::max(weights[i], 0);
        // Weights of 30, 50 and 20 give draws from 0 to 99: 29 picks the first action, 30 the
        // second and 80 the third. The strict comparison keeps an action of weight 0 from being
        // picked.
        if (drawn < sum) return actions[i];
    }
    return nullptr;
}

// Repeats the count and HP tests of GetNextActionTag without drawing or counting, so a changed
// threshold has to be changed in both.
bool TemporaryBattleBoss::IsCertainAction() const {
    const ActionList allowed = AllowedActions();
    const auto any = [&allowed](int32_t (MasterBossAction::*weightOf)() const) {
        return std::any_of(allowed.begin(), allowed.end(),
                           [weightOf](const auto& action) { return ((*action).*weightOf)() > 0; });
    };
    const int32_t hp = Hp();
    const int32_t max = BaseMaxHp();
    return (m_ActionCheckCount == 0 && hp <= max / 2 && any(&MasterBossAction::act_certain_00)) ||
           (m_ActionCheckCount <= 1 && hp <= max / 4 && any(&MasterBossAction::act_certain_01));
}

// Looks through all of the boss's own actions, whether allowed at present or not. A duplicate
// label yields null, not the first match.
std::shared_ptr<const MasterBossAction> TemporaryBattleBoss::GetActionByLabel(const std::string& label) const {
    std::shared_ptr<const MasterBossAction> found;
    int count = 0;
    for (const auto& action : m_ActionList) {
        if (action->label() != label) continue;
        found = action;
        ++count;
    }
    if (count == 1) return found;
    ChoiceWarning("the label \"" + label + "\" names " + std::to_string(count) + " of the boss's actions");
    return nullptr;
}

TemporaryBattleBoss::ActionList TemporaryBattleBoss::AllowedActions() const {
    ActionList allowed;
    // The panel test runs first, so ActivePanelCount is called once per action, even for actions
    // of another mode.
    for (const auto& action : m_ActionList)
        if (IsPanelOK(*action) && IsModeOK(*action) && IsPartsExistAction(*action)) allowed.push_back(action);
    return allowed;
}

// While no mode is set, only actions with an empty mode pass.
bool TemporaryBattleBoss::IsModeOK(const MasterBossAction& action) const { return action.mode() == m_Mode; }

bool TemporaryBattleBoss::IsPanelOK(const MasterBossAction& action) const {
    // Plays the chain of follow-ups through in advance, with each row that has a PANEL_BLOW effect
    // costing one panel. With 7 usable panels, an action and a follow-up that both blow one leave
    // 5, and the action is refused. With 5 or fewer at the start no action passes.
    int32_t usable = ActivePanelCount ? ActivePanelCount() : PanelsWithoutCount;
    // A chain that comes back to a row already walked, or names no single row, ends the walk: the
    // chain would otherwise never end while enough panels are usable.
    std::unordered_set<const MasterBossAction*> walked;
    const MasterBossAction* current = &action;
    while (usable > PanelsForAnyAction) {
        // Rows are compared by address, which works because m_ActionList shares its rows with the
        // master table.
        if (!walked.insert(current).second) {
            ChoiceWarning("the follow-ups of \"" + action.label() + "\" come back to \"" + current->label() + "\"");
            break;
        }
        if (HasEffect(ActionEffectRows(*current), EffectType::PANEL_BLOW)) --usable;
        const std::string& next = current->act_sequence_action();
        if (next.empty()) break;
        const auto rows = MasterRowsLabelled(next);
        // Ending the walk here does not refuse the action: the panels left so far are still above
        // the limit.
        if (rows.size() != 1) {
            ChoiceWarning("the follow-up \"" + next + "\" names " + std::to_string(rows.size()) +
                          " rows of the boss actions");
            break;
        }
        current = rows.front();
    }
    return usable > PanelsForAnyAction;
}

// Hands back the count as well, so that CheckParts can tell an unknown label from a duplicate
// without a warning.
std::pair<const TemporaryBattleBossParts*, int> TemporaryBattleBoss::PartsLabelled(const std::string& label) const {
    const TemporaryBattleBossParts* first = nullptr;
    int count = 0;
    for (const auto& part : m_PartsList) {
        if (part->GetMasterData().label() != label) continue;
        if (!first) first = part.get();
        ++count;
    }
    return {first, count};
}

const TemporaryBattleBossParts* TemporaryBattleBoss::SinglePart(const std::string& label) const {
    const auto [part, count] = PartsLabelled(label);
    if (count == 1) return part;
    ChoiceWarning("the part label \"" + label + "\" names " + std::to_string(count) + " parts");
    return nullptr;
}

bool TemporaryBattleBoss::IsPartsExistAction(const MasterBossAction& action) const {
    const std::string* labels[] = {&action.act_parts_00(), &action.act_parts_01()};
    for (int slot = 0; slot < 2; ++slot) {
        if (labels[slot]->empty()) continue;
        const int32_t kind = action.act_parts_exist();
        // Kind 0 wants each named part standing, 1 wants each broken, and 2 wants the first broken
        // and the second standing. Other values set no condition.
        if (kind < 0 || kind > 2) continue;
        // A label that names no single part fails its test: the action waits for rows that make sense.
        const TemporaryBattleBossParts* part = SinglePart(*labels[slot]);
        if (!part) return false;
        const bool mustBreak = kind == 1 || (kind == 2 && slot == 0);
        // A stunned part fails both ways: it is not standing, and with hit points left it is not
        // broken.
        if (mustBreak ? part->Hp() != 0 : !PartStanding(*part)) return false;
    }
    return true;
}

bool TemporaryBattleBoss::IsRevives(const MasterBossAction& action) const {
    if (action.act_parts_00().empty() || !HasEffect(ActionEffectRows(action), EffectType::REVIVAL)) return false;
    const TemporaryBattleBossParts* part = SinglePart(action.act_parts_00());
    if (!part) return false;
    const int32_t limit = part->GetMasterData().repop_limit();
    // A limit of -1 allows any number of revivals. The part must be broken and its RepopTime run
    // down before the revive is due.
    return (limit == -1 || part->RepopCount <= limit) && part->RepopTime <= 0 && part->Hp() == 0;
}

// Follows each summon effect from its value to a monster row's label number and from there to the
// row's id, which is what m_CreateEnemys holds. One living summon is enough for true.
bool TemporaryBattleBoss::IsEnemyCreate(const MasterData::List<MasterBossOriginalSkillActive>& rows) const {
    const auto& bases = TemporaryData::BattleData().monsterBaseList;
    for (const auto& row : rows) {
        if (row->effect_type() != static_cast<int32_t>(EffectType::REINFORCE_ENEMY_ID)) continue;
        const std::optional<int64_t> wanted = RoundedEffectValue(row->effect_value());
        const auto summoned = std::find_if(bases.begin(), bases.end(), [&wanted](const TemporaryMonsterBase& base) {
            // Two empty optionals compare equal, so without the test of wanted a NaN effect value
            // would match the first row that is no summon's.
            return wanted && ReinforceNumber(base.label) == wanted;
        });
        if (summoned == bases.end()) {
            ChoiceWarning("no \"boss_reinforce_\" monster row for the summon " + std::to_string(row->effect_value()));
            // Goes on because a later effect of the same action may still name a living summon.
            continue;
        }
        if (std::find(m_CreateEnemys.begin(), m_CreateEnemys.end(), summoned->id) != m_CreateEnemys.end()) return true;
    }
    return false;
}

bool TemporaryBattleBoss::CheckParts(const std::string& label) const {
    // No label, or one that none of the parts carries, sets no condition and passes; a label
    // shared by several parts fails below through SinglePart.
    if (label.empty() || PartsLabelled(label).second == 0) return true;
    const TemporaryBattleBossParts* part = SinglePart(label);
    return part && PartStanding(*part);
}
