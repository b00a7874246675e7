#pragma once
// The notice popup of an event: the event's rule page from the game server in the popup's page area.
// A page that fails to load closes the popup as its close button does.

#include "engine/Ref.h"
#include "shell/PopupBase.h"
#include "shell/PopupWebView.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Button;
}  // namespace engine

struct EventInfo_NodeGroup {
    EventInfo_NodeGroup() = default;
    explicit EventInfo_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;  ///< "Ref_Offset/Ref_Button_Close"
    engine::Ref<engine::Object> WebView;      ///< "Ref_Offset/Ref_WebView"
};

/// Main thread only.
class EventInfo final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EventTop";
    static constexpr const char* TemplatePath = "EventInfo.prefab";
    static constexpr const char* OpenSe = "se_cmn_popup_open";

    /// The popup of the period, its page loading, not shown yet; nullptr (logged) without the
    /// period's "event_top.csv" row or the template.
    static EventInfo* Create(int32_t eventPeriodId);

    /// Closes the page, then the popup.
    void CloseExec();
    void OnBackKey();

    /// The link the page was opened with: the row's page path, "/", the period id.
    const std::string& Link() const { return m_Link; }
    PopupWebView* WebPage() const { return m_PopupWebView.get(); }
    const EventInfo_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    EventInfo_NodeGroup m_NodeGroup;
    std::string m_Link;
    std::unique_ptr<PopupWebView> m_PopupWebView;
};
