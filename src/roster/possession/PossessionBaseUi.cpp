/*
 * Builds the panel for one chosen record and writes the record's values into the prefab's nodes.
 * The three Create overloads meet in the Make template, which loads the view, looks up its nodes,
 * fits the tall card and then runs the setter that matches the record type. The prefab holds a
 * section for each kind of record, and a setter fills its own section before ShowOnlyBase hides
 * the other two. A setter may throw when master data is missing; Make runs it through FillOrDrop,
 * so its callers get nullptr instead of a half-filled panel.
 */
#include "roster/possession/PossessionBaseUi.h"

#include "content/MasterChara.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementSkillPassive.h"
#include "content/MasterElementStone.h"
#include "content/MasterEquipment.h"
#include "content/MasterEquipmentSkillPassive.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "state/SaveEquipment.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveElementStone.h"
#include "ui/Thum205x500.h"
#include "ui/ThumNodes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using detail_nodes::FindIcons;
using detail_nodes::ShowOnly;
using thumbnail::SetActive;
using thumbnail::SetText;

// The base is a section's path from the panel root, without a trailing slash. All three sections
// use the same child names, so one lookup serves them.
detail_nodes::IconSet<Rarity> FindRarityFrames(const engine::Object& root, const std::string& base) {
    return FindIcons<Rarity>(root, base + "/Ref_Rarity",
                             {{Rarity::R, "Ref_R"}, {Rarity::SR, "Ref_SR"}, {Rarity::UR, "Ref_UR"}, {Rarity::LE, "Ref_LE"}});
}

// Used for characters and equipment; the element stone section has no such icons.
detail_nodes::IconSet<AttackType> FindAttackTypeIcons(const engine::Object& root, const std::string& base) {
    return FindIcons<AttackType>(root, base + "/Ref_AttackType",
                                 {{AttackType::Attack, "Ref_Attack"}, {AttackType::Defense, "Ref_Defense"},
                                  {AttackType::Magic, "Ref_Magic"}, {AttackType::Balance, "Ref_Balance"}});
}

/// Each "<br>" of a skill text becomes a line break.
std::string WithBreaks(std::string text) {
    // The replacement is one character long, so the search resumes right behind it and adjacent
    // tags are both found: "a<br><br>b" becomes "a", two line breaks, "b". Only this exact
    // lower-case spelling is replaced.
    for (std::size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1)) text.replace(at, 4, "\n");
    return text;
}

/// The card under the position, scaled down to fit its rectangle with its proportions kept.
void FitCard(engine::Object& card, engine::Object* position) {
    card.SetParent(position, false);
    const engine::RectTransform* area = position ? position->GetComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* own = card.GetComponent<engine::RectTransform>();
    // Without both rectangles there is nothing to measure, and a card with no width or height
    // would cause a division by zero below; the card then keeps its own scale.
    if (!area || !own || own->Size().x <= 0 || own->Size().y <= 0) return;
    // The tighter side decides, and 1 caps the result so that a small card is never enlarged. A
    // 200 x 500 card in a 180 x 400 area gives min(1, 0.9, 0.8) = 0.8 and ends up 160 x 400.
    const float scale = std::min({1.0f, area->Size().x / own->Size().x, area->Size().y / own->Size().y});
    // An area with no width or height yields 0, which would shrink the card to nothing, so that
    // result is not applied.
    if (scale > 0) card.SetLocalScale({scale, scale, 1});
}

}  // namespace

