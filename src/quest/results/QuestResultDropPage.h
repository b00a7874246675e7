#pragma once
// The drop list of the results popup: first-clear, box and bag rewards of the battle, in groups.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
}  // namespace engine
class TemporaryReward;

struct QuestResultDropPage_DropGroup {
    /// Hidden when the group is empty.
    engine::Ref<engine::Object> Root;
    /// The grid layout that holds the thumbnails.
    engine::Ref<engine::Object> ThumGridLayoutGroup;
};

struct QuestResultDropPage_NodeGroup {
    QuestResultDropPage_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit QuestResultDropPage_NodeGroup(const engine::Object& root);

    QuestResultDropPage_DropGroup FirstClearDropGroup;
    QuestResultDropPage_DropGroup TreasureBoxDropGroup;
    QuestResultDropPage_DropGroup BagDropGroup;
    engine::Ref<engine::Object> FirstClearDropsSeparator;
    engine::Ref<engine::Object> TreasureBoxDropGroupSeparator;
    engine::Ref<engine::Object> EmptyText;
};

/// Main thread only.
class QuestResultDropPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_QuestResult";
    static constexpr const char* TemplatePath = "QuestResultDropPage.prefab";
    using Rewards = std::vector<std::shared_ptr<TemporaryReward>>;

    /// Filled from the battle's reward list (none without a battle), without parent, not shown;
    /// nullptr (logged) when the template cannot be loaded.
    static QuestResultDropPage* Create();
    /// Filled from the rewards, in their order.
    static QuestResultDropPage* Create(const Rewards& rewards);

    const QuestResultDropPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    QuestResultDropPage_NodeGroup m_NodeGroup;
};
