#pragma once
// The character's status after an awakening with its rises, in the awakening effect; its second form
// shows the raised extension values of a limit break after a quest, in the character's full view.

#include "engine/Ref.h"
#include "roster/growth/AwakeningStatusPanels.h"
#include "shell/ViewBase.h"

namespace engine {
class Object;
}

struct ResultAwakeningCharacterNodeGroup {
    ResultAwakeningCharacterNodeGroup() = default;
    explicit ResultAwakeningCharacterNodeGroup(const engine::Object& root);

    AwakeningCharacterPanelNodeGroup Panel;
    AwakeningStatusLine ActiveSkill1;                  ///< "Ref_ActiveSkill1", also the row
    AwakeningStatusLine ActiveSkill2;                  ///< "Ref_ActiveSkill2", also the row
    engine::Ref<engine::Object> LevelLabel;            ///< "Ref_LevelLabel"
    engine::Ref<engine::Object> AwakeningLabel;        ///< "Ref_AwakeningLabel"
    engine::Ref<engine::Object> ActiveSkill1Label;     ///< "Ref_ActiveSkill1Label"
    engine::Ref<engine::Object> ActiveSkill2Label;     ///< "Ref_ActiveSkill2Label"
    engine::Ref<engine::Object> AwakeningIconRow;      ///< "Ref_AwakeningIcons"
    engine::Ref<engine::Object> ActiveSkill1Row;
    engine::Ref<engine::Object> ActiveSkill2Row;
};

/// Main thread only.
class ResultAwakeningCharacter final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_ResultAwakening";
    static constexpr const char* TemplatePath = "ResultAwakeningCharacter.prefab";
    static constexpr const char* CanvasPath = "MainAdjustmentCanvas/MainCanvas";

    /// The panel under the main canvas, its local placement kept, not filled; nullptr (logged) when
    /// the template cannot be loaded.
    static ResultAwakeningCharacter* Create();
    /// The status after one more awakening of the copy taken before the awakening, with the rises
    /// against it; the skill lines hidden. nullptr also without a copy or its master row (logged).
    static ResultAwakeningCharacter* CreateForAwakening();
    /// The limit broken character's extension values and their rises against the battle's record;
    /// the level and awakening lines hidden. Without exactly one owned character of the limit broken
    /// id the template's texts stay.
    static ResultAwakeningCharacter* CreateForExtend();

    const ResultAwakeningCharacterNodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    ResultAwakeningCharacterNodeGroup m_NodeGroup;
};