PossessionBaseUi_NodeGroup::PossessionBaseUi_NodeGroup(const engine::Object& root)
    : ThumPosition(root.Find("Ref_ThumPosition")),
      BaseCharacter(root.Find("Ref_BaseInfo/Ref_BaseCharacter")),
      BaseElementStone(root.Find("Ref_BaseInfo/Ref_BaseElementStone")),
      BaseEquipment(root.Find("Ref_BaseInfo/Ref_BaseEquipment")) {
    // Node paths are spelled out from the panel root, not from the base nodes found above.
    // Renaming a section in the prefab therefore means changing both its initializer and its
    // prefix here.
    const std::string chara = "Ref_BaseInfo/Ref_BaseCharacter";
    CharacterInfo.RarityFrames = FindRarityFrames(root, chara);
    CharacterInfo.AttributeIcons = detail_nodes::FindAttributeIcons(root, chara + "/Ref_Attribute");
    CharacterInfo.AwakeningIcons = detail_nodes::FindAwakeningMarks(root, chara + "/Ref_Awakening");
    CharacterInfo.AttackTypeIcons = FindAttackTypeIcons(root, chara);
    // Looked up in place because only the character section shows an attack range.
    CharacterInfo.AttackRangeIcons = FindIcons<AttackRange>(root, chara + "/Ref_AttackRange",
                                                            {{AttackRange::Short, "Ref_Short"}, {AttackRange::Mid, "Ref_Mid"},
                                                             {AttackRange::Long, "Ref_Long"}, {AttackRange::All, "Ref_All"}});
    CharacterInfo.NameText = root.Find(chara + "/Ref_Name_Text");
    CharacterInfo.LevelText = root.Find(chara + "/Ref_Level_Text");
    CharacterInfo.HpText = root.Find(chara + "/Ref_HP_Text");
    CharacterInfo.AttackText = root.Find(chara + "/Ref_ATK_Text");
    CharacterInfo.DefenseText = root.Find(chara + "/Ref_DEF_Text");

    const std::string stone = "Ref_BaseInfo/Ref_BaseElementStone";
    ElementStoneInfo.RarityFrames = FindRarityFrames(root, stone);
    ElementStoneInfo.AttributeIcons = detail_nodes::FindAttributeIcons(root, stone + "/Ref_Attribute");
    ElementStoneInfo.AwakeningIcons = detail_nodes::FindAwakeningMarks(root, stone + "/Ref_Awakening");
    ElementStoneInfo.NameText = root.Find(stone + "/Ref_Name_Text");
    ElementStoneInfo.LevelText = root.Find(stone + "/Ref_Level_Text");
    // The first skill has just a text, while the second and third pair a text with an icon, so
    // that both can be hidden together when the stone lacks that skill.
    ElementStoneInfo.SkillName1 = root.Find(stone + "/Ref_SkillName1");
    ElementStoneInfo.SkillIcon2 = root.Find(stone + "/Ref_SkillIcon2");
    ElementStoneInfo.SkillName2 = root.Find(stone + "/Ref_SkillName2");
    ElementStoneInfo.SkillIcon3 = root.Find(stone + "/Ref_SkillIcon3");
    ElementStoneInfo.SkillName3 = root.Find(stone + "/Ref_SkillName3");
    ElementStoneInfo.FormationInfo = root.Find(stone + "/Ref_FormationInfo");

    // Equipment has no attribute or awakening icons; it has a skill level and a skill description
    // instead.
    const std::string piece = "Ref_BaseInfo/Ref_BaseEquipment";
    EquipmentInfo.RarityFrames = FindRarityFrames(root, piece);
    EquipmentInfo.AttackTypeIcons = FindAttackTypeIcons(root, piece);
    EquipmentInfo.NameText = root.Find(piece + "/Ref_Name_Text");
    EquipmentInfo.LevelText = root.Find(piece + "/Ref_Level_Text");
    EquipmentInfo.HpText = root.Find(piece + "/Ref_HP_Text");
    EquipmentInfo.AttackText = root.Find(piece + "/Ref_ATK_Text");
    EquipmentInfo.DefenseText = root.Find(piece + "/Ref_DEF_Text");
    EquipmentInfo.SkillLevelText = root.Find(piece + "/Ref_SkillLevel_Text");
    EquipmentInfo.SkillDescriptionText = root.Find(piece + "/Ref_SkillDescription_Text");
}

