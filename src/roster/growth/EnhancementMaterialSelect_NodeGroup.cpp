/*
 * Resolves the node paths of the material selection scene and its grid page into references, once,
 * at construction. The scene group starts at one base node and works down through header, footer
 * and the three base panels, each looked up relative to its parent. Value rows and level rows
 * repeat across the panels, so they have constructors of their own that take the row's root. A
 * missing parent is passed on as null, which leaves the references below it empty without stopping
 * the rest.
 */
#include "roster/growth/EnhancementMaterialSelect_NodeGroup.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "shell/ViewNodeLookup.h"

#include <string>

namespace {

constexpr const char* BackBase = "Ref_EnhancementMaterialSelectBackBase";

// Accepts a null root, so lookups can be chained without a check at each step: if a panel is
// missing, every node sought under it is null too.
engine::Object* Under(const engine::Object* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

// Looks up each icon as group, slash, name and keeps the order of the names. With group "Ref_Type"
// and TypeNames, index 2 gets "Ref_Type/Ref_Magic". N is deduced from the name array, so a name
// list whose length differs from the target field's does not compile.
template <std::size_t N>
IconNodes<N> Icons(const engine::Object* root, const char* group, const std::array<const char*, N>& names) {
    IconNodes<N> icons;
    for (std::size_t at = 0; at < N; ++at) icons[at] = Under(root, std::string(group) + "/" + names[at]);
    return icons;
}

// The order in these arrays carries meaning: a value's icon sits at the value minus one. Rarity 3,
// for instance, is index 2, "Ref_UR". Reordering the names would show the wrong icon with no
// error.
constexpr std::array<const char*, 4> FrameNames{"Ref_R", "Ref_SR", "Ref_UR", "Ref_LE"};
constexpr std::array<const char*, 4> ElementNames{"Ref_Fire", "Ref_Water", "Ref_Earth", "Ref_Wind"};
constexpr std::array<const char*, 3> AwakeningNames{"Ref_on_1", "Ref_on_2", "Ref_on_3"};
constexpr std::array<const char*, 4> TypeNames{"Ref_Attack", "Ref_Defense", "Ref_Magic", "Ref_Balance"};
constexpr std::array<const char*, 4> RangeNames{"Ref_Near", "Ref_Middle", "Ref_Far", "Ref_All"};

// The button counterpart of Under: a null root gives an empty reference, where dereferencing it
// for the lookup would be undefined.
engine::Ref<engine::Button> ButtonAt(const engine::Object* root, const char* path) {
    return root ? FindNodeComponent<engine::Button>(*root, path) : nullptr;
}

}  // namespace

// The root may be null; then every reference in the row is empty. The nested nodes are searched by
// their full path from the row's root, not from Rise or Change.
StateNodeGroup::StateNodeGroup(engine::Object* root)
    : Root(root),
      NowValue(Under(root, "Ref_NowValue")),
      Rise(Under(root, "Ref_Rise")),
      RiseValue(Under(root, "Ref_Rise/Ref_RiseValue")),
      RiseIcon(Under(root, "Ref_Rise/Ref_RiseIcon")),
      Change(Under(root, "Ref_Change")),
      ChangeValue(Under(root, "Ref_Change/Ref_ChangeValue")) {}

LevelNodeGroup::LevelNodeGroup(engine::Object* root)
    : Name(Under(root, "Ref_Name")),
      LevelNextExpValue(Under(root, "Ref_LevelNextExpValue")),
      LevelMaxIcon(Under(root, "Ref_LevelMaxIcon")),
      State(Under(root, "Ref_State")),
      ChangeLevelNextExpValue(Under(root, "Ref_State/Ref_Change/Ref_ChangeLevelNextExpValue")),
      ChangeMaxIcon(Under(root, "Ref_State/Ref_Change/Ref_ChangeMaxIcon")) {}

EnhancementMaterialSelect_NodeGroup::EnhancementMaterialSelect_NodeGroup(const engine::Object& root) {
    const engine::Object* base = root.Find(BackBase);
    // Without the base node no path below can match, so the whole group stays at its empty
    // defaults and users have to test the references.
    if (!base) return;
    PagePosition = Under(base, "Ref_PagePosition");
    BaseThumPosition = Under(base, "Ref_BaseThumPosition");
    BlackBoard = Under(base, "Ref_BlackBoard");

    // The header node is kept only as a local starting point for its buttons; the group stores no
    // reference to it. The footer is handled the same way.
    const engine::Object* header = Under(base, "Ref_Header");
    Header.BackButton = ButtonAt(header, "Ref_button_back");
    Header.SortButton = ButtonAt(header, "Ref_button_header_sort");
    Header.SortButtonNow = ButtonAt(header, "Ref_button_header_sort_now");
    Header.DispSwitchButton = ButtonAt(header, "Ref_DisplaySwitchingButton");
    Header.RecommendSettingButton = ButtonAt(header, "Ref_RecommendSettingButton");

    const engine::Object* footer = Under(base, "Ref_Footer");
    Footer.SelectCount = Under(footer, "Ref_SelectCount");
    Footer.UpCharacter = Under(footer, "Ref_UpCharacter");
    // The gain texts are children of their per-kind block, so hiding UpCharacter, UpElementStone
    // or UpEquipment hides its values as well.
    Footer.UpCharacterExp = Under(footer, "Ref_UpCharacter/Ref_UpCharacterExp");
    Footer.UpElementStone = Under(footer, "Ref_UpElementStone");
    Footer.UpElementStoneRate = Under(footer, "Ref_UpElementStone/Ref_UpElementStoneRate");
    Footer.UpEquipment = Under(footer, "Ref_UpEquipment");
    Footer.UpEquipmentExp = Under(footer, "Ref_UpEquipment/Ref_UpEquipmentExp");
    Footer.UpEquipmentRate = Under(footer, "Ref_UpEquipment/Ref_UpEquipmentRate");
    Footer.RecommendSelectButton = ButtonAt(footer, "Ref_RecommendSelectButton");
    Footer.DecisionButton = ButtonAt(footer, "Ref_DecisionButton");
    Footer.ClearButton = ButtonAt(footer, "Ref_ClearButton");
    Footer.ShortageGlint = Under(footer, "Ref_ShortageGlint");
    Footer.EnhancementMax = Under(footer, "Ref_EnhancementMax");
    Footer.CostGlint = Under(footer, "Ref_CostGlint");
    Footer.PossessGlint = Under(footer, "Ref_PossessGlint");

    // These three constants already contain the "Ref_BaseInfo/" step, so they are resolved from
    // the base node. The pointers are stored in BaseInfo and also serve as roots for the panel
    // lookups that follow.
    engine::Object* character = Under(base, BASE_CHARACTER_TOP_NODE_NAME);
    engine::Object* stone = Under(base, BASE_ELEMENT_STONE_TOP_NODE_NAME);
    engine::Object* equipment = Under(base, BASE_EQUIPMENT_TOP_NODE_NAME);
    BaseInfo.BaseCharacter = character;
    BaseInfo.BaseElementStone = stone;
    BaseInfo.BaseEquipment = equipment;

    // The panels use the same group and icon names, so only the root passed in tells a character's
    // frame from a stone's or an equipment's. Passing the wrong root would still find nodes, but
    // in another panel.
    CharacterInfo.FrameAttribute = Icons(character, "Ref_FrameAttribute", FrameNames);
    CharacterInfo.FourElements = Icons(character, "Ref_FourElements", ElementNames);
    CharacterInfo.Awakening = Icons(character, "Ref_Awakening", AwakeningNames);
    CharacterInfo.Type = Icons(character, "Ref_Type", TypeNames);
    CharacterInfo.Range = Icons(character, "Ref_Range", RangeNames);
    // The row constructors are explicit, so the looked-up pointer has to be wrapped by name before
    // it can be assigned.
    CharacterInfo.Level = LevelNodeGroup(Under(character, "Ref_Level"));
    CharacterInfo.Hp = StateNodeGroup(Under(character, "Ref_Hp"));
    CharacterInfo.Attack = StateNodeGroup(Under(character, "Ref_Attack"));
    CharacterInfo.Defense = StateNodeGroup(Under(character, "Ref_Defense"));

    ElementStoneInfo.FrameAttribute = Icons(stone, "Ref_FrameAttribute", FrameNames);
    ElementStoneInfo.FourElements = Icons(stone, "Ref_FourElements", ElementNames);
    ElementStoneInfo.Awakening = Icons(stone, "Ref_Awakening", AwakeningNames);
    ElementStoneInfo.Level = LevelNodeGroup(Under(stone, "Ref_Level"));
    ElementStoneInfo.SkillName1 = Under(stone, "Ref_SkillName1");
    ElementStoneInfo.SkillIcon2 = Under(stone, "Ref_SkillIcon2");
    ElementStoneInfo.SkillName2 = Under(stone, "Ref_SkillName2");
    ElementStoneInfo.SkillIcon3 = Under(stone, "Ref_SkillIcon3");
    ElementStoneInfo.SkillName3 = Under(stone, "Ref_SkillName3");
    ElementStoneInfo.FormationInfo = Under(stone, "Ref_FormationInfo");

    EquipmentInfo.FrameAttribute = Icons(equipment, "Ref_FrameAttribute", FrameNames);
    EquipmentInfo.Type = Icons(equipment, "Ref_Type", TypeNames);
    EquipmentInfo.Level = LevelNodeGroup(Under(equipment, "Ref_Level"));
    EquipmentInfo.Hp = StateNodeGroup(Under(equipment, "Ref_Hp"));
    EquipmentInfo.Attack = StateNodeGroup(Under(equipment, "Ref_Attack"));
    EquipmentInfo.Defense = StateNodeGroup(Under(equipment, "Ref_Defense"));
    // The skill level is laid out as an ordinary value row, but its maximum marks are not part of
    // that row: they are found directly under the equipment panel.
    EquipmentInfo.Skill = StateNodeGroup(Under(equipment, "Ref_Skill"));
    EquipmentInfo.SkillDescription = Under(equipment, "Ref_SkillDescription");
    EquipmentInfo.SkillLevelMaxIcon = Under(equipment, "Ref_SkillLevelMaxIcon");
    EquipmentInfo.SkillChangeMaxIcon = Under(equipment, "Ref_SkillChangeMaxIcon");
}

// Paths start at the page's own root, with no base node in between as in the scene group. The
// viewport and its content are looked up separately from that root, so each path must spell out
// the full chain, including the space in "Ref_Scroll View".
EnhancementMaterialSelectPage_NodeGroup::EnhancementMaterialSelectPage_NodeGroup(const engine::Object& root)
    : ScrollViewport(root.Find("Ref_Scroll View/Ref_Viewport")),
      ScrollContent(root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content")),
      EmptyText(root.Find("Ref_text_to_equipment_nodata")) {}
