#pragma once
// The offer to buy gems when a battle continue or an action-point recovery costs more gems than the
// player holds. Yes opens the gem shop over it; declined, it goes back to the action-point shortage
// of the quest map's entry form, or, in battle, leaves the continue popup to come back by itself.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}

struct ContinueGemPurchaseConfirm_NodeGroup {
    engine::Ref<engine::Button> CloseButton;  ///< "Ref_Node_window/Ref_CloseButton"
    engine::Ref<engine::Button> YesButton;    ///< "Ref_ContinueGemPurchaseConfirm/Ref_YesButton"
    engine::Ref<engine::Button> NoButton;     ///< "Ref_ContinueGemPurchaseConfirm/Ref_NoButton"
};

/// Main thread only.
class ContinueGemPurchaseConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ContinueGemPurchaseConfirm";
    static constexpr const char* TemplatePath = "ContinueGemPurchaseConfirm.prefab";

    /// Under the popup root, not shown; nullptr (logged) when the template cannot be loaded.
    static ContinueGemPurchaseConfirm* Create();
    /// The live offer that is not going; nullptr when none.
    static ContinueGemPurchaseConfirm* Instance();

    /// The gem shop for gems, over this offer, which stays open beneath it.
    void OnYesButton();
    /// The close and no buttons, and the back key while topmost: the close, then OpenNextView.
    void OnNoButton();
    /// The way back: on the quest map with an entry form, the action-point shortage of the form's quest.
    static void OpenNextView();
    /// The gem shop's closing: the close without the way back.
    void CloseByGemPurchase();

    /// A copy.
    ContinueGemPurchaseConfirm_NodeGroup NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    ContinueGemPurchaseConfirm_NodeGroup m_NodeGroup;
};
