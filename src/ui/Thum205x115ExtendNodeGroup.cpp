/*
 * Resolves the nodes of an extended thumbnail from its root object into typed fields, so that
 * later code can pick nodes by enum key instead of by path. Constant tables pair enum values with
 * paths; NodesOf turns such a table into an ordered map, while AwakeningIcons builds numbered
 * paths itself. The constructor runs these lookups together with the single ones.
 */
#include "ui/Thum205x115ExtendNodeGroup.h"

#include "engine/Object.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The view does not own its text, so a path must outlive its table; the string literals used below
// do.
template <typename Key>
using Named = std::pair<Key, std::string_view>;

// The element type is spelled out because std::array deduces its type and length from the entries,
// which bare braced pairs would not allow. A new entry needs no size change.
constexpr std::array AttackTypeIcons{Named<AttackType>{AttackType::Attack, "Ref_AttackType/Ref_Attack"},
                                     Named<AttackType>{AttackType::Defense, "Ref_AttackType/Ref_Defense"},
                                     Named<AttackType>{AttackType::Magic, "Ref_AttackType/Ref_Magic"},
                                     Named<AttackType>{AttackType::Balance, "Ref_AttackType/Ref_Balance"}};
constexpr std::array AttackRangeIcons{Named<AttackRange>{AttackRange::Short, "Ref_AttackRange/Ref_Short"},
                                      Named<AttackRange>{AttackRange::Mid, "Ref_AttackRange/Ref_Mid"},
                                      Named<AttackRange>{AttackRange::Long, "Ref_AttackRange/Ref_Long"},
                                      Named<AttackRange>{AttackRange::All, "Ref_AttackRange/Ref_All"}};
constexpr std::array CategoryIcons{Named<EquipmentCategory>{EquipmentCategory::Weapon, "Ref_Category/Ref_Weapon"},
                                   Named<EquipmentCategory>{EquipmentCategory::Body, "Ref_Category/Ref_Body"},
                                   Named<EquipmentCategory>{EquipmentCategory::Head, "Ref_Category/Ref_Head"},
                                   Named<EquipmentCategory>{EquipmentCategory::Foot, "Ref_Category/Ref_Foot"},
                                   Named<EquipmentCategory>{EquipmentCategory::Arm, "Ref_Category/Ref_Arm"},
                                   Named<EquipmentCategory>{EquipmentCategory::Finger, "Ref_Category/Ref_Finger"},
                                   Named<EquipmentCategory>{EquipmentCategory::Wrist, "Ref_Category/Ref_Wrist"},
                                   Named<EquipmentCategory>{EquipmentCategory::Neck, "Ref_Category/Ref_Neck"},
                                   Named<EquipmentCategory>{EquipmentCategory::Ear, "Ref_Category/Ref_Ear"},
                                   Named<EquipmentCategory>{EquipmentCategory::Other, "Ref_Category/Ref_Other"}};
using Form = Thum205x115ExtendForm;
constexpr std::array FormNodes{Named<Form>{Form::AttackType, "Ref_AttackType"},
                               Named<Form>{Form::AttackRange, "Ref_AttackRange"},
                               Named<Form>{Form::Lv, "Ref_Lv"},
                               Named<Form>{Form::Hp, "Ref_Hp"},
                               Named<Form>{Form::Attack, "Ref_Attack"},
                               Named<Form>{Form::Defense, "Ref_Defense"},
                               Named<Form>{Form::FormationLv, "Ref_FormationLv"},
                               Named<Form>{Form::PassiveSkillLv, "Ref_PassiveSkillLv"},
                               Named<Form>{Form::PassiveSkillName, "Ref_PassiveSkillName"},
                               Named<Form>{Form::RequiredCount, "Ref_RequiredCount"},
                               Named<Form>{Form::Category, "Ref_Category"},
                               Named<Form>{Form::PossessionCount, "Ref_PossessionCount"},
                               Named<Form>{Form::SalesValue, "Ref_SalesValue"}};

template <typename Key, std::size_t N>
ThumExtendNodes<Key> NodesOf(const engine::Object& root, const std::array<Named<Key>, N>& names) {
    ThumExtendNodes<Key> nodes;
    // The key is inserted even when nothing is found, so a reader must test the Ref and not just
    // the key's presence. Iterating the map follows the order of the table.
    for (const auto& [key, path] : names) nodes[key] = root.Find(path);
    return nodes;
}

// With block Ref_Character, step 2 gives Ref_Character/Ref_AwakeningIcon2. The view is copied into
// a std::string first because the concatenation needs one.
ThumExtendNodes<int32_t> AwakeningIcons(const engine::Object& root, std::string_view block) {
    ThumExtendNodes<int32_t> icons;
    for (int32_t step = 1; step <= 3; ++step)
        icons[step] = root.Find(std::string(block) + "/Ref_AwakeningIcon" + std::to_string(step));
    return icons;
}

}  // namespace

// The inner braces fill nested structs by position, so the lookups must follow the field order in
// the header: swapping the two RequiredCount lookups would still compile but exchange the
// possession and required texts. No lookup uses another member, so the order of initialisation
// does not matter.
Thum205x115ExtendNodeGroup::Thum205x115ExtendNodeGroup(const engine::Object& root)
    : ThumPosition(root.Find("Ref_Thum205x115Position")),
      Character{AwakeningIcons(root, "Ref_Character")},
      ElementStone{AwakeningIcons(root, "Ref_ElementStone")},
      AttackType{NodesOf(root, AttackTypeIcons)},
      AttackRange{NodesOf(root, AttackRangeIcons)},
      Lv{root.Find("Ref_Lv/Ref_LvText")},
      Hp{root.Find("Ref_Hp/Ref_HpText")},
      Attack{root.Find("Ref_Attack/Ref_AttackText")},
      Defense{root.Find("Ref_Defense/Ref_DefenseText")},
      FormationLv{root.Find("Ref_FormationLv/Ref_FormationLvText")},
      PassiveSkillLv{root.Find("Ref_PassiveSkillLv/Ref_PassiveSkillLvText")},
      PassiveSkillName{root.Find("Ref_PassiveSkillName/Ref_PassiveSkillNameText")},
      RequiredCount{root.Find("Ref_RequiredCount/Ref_PossessionCountText"),
                    root.Find("Ref_RequiredCount/Ref_RequiredCountText")},
      CombinePercent{root.Find("Ref_CombinePercent"), root.Find("Ref_CombinePercent/Ref_PercentText")},
      CharacterName{root.Find("Ref_CharacterName"), root.Find("Ref_CharacterName/Ref_CharacterNameText")},
      Category{root.Find("Ref_Category"), NodesOf(root, CategoryIcons)},
      PossessionCount{root.Find("Ref_PossessionCount"), root.Find("Ref_PossessionCount/Ref_PossessionCountText")},
      SalesValue{root.Find("Ref_SalesValue"), root.Find("Ref_SalesValue/Ref_SalesValueText")},
      TypeNodeDictionary{{ThumExtendRecordType::SaveCharacter, root.Find("Ref_Character")},
                         {ThumExtendRecordType::SaveElementStone, root.Find("Ref_ElementStone")}},
      FormNodeDictionary(NodesOf(root, FormNodes)),
      ButtonArea(root.Find("Ref_ButtonArea")) {}
