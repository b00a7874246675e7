#include "settings/options/CacheClearResult.h"

#include "engine/Button.h"
#include "engine/Runtime.h"
#include "settings/options/CacheClearResultInputListener.h"
#include "settings/options/Support.h"
#include "shell/ViewNodeLookup.h"

CacheClearResultNodeGroup::CacheClearResultNodeGroup(const engine::Object& root)
    : ButtonYes(FindNodeComponent<engine::Button>(root, "Ref_button_ok")) {}

CacheClearResult* CacheClearResult::Create() {
    CacheClearResult* popup = CreateView<CacheClearResult>(BundlePath, TemplatePath);
    if (popup) popup->m_NodeGroup = CacheClearResultNodeGroup(popup->GetObject());
    return popup;
}

void CacheClearResult::OnOk() {
    Disappear();
    if (Support* support = GetRuntime().FindObjectOfType<Support>()) support->Disappear();
}

std::optional<InputListenerClass> CacheClearResult::InputListenerType() const {
    return InputListenerClass::Of<CacheClearResultInputListener>();
}
