#pragma once
// The base of the popups that show one in-app web page: a close button, the scene object the page
// covers and the page, which a failed load closes together with the popup.

#include "engine/Ref.h"
#include "shell/PopupBase.h"
#include "shell/PopupWebView.h"

#include <memory>
#include <string>

namespace engine {
class Button;
}

struct WebPagePopup_NodeGroup {
    WebPagePopup_NodeGroup() = default;
    explicit WebPagePopup_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;  ///< "Ref_CloseButton"
    engine::Ref<engine::Object> WebView;      ///< "Ref_WebView"
};

/// Main thread only. The listener (WebPagePopupInputListener) runs CloseExec on the close button and
/// OnBackKey on the back key while this is the topmost popup.
class WebPagePopup : public PopupBase {
public:
    static constexpr const char* OpenSe = "se_cmn_popup_open";

    const WebPagePopup_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The page; nullptr when the template has no page area.
    PopupWebView* WebPage() const { return m_PopupWebView.get(); }

    /// Closes the page (when there is one), then lets the popup disappear. Also the page's failure action.
    virtual void CloseExec();
    virtual void OnBackKey() { CloseExec(); }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// Resolves the nodes, opens the page of the type on the page area and plays the opening sound.
    /// A template without a page area is logged and shows no page.
    void OpenPage(WebViewType type, const std::string& link);

private:
    WebPagePopup_NodeGroup m_NodeGroup;
    std::unique_ptr<PopupWebView> m_PopupWebView;
};
