/*
 * Builds one panel template in two forms. Both factories start from Create, which loads the
 * template, binds the nodes and hangs the panel under the canvas; each then hides the nodes its
 * form does not use and fills the others through the awakening_status helpers. The awakening form
 * works from the copy saved before the awakening, the limit break form from the owned character
 * and the battle's record of its earlier extension values. Once a panel exists, missing data is
 * only logged and the panel is still returned.
 */
#include "roster/growth/ResultAwakeningCharacter.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

void HideNode(const engine::Ref<engine::Object>& node) { thumbnail::SetActive(node, false); }

}  // namespace

ResultAwakeningCharacterNodeGroup::ResultAwakeningCharacterNodeGroup(const engine::Object& root)
    : Panel(root),
      ActiveSkill1(root, "Ref_ActiveSkill1"),
      ActiveSkill2(root, "Ref_ActiveSkill2"),
      LevelLabel(root.Find("Ref_LevelLabel")),
      AwakeningLabel(root.Find("Ref_AwakeningLabel")),
      ActiveSkill1Label(root.Find("Ref_ActiveSkill1Label")),
      ActiveSkill2Label(root.Find("Ref_ActiveSkill2Label")),
      AwakeningIconRow(root.Find("Ref_AwakeningIcons")),
      ActiveSkill1Row(root.Find("Ref_ActiveSkill1")),
      ActiveSkill2Row(root.Find("Ref_ActiveSkill2")) {}

ResultAwakeningCharacter* ResultAwakeningCharacter::Create() {
    auto* panel = CreateView<ResultAwakeningCharacter>(BundlePath, TemplatePath);
    if (!panel) return nullptr;
    // The member starts out default-constructed, so it has to be bound here, before either factory
    // hides or fills a node through it.
    panel->m_NodeGroup = ResultAwakeningCharacterNodeGroup(panel->GetObject());
    // Without the canvas the panel is still returned, just not placed under anything.
    if (engine::Object* canvas = panel->GetRuntime().Find(CanvasPath)) panel->GetObject().SetParent(canvas, false);
    else engine::Log(engine::LogLevel::Warning, std::string("awakening result: no \"") + CanvasPath + "\" to hold the panel");
    return panel;
}

ResultAwakeningCharacter* ResultAwakeningCharacter::CreateForAwakening() {
    // Checked before Create, so that no panel is instantiated when there is nothing to compare
    // with.
    const std::shared_ptr<SaveCharacter> before = SaveData::BeforeEnhancemntCharacter();
    if (!before) {
        engine::Log(engine::LogLevel::Warning, "awakening result: no copy of the character before the awakening");
        return nullptr;
    }
    ResultAwakeningCharacter* panel = Create();
    if (!panel) return nullptr;
    const ResultAwakeningCharacterNodeGroup& nodes = panel->m_NodeGroup;
    // The list holds addresses, so the loop reads the group's own references instead of copies.
    for (const auto* node : {&nodes.ActiveSkill1Label, &nodes.ActiveSkill2Label, &nodes.ActiveSkill1Row, &nodes.ActiveSkill2Row})
        HideNode(*node);
    // A null status is thrown as the exception type the handler below catches, so it ends in the
    // same single warning as an out_of_range raised by the calls in this block. The caller gets
    // the panel in either case.
    try {
        const std::shared_ptr<SaveCharacter> after = before->GetAfterAwakeningStatus();
        if (!after) throw std::out_of_range("no status after the awakening");
        awakening_status::ShowCharacter(nodes.Panel, *after);
        awakening_status::ShowCharacterRises(nodes.Panel, *after, *before);
    } catch (const std::out_of_range& error) {
        engine::Log(engine::LogLevel::Warning, "awakening result: character " + std::to_string(before->chara_id) +
                                                   " keeps the template's texts: " + error.what());
    }
    return panel;
}

ResultAwakeningCharacter* ResultAwakeningCharacter::CreateForExtend() {
    ResultAwakeningCharacter* panel = Create();
    if (!panel) return nullptr;
    const ResultAwakeningCharacterNodeGroup& nodes = panel->m_NodeGroup;
    HideNode(nodes.LevelLabel);
    HideNode(nodes.AwakeningLabel);
    HideNode(nodes.Panel.LevelText);
    HideNode(nodes.AwakeningIconRow);

    const TemporaryBattleAfterProcess& after = TemporaryData::BattleData().AfterProcess();
    const int32_t charaId = after.ExtendCharaId();
    const auto& owned = SaveData::CharacterList();
    // Counts instead of taking the first hit, so that an ambiguous id is treated like a missing
    // one: 0 or 2 matches log and return early, only 1 goes on. Null entries are skipped. The
    // nodes hidden above stay hidden on the early return.
    const auto matches = std::count_if(owned.begin(), owned.end(),
                                       [charaId](const auto& chara) { return chara && chara->chara_id == charaId; });
    if (matches != 1) {
        engine::Log(engine::LogLevel::Warning, "limit break result: " + std::to_string(matches) +
                                                   " owned characters of id " + std::to_string(charaId) +
                                                   ", the template's texts stay");
        return panel;
    }
    // The count of exactly one guarantees that find_if stops at an element, so both the iterator
    // and the pointer it yields can be dereferenced.
    const SaveCharacter& chara = **std::find_if(
        owned.begin(), owned.end(), [charaId](const auto& held) { return held && held->chara_id == charaId; });

    // Pairs each skill with its line and its extension count from before the limit break, so both
    // skills run through the same steps below.
    const struct {
        ActiveSkillType type;
        const AwakeningStatusLine* line;
        int32_t before;
    } skills[] = {{ActiveSkillType::ActiveSkill1, &nodes.ActiveSkill1, after.BeforeExtendCharaActiveSkill1Count()},
                  {ActiveSkillType::ActiveSkill2, &nodes.ActiveSkill2, after.BeforeExtendCharaActiveSkill2Count()}};
    for (const auto& skill : skills) {
        // Stays 0 when the lookup throws. A 0 skips ShowNow, which leaves the line's current text
        // alone, while the rise below is still filled in.
        int32_t maxCount = 0;
        try {
            maxCount = chara.GetMaxActiveSkillCount(skill.type);
        } catch (const std::out_of_range& error) {
            engine::Log(engine::LogLevel::Warning, std::string("limit break result: ") + error.what());
        }
        if (maxCount != 0) awakening_status::ShowNow(*skill.line, maxCount);
        // A skill without an entry in the map counts as extended 0 times. With an entry of 2 and a
        // recorded count of 1, ShowRise receives 2 and 1.
        const auto extended = chara.extend_active_skill_cnts.find(skill.type);
        awakening_status::ShowRise(*skill.line, extended == chara.extend_active_skill_cnts.end() ? 0 : extended->second, skill.before);
    }
    // For the three stats ShowNow takes the character's value, but ShowRise takes only the
    // extension part, now and before. Passing the whole stat to ShowRise would compare it with a
    // record that holds extension values alone.
    awakening_status::ShowNow(nodes.Panel.Hp, chara.hp);
    awakening_status::ShowRise(nodes.Panel.Hp, chara.extend_hp, after.BeforeExtendCharaHp());
    awakening_status::ShowNow(nodes.Panel.Attack, chara.attack);
    awakening_status::ShowRise(nodes.Panel.Attack, chara.extend_attack, after.BeforeExtendCharaAttack());
    awakening_status::ShowNow(nodes.Panel.Defense, chara.defense);
    awakening_status::ShowRise(nodes.Panel.Defense, chara.extend_defense, after.BeforeExtendCharaDefense());
    return panel;
}
