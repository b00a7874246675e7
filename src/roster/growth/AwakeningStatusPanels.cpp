#include "roster/growth/AwakeningStatusPanels.h"

#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"

AwakeningStatusLine::AwakeningStatusLine(const engine::Object& /*root*/, std::string_view /*path*/) {}
AwakeningCharacterPanelNodeGroup::AwakeningCharacterPanelNodeGroup(const engine::Object& /*root*/) {}
AwakeningElementStonePanelNodeGroup::AwakeningElementStonePanelNodeGroup(const engine::Object& /*root*/) {}

namespace awakening_status {
std::string LevelText(const SaveCharacter& /*character*/) { return {}; }
void ShowCharacterAwakeningIcons(const detail_nodes::IconSet<int32_t>& /*icons*/, int32_t /*awakeningCnt*/) {}
void ShowNow(const AwakeningStatusLine& /*line*/, int32_t /*value*/) {}
void ShowRise(const AwakeningStatusLine& /*line*/, int64_t /*after*/, int64_t /*before*/) {}
void HideRise(const AwakeningStatusLine& /*line*/) {}
void ShowCharacter(const AwakeningCharacterPanelNodeGroup& /*panel*/, const SaveCharacter& /*shown*/) {}
void ShowCharacterRises(const AwakeningCharacterPanelNodeGroup& /*panel*/, const SaveCharacter& /*after*/,
                        const SaveCharacter& /*before*/) {}
void ShowElementStone(const AwakeningElementStonePanelNodeGroup& /*panel*/, const SaveElementStone& /*shown*/) {}
}  // namespace awakening_status
