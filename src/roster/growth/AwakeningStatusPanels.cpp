/*
 * Finds the nodes of a status panel and writes a record's values into them. The constructors
 * resolve the nodes relative to the panel's own root, and the functions of awakening_status fill
 * them without keeping any state of their own. ShowCharacter hides the rise markers, so
 * ShowCharacterRises has to follow it on the same panel. The two kinds count differently: a
 * character's awakening count is one ahead of its icons, while a stone's count equals them.
 */
#include "roster/growth/AwakeningStatusPanels.h"

#include "content/MasterChara.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "engine/Object.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/ThumNodes.h"

#include <memory>
#include <stdexcept>

namespace {

std::string WithLineBreaks(std::string text) { return thumbnail::Replace(std::move(text), "<br>", "\n"); }

/// Empty for a passive the stone does not hold or the table lacks.
std::string PassiveName(const std::shared_ptr<const MasterElementSkillPassive>& passive) {
    return passive ? passive->name() : std::string();
}

}  // namespace

// The view is copied into a std::string for each path because the suffix is appended to it with +.
AwakeningStatusLine::AwakeningStatusLine(const engine::Object& root, std::string_view path)
    : NowText(root.Find(std::string(path) + "/Ref_NowText")),
      RiseMarker(root.Find(std::string(path) + "/Ref_Rise")),
      RiseText(root.Find(std::string(path) + "/Ref_Rise/Ref_RiseText")) {}

AwakeningCharacterPanelNodeGroup::AwakeningCharacterPanelNodeGroup(const engine::Object& root)
    : LevelText(root.Find("Ref_LevelText")),
      AwakeningIcons(detail_nodes::FindAwakeningMarks(root, "Ref_AwakeningIcons")),
      Hp(root, "Ref_Hp"),
      Attack(root, "Ref_Attack"),
      Defense(root, "Ref_Defense") {}

AwakeningElementStonePanelNodeGroup::AwakeningElementStonePanelNodeGroup(const engine::Object& root)
    : AwakeningIcons(detail_nodes::FindAwakeningMarks(root, "Ref_AwakeningIcons")),
      Bless(root.Find("Ref_Bless")),
      BlessText(root.Find("Ref_Bless/Ref_Text")),
      SubEffect1(root.Find("Ref_SubEffect1")),
      SubEffect1Text(root.Find("Ref_SubEffect1/Ref_Text")),
      SubEffect2(root.Find("Ref_SubEffect2")),
      SubEffect2Text(root.Find("Ref_SubEffect2/Ref_Text")),
      FormationLv(root, "Ref_FormationLv") {}

namespace awakening_status {

// A character at level 45 whose master allows 80 gives "45/80".
std::string LevelText(const SaveCharacter& character) {
    return std::to_string(character.lv) + "/" + std::to_string(character.MasterChara().max_level());
}

void ShowCharacterAwakeningIcons(const detail_nodes::IconSet<int32_t>& icons, int32_t awakeningCnt) {
    // Count 2 lights one icon, 3 two and 4 three. Counts such as 1 or 5 fall outside the range and
    // pass 0, which clears the icons a former record may have left.
    const bool counted = awakeningCnt >= 2 && awakeningCnt <= 4;
    detail_nodes::ShowAwakeningMarks(icons, counted ? awakeningCnt - 1 : 0);
}

void ShowNow(const AwakeningStatusLine& line, int32_t value) {
    thumbnail::SetText(line.NowText, std::to_string(value));
}

// The 64-bit parameters keep the subtraction from overflowing for 32-bit values. With 1200 before
// and 1350 after the marker shows 150; equal or falling values hide it.
void ShowRise(const AwakeningStatusLine& line, int64_t after, int64_t before) {
    const int64_t rise = after - before;
    thumbnail::SetActive(line.RiseMarker, rise >= 1);
    // A hidden marker keeps its former text, which stays out of sight until a later rise
    // overwrites it.
    if (rise >= 1) thumbnail::SetText(line.RiseText, std::to_string(rise));
}

void HideRise(const AwakeningStatusLine& line) { thumbnail::SetActive(line.RiseMarker, false); }

void ShowCharacter(const AwakeningCharacterPanelNodeGroup& panel, const SaveCharacter& shown) {
    // The level text is built before any node is written, so a missing master row throws while the
    // panel is still unchanged.
    thumbnail::SetText(panel.LevelText, LevelText(shown));
    ShowCharacterAwakeningIcons(panel.AwakeningIcons, shown.awakening_cnt);
    ShowNow(panel.Hp, shown.hp);
    ShowNow(panel.Attack, shown.attack);
    ShowNow(panel.Defense, shown.defense);
    HideRise(panel.Hp);
    HideRise(panel.Attack);
    HideRise(panel.Defense);
}

void ShowCharacterRises(const AwakeningCharacterPanelNodeGroup& panel, const SaveCharacter& after,
                        const SaveCharacter& before) {
    ShowRise(panel.Hp, after.hp, before.hp);
    ShowRise(panel.Attack, after.attack, before.attack);
    ShowRise(panel.Defense, after.defense, before.defense);
}

void ShowElementStone(const AwakeningElementStonePanelNodeGroup& panel, const SaveElementStone& shown) {
    const auto master = shown.MasterElementStone();
    // Tested ahead of the first write, so a stone without a master row leaves the panel as it was.
    if (!master) throw std::out_of_range("element stone " + std::to_string(shown.element_stone_id));
    const int32_t count = shown.GetAwakeningCount();
    // The range test guards everything below that depends on the count: a count of 5 would
    // otherwise pass the "at least 1" and "at least 2" tests and show both sub effects.
    const bool counted = count >= 0 && count <= 3;
    detail_nodes::ShowAwakeningMarks(panel.AwakeningIcons, counted ? count : 0);
    thumbnail::SetActive(panel.Bless, counted);
    if (counted)
        thumbnail::SetText(panel.BlessText, WithLineBreaks(count == 3 ? master->ChangeMainSkillPassive().description()
                                                                      : master->MainSkillPassive().description()));
    // Count 0 shows the bless alone, 1 adds the first sub effect, 2 adds the second, and 3 keeps
    // both while the bless text changes.
    const bool first = counted && count >= 1;
    const bool second = counted && count >= 2;
    thumbnail::SetActive(panel.SubEffect1, first);
    if (first) thumbnail::SetText(panel.SubEffect1Text, PassiveName(shown.Pssive2()));
    thumbnail::SetActive(panel.SubEffect2, second);
    if (second) thumbnail::SetText(panel.SubEffect2Text, PassiveName(shown.Pssive3()));
    ShowNow(panel.FormationLv, shown.skill_level);
    HideRise(panel.FormationLv);
}

}  // namespace awakening_status
