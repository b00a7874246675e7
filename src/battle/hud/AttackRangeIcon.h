#pragma once
// The marker of a member's attack range, shown with its character menu: one of four marks under the
// bottom panel of the board column the range covers, and that column's panels marked every frame.

#include "content/AttackRange.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class TemporaryBattleCharacter;

/// Shows and goes without animation. Main thread only.
class AttackRangeIcon final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_BattleCharacterMenu";
    static constexpr const char* TemplatePath = "AttackRange.prefab";
    static constexpr const char* ObjectName = "AttackRange";
    static constexpr const char* MarkNames[] = {"Ref_Range_Icon/Ref_Range_Near", "Ref_Range_Icon/Ref_Range_Middle",
                                                "Ref_Range_Icon/Ref_Range_Far", "Ref_Range_Icon/Ref_Range_ALL"};
    /// Canvas units between the panel and the marker below it.
    static constexpr float Drop = 40;

    /// Creates the marker for the member and shows it; nullptr (logged) without its template.
    static AttackRangeIcon* Open(const std::shared_ptr<TemporaryBattleCharacter>& member);
    /// The panel the marker sits under for the range; 0 for none.
    static int32_t MarkerPanel(AttackRange range);
    /// The panels the range covers: one column of the board, or all nine.
    static std::vector<int32_t> RangePanels(AttackRange range);

    std::weak_ptr<TemporaryBattleCharacter> CharacterData;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    AttackRange Range() const;
};
