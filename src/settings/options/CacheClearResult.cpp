/*
 * Reports the outcome of a cache clear, with the template's own message for a clear that ran and a
 * replacement for a refused one. CreateRefused builds on Create and swaps only the text, so both
 * variants have their OK button looked up the same way. OnOk works without a support menu in the
 * scene too.
 */
#include "settings/options/CacheClearResult.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "settings/options/CacheClearResultInputListener.h"
#include "settings/options/Support.h"
#include "shell/ViewNodeLookup.h"

#include <string>

CacheClearResultNodeGroup::CacheClearResultNodeGroup(const engine::Object& root)
    : ButtonYes(FindNodeComponent<engine::Button>(root, "Ref_button_ok")) {}

CacheClearResult* CacheClearResult::Create() {
    CacheClearResult* popup = CreateView<CacheClearResult>(BundlePath, TemplatePath);
    if (popup) popup->m_NodeGroup = CacheClearResultNodeGroup(popup->GetObject());
    return popup;
}

CacheClearResult* CacheClearResult::CreateRefused() {
    CacheClearResult* popup = Create();
    if (!popup) return nullptr;
    engine::Text* message = FindNodeComponent<engine::Text>(popup->GetObject(), MessagePath);
    if (!message) {
        // The template's words would report a clear that did not happen.
        engine::Log(engine::LogLevel::Error, std::string("cache clear: the result has no ") + MessagePath);
        // Create has already made the view under the popup root, so returning nullptr alone would
        // leave it there.
        popup->GetRuntime().DestroyImmediate(popup->GetObject());
        return nullptr;
    }
    message->SetText(RefusedMessage);
    return popup;
}

void CacheClearResult::OnOk() {
    Disappear();
    if (Support* support = GetRuntime().FindObjectOfType<Support>()) support->Disappear();
}

std::optional<InputListenerClass> CacheClearResult::InputListenerType() const {
    return InputListenerClass::Of<CacheClearResultInputListener>();
}
