#pragma once
// The conditions of the nine formation panels (frozen, failed, locked by a pause), one set per panel.

#include "battle/party/FormationPanelNumber.h"
#include "engine/SingletonComponent.h"

#include <array>
#include <cstdint>
#include <set>

class FormationPanelCondition final : public SingletonComponent<FormationPanelCondition> {
public:
    enum class ConditionType : int32_t { Nullity = 0, None = 1, Normal = 2, Ice = 3, Failure = 4, Pause = 5 };
    static constexpr int32_t PanelCount = formation_panel::PanelCount;

    /// Panel numbers run from 1 to 9; others, or no instance, change nothing.
    static void SetConditionByPanelNo(int32_t panelNo, ConditionType type);
    static void DeleteConditionByPanelNo(int32_t panelNo, ConditionType type);
    /// The row is the place along a lane and the column the lane, so (column - 1) * 3 + (row - 1) is
    /// the number - 1. Outside 1..3, or outside 1..9 for a number, nothing changes and the questions
    /// answer false.
    void SetCondition(int32_t row, int32_t column, ConditionType type);
    bool HaveCondition(int32_t row, int32_t column, ConditionType type) const;
    /// No condition.
    bool IsNormal(int32_t row, int32_t column) const;
    bool IsNormal(int32_t panelNo) const;
    /// No condition but Failure.
    bool IsNormalOrFailure(int32_t row, int32_t column) const;
    bool IsNormalOrFailure(int32_t panelNo) const;
    /// Not frozen.
    bool IsAlive(int32_t panelNo) const;
    bool IsFailure(int32_t panelNo) const;
    /// Panels that are not frozen.
    int32_t PanelNotAttackedConditionCount() const;
    int32_t NormalConditionCount() const;

    /// Index = panel number - 1.
    std::array<std::set<ConditionType>, PanelCount> Values;

private:
    /// nullptr outside 1..9.
    const std::set<ConditionType>* At(int32_t panelNo) const;
};
