/*
 * Builds the panel that shows an element stone's formation effect, level and bless. Create looks
 * up the stone's master row first, then passes a fill function to detail_nodes::CreateFilled,
 * which finds the text nodes in the new panel and writes to them. The awakening count decides
 * which passive skill supplies the bless.
 */
#include "roster/party/StatusElementStone.h"

#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "roster/detail/DetailNodes.h"
#include "state/possession/SaveElementStone.h"
#include "ui/ThumNodes.h"

#include <string>

StatusElementStone_NodeGroup::StatusElementStone_NodeGroup(const engine::Object& root)
    : FormationEffectText(root.Find("Ref_FormationEffect_Text")),
      LevelText(root.Find("Level_Text")),
      ElementStoneBlessText(root.Find("Ref_ElementBless_Text")) {}

StatusElementStone* StatusElementStone::Create(const SaveElementStone& stone) {
    const auto master = stone.MasterElementStone();
    // Tested before a panel is asked for, because the fill function dereferences the master row
    // for its skills.
    if (!master) {
        engine::Log(engine::LogLevel::Warning, "stone status: no stone row " + std::to_string(stone.element_stone_id) +
                                                   " for stone " + std::to_string(stone.id) + "; no panel");
        return nullptr;
    }
    // The function holds master and stone by reference, so it has to run before Create returns.
    return detail_nodes::CreateFilled<StatusElementStone>("stone status", [&](StatusElementStone& panel) {
        panel.m_NodeGroup = StatusElementStone_NodeGroup(panel.GetObject());
        const StatusElementStone_NodeGroup& nodes = panel.m_NodeGroup;
        thumbnail::SetText(nodes.FormationEffectText, master->ElementSkillActive().description());
        thumbnail::SetText(nodes.LevelText, std::to_string(stone.skill_level));
        const int32_t awakenings = stone.GetAwakeningCount();
        // A count of 3 takes the replacing passive and 0, 1 or 2 the main one; 4 or -1 matches
        // neither branch.
        if (awakenings == 3)
            thumbnail::SetText(nodes.ElementStoneBlessText,
                               detail_nodes::RemoveBreaks(master->ChangeMainSkillPassive().description()));
        else if (awakenings >= 0 && awakenings <= 2)
            thumbnail::SetText(nodes.ElementStoneBlessText,
                               detail_nodes::RemoveBreaks(master->MainSkillPassive().description()));
    });
}
