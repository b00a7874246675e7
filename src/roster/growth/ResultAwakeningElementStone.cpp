/*
 * Creates the panel, hangs it under the main canvas and fills it with the status the stone has
 * after an awakening. That status is computed from the copy held by SaveData, so the copy must
 * have been taken before Create runs.
 */
#include "roster/growth/ResultAwakeningElementStone.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "state/SaveData.h"
#include "state/possession/SaveElementStone.h"

#include <memory>
#include <stdexcept>
#include <string>

ResultAwakeningElementStone* ResultAwakeningElementStone::Create() {
    auto* panel = CreateView<ResultAwakeningElementStone>(BundlePath, TemplatePath);
    if (!panel) return nullptr;
    panel->m_NodeGroup = ResultAwakeningElementStoneNodeGroup(panel->GetObject());
    if (engine::Object* canvas = panel->GetRuntime().Find(CanvasPath)) panel->GetObject().SetParent(canvas, false);
    else engine::Log(engine::LogLevel::Warning, std::string("awakening result: no \"") + CanvasPath + "\" to hold the panel");

    // Read only once the panel exists, so a missing copy costs just the texts and the caller still
    // gets a panel. CreateForAwakening of the character panel returns nullptr in the same case.
    const std::shared_ptr<SaveElementStone> before = SaveData::BeforeElementStone();
    if (!before) {
        engine::Log(engine::LogLevel::Warning, "awakening result: no copy of the element stone before the awakening");
        return panel;
    }
    try {
        const std::shared_ptr<SaveElementStone> after = before->GetAfterAwakeningStatus();
        // Sends a null status down the same path as an out_of_range from the calls around it: one
        // warning, and the panel is returned.
        if (!after) throw std::out_of_range("no status after the awakening");
        awakening_status::ShowElementStone(panel->m_NodeGroup.Panel, *after);
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning, "awakening result: element stone " +
                                                   std::to_string(before->element_stone_id) +
                                                   " keeps the template's texts: " + error.what());
    }
    return panel;
}