// Does the common work of the Create overloads. The text in what names the kind of panel for
// FillOrDrop.
template <typename Record>
PossessionBaseUi* PossessionBaseUi::Make(const std::shared_ptr<Record>& record, const char* what) {
    // Checked before the view is created, so a null record leaves nothing behind in the scene.
    if (!record) return nullptr;
    PossessionBaseUi* panel = CreateView<PossessionBaseUi>(BundlePath, TemplatePath);
    if (!panel) return nullptr;
    // Has to precede the setters and the card, which reach the prefab through m_NodeGroup.
    panel->m_NodeGroup = PossessionBaseUi_NodeGroup(panel->GetObject());
    // The card is optional: if it cannot be created, the panel is still filled and returned.
    if (Thum205x500* card = Thum205x500::Create(record)) FitCard(card->GetObject(), panel->m_NodeGroup.ThumPosition.Get());
    // When filling fails the panel is given up, so the pointer must not be used after a false
    // result.
    const bool filled = detail_nodes::FillOrDrop(*panel, what, [&] {
        // The choice is made at compile time. With an ordinary if, each instantiation would also
        // have to compile the calls to the other two setters, whose parameter types do not match
        // the record.
        if constexpr (std::is_same_v<Record, SaveCharacter>) panel->SetCharacter(*record);
        else if constexpr (std::is_same_v<Record, SaveElementStone>) panel->SetElementStone(*record);
        else panel->SetEquipemt(*record);
    });
    return filled ? panel : nullptr;
}

// The overloads differ only in their label and in the record type, from which Make derives both
// the card and the setter.
PossessionBaseUi* PossessionBaseUi::Create(const std::shared_ptr<SaveCharacter>& character) {
    return Make(character, "possession base panel of a character");
}

PossessionBaseUi* PossessionBaseUi::Create(const std::shared_ptr<SaveElementStone>& stone) {
    return Make(stone, "possession base panel of an element stone");
}

PossessionBaseUi* PossessionBaseUi::Create(const std::shared_ptr<SaveEquipment>& equipment) {
    return Make(equipment, "possession base panel of an equipment");
}

void PossessionBaseUi::ShowOnlyBase(const engine::Ref<engine::Object>& shown) {
    // Sections are compared by object identity, so the argument has to be one of these three
    // members; a different object would hide them all.
    for (const auto* base : {&m_NodeGroup.BaseCharacter, &m_NodeGroup.BaseElementStone, &m_NodeGroup.BaseEquipment})
        SetActive(*base, base->Get() == shown.Get());
}

void PossessionBaseUi::SetCharacter(const SaveCharacter& character) {
    // Fetched before any node is written, as the rarity, attribute, type, range and name come from
    // the master row, while level and stats come from the player's record.
    const MasterChara& master = character.MasterChara();
    const auto& info = m_NodeGroup.CharacterInfo;
    ShowOnly(info.RarityFrames, master.rarity());
    ShowOnly(info.AttributeIcons, master.attribute());
    // awakening_cnt 1 is a character never awakened.
    const int32_t awakenings = character.awakening_cnt >= 2 && character.awakening_cnt <= 4 ? character.awakening_cnt - 1 : 0;
    // Counts of 2, 3 and 4 show the marks for 1, 2 and 3 awakenings; a value outside that range,
    // such as 0 or 5, is treated like 1 and shows none.
    detail_nodes::ShowAwakeningMarks(info.AwakeningIcons, awakenings);
    ShowOnly(info.AttackTypeIcons, master.attack_type());
    ShowOnly(info.AttackRangeIcons, master.attack_range());
    SetText(info.NameText, master.name());
    SetText(info.LevelText, std::to_string(character.lv));
    // Switched on explicitly, so the level is visible whatever state the template left the node
    // in.
    SetActive(info.LevelText, true);
    SetText(info.HpText, std::to_string(character.hp));
    SetText(info.AttackText, std::to_string(character.attack));
    SetText(info.DefenseText, std::to_string(character.defense));
    // Comes last, so the section is shown only once its texts and icons are set.
    ShowOnlyBase(m_NodeGroup.BaseCharacter);
}

