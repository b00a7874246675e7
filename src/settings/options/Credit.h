#pragma once
// The credits popup, entirely held by its template, with a close button that returns to the options
// hub.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}

/// Main thread only. The close button and the back key while topmost run OnCloseButton.
class Credit final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Option";
    static constexpr const char* TemplatePath = "Credit/Credit.prefab";

    /// The built template under the popup root, its Credit view not shown yet; nullptr (logged) when
    /// it cannot be loaded.
    static engine::Object* Create();

    /// The popup disappears and the options hub opens again.
    void OnCloseButton();

    /// "Ref_PopUp_Close"
    engine::Button* CloseButton() const { return closeButton_.Get(); }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    engine::Ref<engine::Button> closeButton_;
};
