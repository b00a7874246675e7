#pragma once
// The notice after a quest start that took unlock items: the item and the count left.

#include "quest/entry/UnlockItemNodes.h"
#include "shell/PopupBase.h"

using UnlockItemResult_NodeGroup = UnlockItemNodes;

/// Main thread only.
class UnlockItemResult final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_UnlockItemResult";
    static constexpr const char* TemplatePath = "UnlockItemResult.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static UnlockItemResult* Create(const MasterItem& item, int32_t requiredCount);

    void OnOkButtonClick() { Disappear(); }

    const UnlockItemResult_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    UnlockItemResult_NodeGroup m_NodeGroup;
};
