#pragma once
// The conditions of the nine formation panels (frozen, failed, locked by a pause), one set per panel.

#include "engine/SingletonComponent.h"

#include <array>
#include <cstdint>
#include <set>

class FormationPanelCondition final : public SingletonComponent<FormationPanelCondition> {
public:
    enum class ConditionType : int32_t { Nullity = 0, None = 1, Normal = 2, Ice = 3, Failure = 4, Pause = 5 };
    static constexpr int32_t PanelCount = 9;

    /// Panel numbers run from 1 to 9; others, or no instance, change nothing.
    static void SetConditionByPanelNo(int32_t panelNo, ConditionType type);
    static void DeleteConditionByPanelNo(int32_t panelNo, ConditionType type);

    /// Index = panel number - 1.
    std::array<std::set<ConditionType>, PanelCount> Values;
};
