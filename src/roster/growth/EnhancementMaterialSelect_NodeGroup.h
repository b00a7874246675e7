#pragma once
// The nodes of the material selection scene and of its grid page, found once by their "Ref_" paths.

#include "engine/Ref.h"

#include <array>

namespace engine {
class Button;
class Object;
}  // namespace engine

/// A value row: the value now, the rise the last enhancement brought, the value the chosen materials
/// would give.
struct StateNodeGroup {
    StateNodeGroup() = default;
    explicit StateNodeGroup(engine::Object* root);

    engine::Ref<engine::Object> Root;
    engine::Ref<engine::Object> NowValue;     ///< "Ref_NowValue"
    engine::Ref<engine::Object> Rise;         ///< "Ref_Rise"
    engine::Ref<engine::Object> RiseValue;    ///< "Ref_Rise/Ref_RiseValue"
    engine::Ref<engine::Object> RiseIcon;     ///< "Ref_Rise/Ref_RiseIcon"
    engine::Ref<engine::Object> Change;       ///< "Ref_Change"
    engine::Ref<engine::Object> ChangeValue;  ///< "Ref_Change/Ref_ChangeValue"
};

/// The level row of a base panel.
struct LevelNodeGroup {
    LevelNodeGroup() = default;
    explicit LevelNodeGroup(engine::Object* root);

    engine::Ref<engine::Object> Name;               ///< "Ref_Name"
    engine::Ref<engine::Object> LevelNextExpValue;  ///< "Ref_LevelNextExpValue"
    engine::Ref<engine::Object> LevelMaxIcon;       ///< "Ref_LevelMaxIcon"
    StateNodeGroup State;                           ///< "Ref_State"
    engine::Ref<engine::Object> ChangeLevelNextExpValue;  ///< "Ref_State/Ref_Change/Ref_ChangeLevelNextExpValue"
    engine::Ref<engine::Object> ChangeMaxIcon;            ///< "Ref_State/Ref_Change/Ref_ChangeMaxIcon"
};

/// Icons of which one is shown, in the order of their values' numbers from 1.
template <std::size_t N>
using IconNodes = std::array<engine::Ref<engine::Object>, N>;

struct EnhancementMaterialSelect_NodeGroup {
    static constexpr const char* BASE_CHARACTER_TOP_NODE_NAME = "Ref_BaseInfo/Ref_BaseCharacter";
    static constexpr const char* BASE_ELEMENT_STONE_TOP_NODE_NAME = "Ref_BaseInfo/Ref_BaseElementStone";
    static constexpr const char* BASE_EQUIPMENT_TOP_NODE_NAME = "Ref_BaseInfo/Ref_BaseEquipment";

    EnhancementMaterialSelect_NodeGroup() = default;
    explicit EnhancementMaterialSelect_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> PagePosition;      ///< the grid page's parent
    engine::Ref<engine::Object> BaseThumPosition;  ///< the base's large card's parent
    /// The full-screen cover, shown only while the enhancement sequence plays.
    engine::Ref<engine::Object> BlackBoard;

    struct HeaderNodes {
        engine::Ref<engine::Button> BackButton;
        engine::Ref<engine::Button> SortButton;
        engine::Ref<engine::Button> SortButtonNow;  ///< shown while a filter is active
        engine::Ref<engine::Button> DispSwitchButton;
        engine::Ref<engine::Button> RecommendSettingButton;
    } Header;

    struct FooterNodes {
        engine::Ref<engine::Object> SelectCount;  ///< "{0}/20"
        engine::Ref<engine::Object> UpCharacter;
        engine::Ref<engine::Object> UpCharacterExp;
        engine::Ref<engine::Object> UpElementStone;
        engine::Ref<engine::Object> UpElementStoneRate;
        engine::Ref<engine::Object> UpEquipment;
        engine::Ref<engine::Object> UpEquipmentExp;
        engine::Ref<engine::Object> UpEquipmentRate;
        engine::Ref<engine::Button> RecommendSelectButton;
        engine::Ref<engine::Button> DecisionButton;
        engine::Ref<engine::Button> ClearButton;
        engine::Ref<engine::Object> ShortageGlint;
        engine::Ref<engine::Object> EnhancementMax;
        engine::Ref<engine::Object> CostGlint;
        engine::Ref<engine::Object> PossessGlint;
    } Footer;

    struct BaseInfoNodes {
        engine::Ref<engine::Object> BaseCharacter;
        engine::Ref<engine::Object> BaseElementStone;
        engine::Ref<engine::Object> BaseEquipment;
    } BaseInfo;

    /// Rarity frames R, SR, UR, LE (rarity 1 to 4).
    using Frames = IconNodes<4>;
    /// Element icons Fire, Water, Earth, Wind (attribute 1 to 4).
    using Elements = IconNodes<4>;
    /// Awakening marks on_1 to on_3.
    using Awakenings = IconNodes<3>;
    /// Attack types Attack, Defense, Magic, Balance (1 to 4).
    using Types = IconNodes<4>;
    /// Ranges Near, Middle, Far, All (1 to 4).
    using Ranges = IconNodes<4>;

    struct CharacterInfoNodes {
        Frames FrameAttribute;
        Elements FourElements;
        Awakenings Awakening;
        Types Type;
        Ranges Range;
        LevelNodeGroup Level;
        StateNodeGroup Hp;
        StateNodeGroup Attack;
        StateNodeGroup Defense;
    } CharacterInfo;

    struct ElementStoneInfoNodes {
        Frames FrameAttribute;
        Elements FourElements;
        Awakenings Awakening;
        LevelNodeGroup Level;  ///< the formation level
        engine::Ref<engine::Object> SkillName1;
        engine::Ref<engine::Object> SkillIcon2;
        engine::Ref<engine::Object> SkillName2;
        engine::Ref<engine::Object> SkillIcon3;
        engine::Ref<engine::Object> SkillName3;
        engine::Ref<engine::Object> FormationInfo;
    } ElementStoneInfo;

    struct EquipmentInfoNodes {
        Frames FrameAttribute;
        Types Type;
        LevelNodeGroup Level;
        StateNodeGroup Hp;
        StateNodeGroup Attack;
        StateNodeGroup Defense;
        StateNodeGroup Skill;  ///< the passive skill level
        engine::Ref<engine::Object> SkillDescription;
        engine::Ref<engine::Object> SkillLevelMaxIcon;
        engine::Ref<engine::Object> SkillChangeMaxIcon;
    } EquipmentInfo;
};

struct EnhancementMaterialSelectPage_NodeGroup {
    EnhancementMaterialSelectPage_NodeGroup() = default;
    explicit EnhancementMaterialSelectPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ScrollViewport;  ///< "Ref_Scroll View/Ref_Viewport"
    engine::Ref<engine::Object> ScrollContent;   ///< the slots' parent, "Ref_Scroll View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> EmptyText;       ///< "Ref_text_to_equipment_nodata"
};
