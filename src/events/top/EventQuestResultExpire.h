#pragma once
// The notice that the event of the quest just played ended before its result was shown.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

namespace engine {
class Button;
}  // namespace engine

/// Main thread only. OK ("se_cmn_ok") closes it; no back-key action.
class EventQuestResultExpire final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EventQuestResultExpire";
    static constexpr const char* TemplatePath = "EventQuestResultExpire.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static EventQuestResultExpire* Create();

    void OnOkButtonClick();
    engine::Button* OkButton() const { return m_OkButton.Get(); }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    engine::Ref<engine::Button> m_OkButton;  ///< "Ref_Offset/Ref_Button_OK"
};
