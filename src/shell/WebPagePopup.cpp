/*
 * Resolves the popup's nodes, lays a web page over one of them and closes page and popup together.
 * OpenPage comes first, as the node group and the page are empty until it has run.
 */
#include "shell/WebPagePopup.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"
#include "shell/WebPagePopupInputListener.h"

WebPagePopup_NodeGroup::WebPagePopup_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_CloseButton")), WebView(root.Find("Ref_WebView")) {}

void WebPagePopup::OpenPage(WebViewType type, const std::string& link) {
    m_NodeGroup = WebPagePopup_NodeGroup(GetObject());
    if (engine::Object* area = m_NodeGroup.WebView.Get()) {
        m_PopupWebView = PopupWebView::Create(*area, type, link);
        // The failure action can run after the popup is gone, so it holds a checked reference
        // instead of a bare this.
        const engine::Ref<WebPagePopup> self = this;
        m_PopupWebView->SetFailureAction([self] {
            if (self) self->CloseExec();
        });
    } else {
        engine::Log(engine::LogLevel::Error, GetObject().Name() + ": the template has no Ref_WebView for its page");
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(OpenSe);
}

void WebPagePopup::CloseExec() {
    // There is no page when the template lacks its area; the popup still disappears.
    if (m_PopupWebView) m_PopupWebView->Close();
    Disappear();
}

std::optional<InputListenerClass> WebPagePopup::InputListenerType() const {
    return InputListenerClass::Of<WebPagePopupInputListener>();
}
