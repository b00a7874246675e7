#pragma once
// The terms of service, the privacy policy and the copyright notice, each an in-app web page behind
// its tab.

#include "engine/Ref.h"
#include "shell/PopupBase.h"
#include "shell/PopupWebView.h"
#include "shell/WebViewType.h"

#include <array>
#include <memory>

namespace engine {
class Button;
}

struct Agreements_NodeGroup {
    Agreements_NodeGroup() = default;
    explicit Agreements_NodeGroup(const engine::Object& root);

    /// One tab a document, in the order of Agreements::Tabs.
    struct Tab {
        engine::Ref<engine::Object> activeMark;  ///< "Ref_Header/Ref_Tab_…Active"
        engine::Ref<engine::Button> button;      ///< "Ref_Header/Ref_Tab_…NonActive"
        engine::Ref<engine::Object> page;        ///< "Ref_…_WebView"
    };

    engine::Ref<engine::Button> CloseButton;  ///< "Ref_Button_Common_Close"
    std::array<Tab, 3> Tabs;
};

/// Main thread only. The close button and the back key while topmost run CloseExec; a page that
/// fails to load closes the popup too.
class Agreements final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_Agreements";
    static constexpr const char* TemplatePath = "Agreements.prefab";
    static constexpr const char* OpenSe = "se_cmn_popup_open";
    static constexpr const char* CloseSe = "se_cmn_popup_close";
    static constexpr const char* TabSe = "se_cmn_tab";
    static constexpr std::array<WebViewType, 3> Tabs{WebViewType::TERM, WebViewType::PRIVACY_POLICY,
                                                     WebViewType::COPYRIGHT};

    /// Under the popup root with the opening sound and the terms' tab, not shown yet; nullptr (logged)
    /// when the template cannot be loaded.
    static Agreements* Create();

    /// Shows the tab of the type and loads its page again, also when it is the one shown.
    void Switch(WebViewType type);
    /// "se_cmn_tab", then Switch.
    void OnTabButton(WebViewType type);
    /// Closes the page and the popup with the closing sound; away from the title the options hub
    /// opens again.
    void CloseExec();

    const Agreements_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The open page; nullptr before the first tab.
    PopupWebView* WebPage() const { return m_PopupWebView.get(); }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void ClosePage();

    Agreements_NodeGroup m_NodeGroup;
    std::unique_ptr<PopupWebView> m_PopupWebView;
};
