/*
 * Builds the preview by loading the template, finding its nodes and filling them from the status
 * the stone gives for its next awakening. Unlike the character's preview it reads no selected
 * base, as no rises are shown.
 */
#include "roster/growth/AfterAwakeningElementStone.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "roster/detail/DetailNodes.h"
#include "state/possession/SaveElementStone.h"

AfterAwakeningElementStone* AfterAwakeningElementStone::Create(engine::Object* parent) {
    AfterAwakeningElementStone* view = CreateView<AfterAwakeningElementStone>(BundlePath, TemplatePath, parent);
    if (!view) {
        engine::Log(engine::LogLevel::Error, "element stone awakening preview: its template does not load");
        return nullptr;
    }
    view->m_NodeGroup = AwakeningElementStonePanelNodeGroup(view->GetObject());
    return view;
}

AfterAwakeningElementStone* AfterAwakeningElementStone::Create(const SaveElementStone& stone, engine::Object* parent) {
    AfterAwakeningElementStone* view = Create(parent);
    if (!view) return nullptr;
    // The status is fetched inside the fill, so that step falls under FillOrDrop as well; a false
    // result is passed on as nullptr.
    const bool filled = detail_nodes::FillOrDrop(*view, "element stone awakening preview", [&] {
        awakening_status::ShowElementStone(view->m_NodeGroup, *stone.GetAfterAwakeningStatus());
    });
    return filled ? view : nullptr;
}
