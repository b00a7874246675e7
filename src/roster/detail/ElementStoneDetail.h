#pragma once
// The popup of one element stone: name, large card, attribute, formation icon and level, awakening
// marks, the effect of its formation, its bless, up to two sub effects and its description, for an
// owned stone or for what any stone of a kind has at level 1. Its magnifier opens the picture viewer.

#include "engine/Ref.h"
#include "roster/detail/DetailNodes.h"
#include "shell/PopupBase.h"
#include "ui/extensions/Attribute.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class Button;
class Object;
}  // namespace engine
class MasterElementStone;
class SaveElementStone;

struct ElementStoneDetail_NodeGroup {
    ElementStoneDetail_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit ElementStoneDetail_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;          ///< "Ref_Close_Button"
    engine::Ref<engine::Object> NameText;             ///< "Ref_Name_Text"
    engine::Ref<engine::Object> Thum320x500Position;  ///< "Ref_Thum320x500_Position"
    engine::Ref<engine::Object> FormationIcon;        ///< "Ref_Formation/Ref_Formation_Icon"
    engine::Ref<engine::Object> FormationLevelText;   ///< "Ref_Formation/Ref_Formation_Level_Text"
    engine::Ref<engine::Object> FormationEffectText;  ///< "Ref_Formation/Ref_Formation_Effect_Text"
    engine::Ref<engine::Object> BlessText;            ///< "Ref_Bless/Ref_Bless_Text"
    engine::Ref<engine::Object> SubEffect1Text;       ///< "Ref_SubEffect/Ref_SubEffect_01_Text"
    engine::Ref<engine::Object> SubEffect2Text;       ///< "Ref_SubEffect/Ref_SubEffect_02_Text"
    engine::Ref<engine::Button> ImageButton;          ///< "Ref_Loupe_Button"
    /// "Ref_Attribute/Ref_Fire", "Ref_Water", "Ref_Earth", "Ref_Wind".
    detail_nodes::IconSet<Attribute> AttributeIcons;
    /// "Ref_Awakening/Ref_Awakening_01" to "_03": the lit marks.
    detail_nodes::IconSet<int32_t> AwakeningIcons;
    engine::Ref<engine::Object> ProfileRoot;  ///< "Ref_Profile"
    engine::Ref<engine::Object> ProfileText;  ///< "Ref_Profile/Ref_Profile_Text"
};

/// Main thread only.
class ElementStoneDetail final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ElementStoneDetail";
    static constexpr const char* TemplatePath = "ElementStoneDetail.prefab";

    // Each builds the popup under the popup root, not shown yet; nullptr (logged) when the template
    // cannot be loaded or the master data lacks the stone or a row the popup shows.
    static ElementStoneDetail* Create(std::shared_ptr<const MasterElementStone> masterElementStone);
    static ElementStoneDetail* Create(const SaveElementStone& saveElementStone);

    /// The picture viewer on the stone's picture.
    void OnThumButtonClick();

    ElementStoneDetail_NodeGroup NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void ShowMaster();
    void ShowOwned(const SaveElementStone& saveElementStone);

    ElementStoneDetail_NodeGroup m_NodeGroup;
    std::shared_ptr<const MasterElementStone> m_MasterElementStone;
};
