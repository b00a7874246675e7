/*
 * Shows one of three web documents at a time inside the page node of the chosen tab. TabNodes, the
 * node group's Tabs and Agreements::Tabs are parallel arrays, so one index stands for the same
 * document in all three and a reordering has to touch each. Create and the tab buttons both go
 * through Switch, which closes the old page before it opens the next. CloseExec ends the popup and
 * decides whether the options hub comes back.
 */
#include "settings/options/Agreements.h"

#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "sdk/core/WebView.h"
#include "settings/options/Agreements_InputListener.h"
#include "settings/options/OptionHub.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"

#include <string>

namespace {

/// The node names of each tab, in the order of Agreements::Tabs.
struct TabNames {
    const char* activeMark;
    const char* button;
    const char* page;
};
constexpr std::array<TabNames, 3> TabNodes{{
    {"Ref_Header/Ref_Tab_TOSActive", "Ref_Header/Ref_Tab_TOSNonActive", "Ref_TOS_WebView"},
    {"Ref_Header/Ref_Tab_PrivacyPolicyActive", "Ref_Header/Ref_Tab_PrivacyPolicyNonActive", "Ref_PrivacyPolicy_WebView"},
    {"Ref_Header/Ref_Tab_CopyrightActive", "Ref_Header/Ref_Tab_CopyrightNonActive", "Ref_Copyright_WebView"},
}};

void PlaySe(const char* cue) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(cue);
}

void SetShown(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* target = node.Get()) target->SetActive(shown);
}

}  // namespace

Agreements_NodeGroup::Agreements_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Common_Close")) {
    for (std::size_t i = 0; i < Tabs.size(); ++i)
        Tabs[i] = {root.Find(TabNodes[i].activeMark), FindNodeComponent<engine::Button>(root, TabNodes[i].button),
                   root.Find(TabNodes[i].page)};
}

Agreements* Agreements::Create() {
    Agreements* popup = CreateView<Agreements>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = Agreements_NodeGroup(popup->GetObject());
    PlaySe(OpenSe);
    popup->Switch(WebViewType::TERM);
    return popup;
}

void Agreements::Switch(WebViewType type) {
    engine::Object* page = nullptr;
    // For PRIVACY_POLICY only index 1 compares equal: its mark and page are shown, those at 0 and
    // 2 are hidden, and page ends up as that tab's node.
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        const bool shown = Tabs[i] == type;
        SetShown(m_NodeGroup.Tabs[i].activeMark, shown);
        SetShown(m_NodeGroup.Tabs[i].page, shown);
        if (shown) page = m_NodeGroup.Tabs[i].page.Get();
    }
    // Runs before the test for a page node, so the previous document does not stay open behind its
    // hidden node when the new tab has none.
    ClosePage();
    if (!page) return;
    m_PopupWebView = PopupWebView::Create(*page, type, "");
    m_PopupWebView->SetFailureAction([self = engine::Ref<Agreements>(this)] {
        if (self) self->CloseExec();
    });
}

void Agreements::OnTabButton(WebViewType type) {
    PlaySe(TabSe);
    Switch(type);
}

void Agreements::ClosePage() {
    if (!m_PopupWebView) return;
    // Close comes first, and the view is fetched before the reset below drops the object that
    // gives access to it.
    m_PopupWebView->Close();
    // The page node keeps only the web view of the page shown.
    if (Tessera::Web::WebView* view = m_PopupWebView->WebView()) GetRuntime().Destroy(*view);
    m_PopupWebView.reset();
}

void Agreements::CloseExec() {
    ClosePage();
    Disappear();
    PlaySe(CloseSe);
    const Talvane::SceneManager* manager = Talvane::SceneManager::Instance();
    // A missing manager counts as being away from the title.
    if (!manager || manager->ActiveScene() != SceneList::Scene::Title) ReturnToOptionHub();
}

std::optional<InputListenerClass> Agreements::InputListenerType() const {
    return InputListenerClass::Of<Agreements_InputListener>();
}
