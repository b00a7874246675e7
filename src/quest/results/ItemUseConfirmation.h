#pragma once
// The question before a way of regaining action points is used: what it pays and the points after.

#include "quest/results/ItemUseNodes.h"
#include "shell/PopupBase.h"

struct ItemUseConfirmation_NodeGroup : ItemUseNodes {
    ItemUseConfirmation_NodeGroup() = default;
    explicit ItemUseConfirmation_NodeGroup(const engine::Object& root);

    WayEntries ThumAndDescriptions;  ///< "Ref_Node_ItemPosition/..."
    WayEntries ConfirmTexts;         ///< "Ref_ItemUseConfirmationText/..."
    engine::Ref<engine::Button> NoButton;
    engine::Ref<engine::Button> YesButton;
};

/// Main thread only.
class ItemUseConfirmation final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ItemUseConfirmation";
    static constexpr const char* TemplatePath = "ItemUseConfirmation.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static ItemUseConfirmation* Create(ApRecoveryWay way);

    ApRecoveryWay Way() const { return m_Way; }
    /// The request of the open shortage popup, and this popup goes.
    void OnYesButtonClick();

    const ItemUseConfirmation_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    ItemUseConfirmation_NodeGroup m_NodeGroup;
    ApRecoveryWay m_Way{};
};
