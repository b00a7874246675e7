#pragma once
// Blinking highlights of the formation board's panels ("FormationPanel_<row>_<column>") and the enemy
// side's lanes ("EnemySideLane_<n>"), children of the component's object.

#include "engine/Component.h"

#include <cstdint>
#include <span>
#include <string>

class FormationPanel;

/// Main thread only.
class SkillRangeHighlight final : public engine::Component {
public:
    static constexpr float HighlightAlpha = 0.375f;
    static constexpr float BlinkTime = 0.5f;

    /// The child of a panel number 1 to 9 ("FormationPanel_2_1" for 4); empty for other numbers.
    static std::string PanelChildName(int32_t panelNumber);

    /// Highlights the child of each panel; panels of other numbers are ignored.
    void HighlightPlayerRange(std::span<FormationPanel* const> panels);
    /// Shows the child at alpha 0.375 and blinks it to 0 and back; nothing without the child.
    void Highlight(const std::string& childName);
    /// Every panel child in row order, then the three lanes.
    void Clear();
    /// Stops the child's blinking and hides it.
    void Clear(const std::string& childName);
};
