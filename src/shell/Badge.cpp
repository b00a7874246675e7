/*
 * Creates a badge from its template, finds the label node and writes the text to it.
 */
#include "shell/Badge.h"

#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"

Badge_NodeGroup::Badge_NodeGroup(const engine::Object& root)
    : Text(FindNodeComponent<engine::Text>(root, "Ref_Base/Ref_Text")) {}

Badge* Badge::Create(const std::string& text) {
    Badge* badge = CreateView<Badge>(BundlePath, TemplatePath);
    if (!badge) return nullptr;
    // Must come before SetText, which skips the text while the label reference is empty.
    badge->nodeGroup_ = Badge_NodeGroup(badge->GetObject());
    badge->SetText(text);
    return badge;
}

void Badge::SetText(const std::string& text) {
    if (engine::Text* label = nodeGroup_.Text.Get()) label->SetText(text);
}