void PossessionBaseUi::SetElementStone(const SaveElementStone& stone) {
    const auto master = stone.MasterElementStone();
    // A missing row becomes an exception here, before any node changes. Make turns it into a
    // nullptr result, but code calling this public setter directly has to expect the throw.
    if (!master) throw std::out_of_range("element stone " + std::to_string(stone.element_stone_id));
    const auto& info = m_NodeGroup.ElementStoneInfo;
    ShowOnly(info.RarityFrames, master->rarity());
    ShowOnly(info.AttributeIcons, master->attribute());
    // Clears the marks first, because a count outside 0 to 3 enters neither branch below and would
    // otherwise keep whatever marks were showing.
    detail_nodes::ShowAwakeningMarks(info.AwakeningIcons, 0);
    const int32_t awakenings = stone.GetAwakeningCount();
    if (awakenings >= 0 && awakenings <= 2) {
        SetText(info.SkillName1, WithBreaks(master->MainSkillPassive().description()));
        detail_nodes::ShowAwakeningMarks(info.AwakeningIcons, awakenings);
    } else if (awakenings == 3) {
        SetText(info.SkillName1, WithBreaks(master->ChangeMainSkillPassive().description()));
        detail_nodes::ShowAwakeningMarks(info.AwakeningIcons, 3);
    }
    SetText(info.NameText, master->name());
    SetText(info.LevelText, std::to_string(stone.skill_level));
    SetActive(info.LevelText, true);
    // Fills one of the two extra skill places. It needs both a nonzero id and a master row: id 0
    // means no skill, and an id whose row is missing hides the icon and text too instead of
    // failing the whole panel.
    const auto sub = [](int32_t id, const std::shared_ptr<const MasterElementSkillPassive>& skill,
                        const engine::Ref<engine::Object>& icon, const engine::Ref<engine::Object>& text) {
        if (id != 0 && skill) {
            SetText(text, skill->name());
        } else {
            SetActive(icon, false);
            SetActive(text, false);
        }
    };
    sub(stone.skill_passive2, stone.Pssive2(), info.SkillIcon2, info.SkillName2);
    sub(stone.skill_passive3, stone.Pssive3(), info.SkillIcon3, info.SkillName3);
    SetText(info.FormationInfo, master->ElementSkillActive().name());
    ShowOnlyBase(m_NodeGroup.BaseElementStone);
}

void PossessionBaseUi::SetEquipemt(const SaveEquipment& equipment) {
    const MasterEquipment& master = equipment.MasterEquipment();
    const auto& info = m_NodeGroup.EquipmentInfo;
    ShowOnly(info.RarityFrames, master.rarity());
    ShowOnly(info.AttackTypeIcons, master.attack_type());
    SetText(info.NameText, equipment.GetNameWithPrefix());
    SetText(info.LevelText, std::to_string(equipment.level));
    SetActive(info.LevelText, true);
    SetText(info.HpText, std::to_string(equipment.hp));
    SetText(info.AttackText, std::to_string(equipment.attack));
    SetText(info.DefenseText, std::to_string(equipment.defense));
    // With a maximum of 0 the text is "-", even if the record carries a level; with a maximum of 5
    // and a skill level of 3 it is "3".
    SetText(info.SkillLevelText, master.skill_passive_max_level() < 1 ? std::string("-") : std::to_string(equipment.skill_level));
    // A piece may have no passive. The empty string then overwrites the template's sample text
    // instead of leaving it on screen.
    const MasterEquipmentSkillPassive* skill = equipment.MasterBuff();
    SetText(info.SkillDescriptionText, skill ? skill->description() : std::string());
    ShowOnlyBase(m_NodeGroup.BaseEquipment);
}
