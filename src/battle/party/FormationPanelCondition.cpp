/*
 * Keeps one set of conditions for each of the nine panels and answers questions about them by
 * panel number or by row and column. Positions are first turned into a panel number, and that
 * number is checked before it becomes an array index. The static setters reach the set through the
 * singleton instance, while the other methods work on their own object. A panel counts as normal
 * when its set is empty, not when the set holds Normal.
 */
#include "battle/party/FormationPanelCondition.h"

#include <algorithm>

namespace {

// The range check must come before the index is formed: panel 0 would give -1, which the cast to
// an unsigned type turns into a huge index.
std::set<FormationPanelCondition::ConditionType>* PanelConditions(int32_t panelNo) {
    FormationPanelCondition* instance = FormationPanelCondition::Instance();
    if (!instance || !formation_panel::IsPanelNumber(panelNo)) return nullptr;
    return &instance->Values[static_cast<std::size_t>(panelNo - 1)];
}

/// The number of a place (row) on a lane (column); -1 outside 1..3.
int32_t ConditionPanelNumber(int32_t row, int32_t column) { return formation_panel::NumberAt(column, row); }

// An empty set passes as well, since all_of is true when there is nothing to test. A set of just
// Failure passes, one of Failure and Ice does not.
bool OnlyFailure(const std::set<FormationPanelCondition::ConditionType>& conditions) {
    return std::all_of(conditions.begin(), conditions.end(), [](FormationPanelCondition::ConditionType type) {
        return type == FormationPanelCondition::ConditionType::Failure;
    });
}

}  // namespace

void FormationPanelCondition::SetConditionByPanelNo(int32_t panelNo, ConditionType type) {
    if (auto* conditions = PanelConditions(panelNo)) conditions->insert(type);
}

void FormationPanelCondition::DeleteConditionByPanelNo(int32_t panelNo, ConditionType type) {
    if (auto* conditions = PanelConditions(panelNo)) conditions->erase(type);
}

const std::set<FormationPanelCondition::ConditionType>* FormationPanelCondition::At(int32_t panelNo) const {
    return formation_panel::IsPanelNumber(panelNo) ? &Values[static_cast<std::size_t>(panelNo - 1)] : nullptr;
}

void FormationPanelCondition::SetCondition(int32_t row, int32_t column, ConditionType type) {
    // Row 2 on column 3 gives (3 - 1) * 3 + 2 = 8, stored at index 7. A row or column outside 1..3
    // gives -1, which the next check turns away.
    int32_t panelNo = ConditionPanelNumber(row, column);
    if (formation_panel::IsPanelNumber(panelNo)) Values[static_cast<std::size_t>(panelNo - 1)].insert(type);
}

bool FormationPanelCondition::HaveCondition(int32_t row, int32_t column, ConditionType type) const {
    const auto* conditions = At(ConditionPanelNumber(row, column));
    return conditions && conditions->contains(type);
}

bool FormationPanelCondition::IsNormal(int32_t row, int32_t column) const { return IsNormal(ConditionPanelNumber(row, column)); }

bool FormationPanelCondition::IsNormal(int32_t panelNo) const {
    const auto* conditions = At(panelNo);
    return conditions && conditions->empty();
}

bool FormationPanelCondition::IsNormalOrFailure(int32_t row, int32_t column) const {
    return IsNormalOrFailure(ConditionPanelNumber(row, column));
}

bool FormationPanelCondition::IsNormalOrFailure(int32_t panelNo) const {
    const auto* conditions = At(panelNo);
    return conditions && OnlyFailure(*conditions);
}

// Ice alone decides, so a panel with Failure or Pause is still alive. False can also mean that the
// number was out of range.
bool FormationPanelCondition::IsAlive(int32_t panelNo) const {
    const auto* conditions = At(panelNo);
    return conditions && !conditions->contains(ConditionType::Ice);
}

bool FormationPanelCondition::IsFailure(int32_t panelNo) const {
    const auto* conditions = At(panelNo);
    return conditions && conditions->contains(ConditionType::Failure);
}

int32_t FormationPanelCondition::PanelNotAttackedConditionCount() const {
    return static_cast<int32_t>(std::count_if(Values.begin(), Values.end(), [](const auto& conditions) {
        return !conditions.contains(ConditionType::Ice);
    }));
}

// Stricter than IsNormalOrFailure: a panel that holds only Failure is not counted here.
int32_t FormationPanelCondition::NormalConditionCount() const {
    return static_cast<int32_t>(std::count_if(Values.begin(), Values.end(), [](const auto& conditions) { return conditions.empty(); }));
}
