/*
 * Builds the preview in two steps: the Create without a character loads the template and finds the
 * nodes, and the other calls it, then fills the panel inside FillOrDrop. One status, taken from
 * the given character, feeds both the values and the rises.
 */
#include "roster/growth/AfterAwakeningCharacter.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "roster/detail/DetailNodes.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryEnhancementData.h"

AfterAwakeningCharacter* AfterAwakeningCharacter::Create(engine::Object* parent) {
    AfterAwakeningCharacter* view = CreateView<AfterAwakeningCharacter>(BundlePath, TemplatePath, parent);
    if (!view) {
        engine::Log(engine::LogLevel::Error, "character awakening preview: its template does not load");
        return nullptr;
    }
    view->m_NodeGroup = AwakeningCharacterPanelNodeGroup(view->GetObject());
    return view;
}

AfterAwakeningCharacter* AfterAwakeningCharacter::Create(const SaveCharacter& character, engine::Object* parent) {
    AfterAwakeningCharacter* view = Create(parent);
    if (!view) return nullptr;
    const bool filled = detail_nodes::FillOrDrop(*view, "character awakening preview", [&] {
        const auto after = character.GetAfterAwakeningStatus();
        const auto base = TemporaryEnhancementData::SelectedBaseCharacter();
        awakening_status::ShowCharacter(view->m_NodeGroup, *after);
        // The selected base can be another record than the character passed in; the values then
        // come from the one while the rises are measured against the other.
        awakening_status::ShowCharacterRises(view->m_NodeGroup, *after, base ? *base : character);
    });
    return filled ? view : nullptr;
}
