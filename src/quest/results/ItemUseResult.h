#pragma once
// The outcome of a recovery: what was paid and the points before and now.

#include "quest/results/ItemUseNodes.h"
#include "shell/PopupBase.h"

struct ItemUseResult_NodeGroup : ItemUseNodes {
    ItemUseResult_NodeGroup() = default;
    explicit ItemUseResult_NodeGroup(const engine::Object& root);

    WayEntries ResultTexts;  ///< "Ref_ItemUseText/..."
    engine::Ref<engine::Button> OkButton;
};

/// Main thread only.
class ItemUseResult final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ItemUseResult";
    static constexpr const char* TemplatePath = "ItemUseResult.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static ItemUseResult* Create(ApRecoveryWay way, int32_t beforeItemCount, int32_t beforeAp);

    /// This popup and the open shortage popup go.
    void OnOkButtonClick();

    const ItemUseResult_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    ItemUseResult_NodeGroup m_NodeGroup;
};
