#pragma once
// One difficulty of a quest group on the quest entry form: its look, recommended level, action-point
// cost, clear mark, lock and the unlock item it takes. The form takes the taps on its area.

#include "content/Difficulty.h"
#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}
class MasterQuest;

struct QuestEntryFormDifficultyButton_NodeGroup {
    QuestEntryFormDifficultyButton_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit QuestEntryFormDifficultyButton_NodeGroup(const engine::Object& root);

    struct UnlockItemNodes {
        engine::Ref<engine::Object> Root;  ///< "Ref_Label/Ref_unlockitem"
        /// The children of "Ref_Label/Ref_unlockitem/Ref_unlockitem_icon", one per item.
        std::vector<engine::Ref<engine::Object>> UnlockItemIcons;
        engine::Ref<engine::Text> RequiredCountText;
    };

    std::map<Difficulty, engine::Ref<engine::Object>> Bases;  ///< "Ref_Button/Ref_Base/Ref_<difficulty>"
    engine::Ref<engine::Object> ButtonNode;                   ///< "Ref_Button"
    engine::Ref<engine::Object> ButtonArea;                   ///< "Ref_Button/Ref_Base": the tap area
    engine::Ref<engine::Object> ClearLabel;
    engine::Ref<engine::Text> LvText;
    engine::Ref<engine::Text> ApText;
    std::map<Difficulty, engine::Ref<engine::Object>> Labels;  ///< "Ref_Label/Ref_<difficulty>"
    engine::Ref<engine::Object> LabelNode;                     ///< "Ref_Label"
    UnlockItemNodes UnlockItem;
    engine::Ref<engine::Object> LockImage;  ///< "Ref_Lock"
};

/// Main thread only.
class QuestEntryFormDifficultyButton final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_QuestMap";
    static constexpr const char* TemplatePath = "QuestMapDetail/QuestMapDetailDifficultyButton.prefab";

    /// The button of the quest without a parent; nullptr (logged) when the template cannot be loaded.
    /// A quest without recommended values shows an empty level.
    static QuestEntryFormDifficultyButton* Create(std::shared_ptr<const MasterQuest> quest);
    /// Only the quest's label, the lock and the unlock item.
    static QuestEntryFormDifficultyButton* CreateLabelObly(std::shared_ptr<const MasterQuest> quest);

    /// "Ref_icon_i" and the item id in five digits.
    static std::string UnlockItemIconName(int32_t itemId);

    const std::shared_ptr<const MasterQuest>& Quest() const { return m_Quest; }
    const QuestEntryFormDifficultyButton_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    static QuestEntryFormDifficultyButton* Build(std::shared_ptr<const MasterQuest> quest);
    void ShowOnly(const std::map<Difficulty, engine::Ref<engine::Object>>& nodes) const;
    void ShowUnlockItem() const;
    void ShowLock() const;

    QuestEntryFormDifficultyButton_NodeGroup m_NodeGroup;
    std::shared_ptr<const MasterQuest> m_Quest;
};
