#pragma once
// The panel beside the possession scene's character, element stone and equipment grids: the tall card
// of the chosen record with its rarity, attribute, awakening and type icons and its stats.

#include "content/AttackRange.h"
#include "content/AttackType.h"
#include "content/Rarity.h"
#include "engine/Ref.h"
#include "roster/detail/DetailNodes.h"
#include "shell/ViewBase.h"
#include "ui/extensions/Attribute.h"

#include <memory>

namespace engine {
class Object;
}
class SaveCharacter;
class SaveElementStone;
class SaveEquipment;

struct PossessionBaseUi_NodeGroup {
    struct Character {
        detail_nodes::IconSet<Rarity> RarityFrames;            ///< "Ref_Rarity/Ref_R" … "Ref_LE"
        detail_nodes::IconSet<Attribute> AttributeIcons;       ///< "Ref_Attribute/Ref_Fire" …
        detail_nodes::IconSet<int32_t> AwakeningIcons;         ///< "Ref_Awakening/Ref_Awakening_01" …
        detail_nodes::IconSet<AttackType> AttackTypeIcons;     ///< "Ref_AttackType/Ref_Attack" …
        detail_nodes::IconSet<AttackRange> AttackRangeIcons;   ///< "Ref_AttackRange/Ref_Short" …
        engine::Ref<engine::Object> NameText, LevelText, HpText, AttackText, DefenseText;
    };
    struct ElementStone {
        detail_nodes::IconSet<Rarity> RarityFrames;
        detail_nodes::IconSet<Attribute> AttributeIcons;
        detail_nodes::IconSet<int32_t> AwakeningIcons;
        engine::Ref<engine::Object> NameText, LevelText;
        engine::Ref<engine::Object> SkillName1;                ///< the main skill's description
        engine::Ref<engine::Object> SkillIcon2, SkillName2, SkillIcon3, SkillName3;
        engine::Ref<engine::Object> FormationInfo;             ///< the element skill's name
    };
    struct Equipment {
        detail_nodes::IconSet<Rarity> RarityFrames;
        detail_nodes::IconSet<AttackType> AttackTypeIcons;
        engine::Ref<engine::Object> NameText, LevelText, HpText, AttackText, DefenseText;
        engine::Ref<engine::Object> SkillLevelText, SkillDescriptionText;
    };

    PossessionBaseUi_NodeGroup() = default;
    explicit PossessionBaseUi_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ThumPosition;      ///< "Ref_ThumPosition", the card's parent
    engine::Ref<engine::Object> BaseCharacter;     ///< "Ref_BaseInfo/Ref_BaseCharacter"
    engine::Ref<engine::Object> BaseElementStone;  ///< "Ref_BaseInfo/Ref_BaseElementStone"
    engine::Ref<engine::Object> BaseEquipment;     ///< "Ref_BaseInfo/Ref_BaseEquipment"
    Character CharacterInfo;                       ///< below BaseCharacter
    ElementStone ElementStoneInfo;                 ///< below BaseElementStone
    Equipment EquipmentInfo;                       ///< below BaseEquipment
};

/// Main thread only.
class PossessionBaseUi final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_Possession";
    static constexpr const char* TemplatePath = "PossessionBaseUI.prefab";

    // Each a filled panel at the scene root for the caller to place; nullptr (logged) when the template
    // cannot be loaded or the master data lacks a row the panel shows.
    static PossessionBaseUi* Create(const std::shared_ptr<SaveCharacter>& character);
    static PossessionBaseUi* Create(const std::shared_ptr<SaveElementStone>& stone);
    static PossessionBaseUi* Create(const std::shared_ptr<SaveEquipment>& equipment);

    void SetCharacter(const SaveCharacter& character);
    /// The main skill follows the awakenings (grade − 1): 0 to 2 the main passive, 3 the one replacing
    /// it; any other count keeps the template's text and shows no awakening icon.
    void SetElementStone(const SaveElementStone& stone);
    /// "-" as skill level for a piece whose master has no passive levels.
    void SetEquipemt(const SaveEquipment& equipment);

    const PossessionBaseUi_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    template <typename Record>
    static PossessionBaseUi* Make(const std::shared_ptr<Record>& record, const char* what);
    void ShowOnlyBase(const engine::Ref<engine::Object>& shown);

    PossessionBaseUi_NodeGroup m_NodeGroup;
};
