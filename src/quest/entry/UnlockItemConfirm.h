#pragma once
// The question before a quest start that takes unlock items: the item, the count held and the number
// the start uses; OK runs the actions added to it before the popup goes.

#include "engine/Event.h"
#include "quest/entry/UnlockItemNodes.h"
#include "shell/PopupBase.h"

#include <functional>

struct UnlockItemConfirm_NodeGroup : UnlockItemNodes {
    UnlockItemConfirm_NodeGroup() = default;
    explicit UnlockItemConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CancelButton;  ///< "Ref_button_cancel"
};

/// Main thread only.
class UnlockItemConfirm final : public PopupBase {
public:
    using ClickOkEvent = engine::Event<UnlockItemConfirm&>;
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_UnlockItemConfirm";
    static constexpr const char* TemplatePath = "UnlockItemConfirm.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static UnlockItemConfirm* Create(const MasterItem& item, int32_t requiredCount);

    void AddOkButtonClickAction(std::function<void(UnlockItemConfirm&)> action) { m_ClickOkEvent.Add(std::move(action)); }
    ClickOkEvent& OkButtonClickEvent() { return m_ClickOkEvent; }
    /// The OK actions in the order added, then the popup goes.
    void OnOkButtonClick();
    void OnCancelButtonClick() { Disappear(); }

    const UnlockItemConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    UnlockItemConfirm_NodeGroup m_NodeGroup;
    ClickOkEvent m_ClickOkEvent;
};
