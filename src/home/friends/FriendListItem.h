#pragma once
// The row that shows another player in every friend screen: rank, name and follow status, and by
// the display mode the leader of one of their parties with its status, that leader's two active
// skills as scrolling texts, or the party's three pieces of equipment.

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/ViewBase.h"
#include "state/possession/SaveFriendDetail.h"
#include "ui/extensions/Attribute.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
class ButtonExtra;
class Thum205x115;

enum class FriendListItemDisplay : int32_t { Character = 0, ActiveSkill = 1, Equipment = 2 };

struct FriendListItem_NodeGroup {
    /// The leader's picture, stone, rank, name and attribute icons; shared by two of the displays.
    struct LeaderNodes {
        engine::Ref<engine::Object> Root;
        engine::Ref<engine::Image> CharacterImage;      ///< "<root>/Ref_LeaderCharacrerThum/Ref_Character"
        engine::Ref<ButtonExtra> CharacterLongTouchArea; ///< "<root>/Ref_LeaderCharacterLongTouchArea"
        engine::Ref<engine::Image> ElementImage;        ///< "<root>/Ref_ElementThum/Ref_Element"
        engine::Ref<ButtonExtra> ElementLongTouchArea;   ///< "<root>/Ref_ElementLongTouchArea"
        engine::Ref<engine::Text> RankText;             ///< "<root>/Ref_Player_Rank/Ref_Rank"
        engine::Ref<engine::Text> NameText;             ///< "<root>/Ref_Player_Name"
        /// "<root>/Ref_Attribute/Ref_icon_attribute_fire" ... "_wind".
        std::map<::Attribute, engine::Ref<engine::Object>> Attributes;
        engine::Ref<engine::Object> NotSetImage;        ///< "<root>/Ref_Image"
    };
    struct CharacterNodes : LeaderNodes {
        engine::Ref<engine::Text> LevelText;
        engine::Ref<engine::Text> HpText;
        engine::Ref<engine::Text> AttackText;
        engine::Ref<engine::Text> DeffenceText;
    };
    struct ActiveSkillNodes : LeaderNodes {
        engine::Ref<engine::ScrollRect> Scroll1;        ///< "Ref_ActiveSkillView/Ref_ActiveSkill1"
        engine::Ref<engine::ScrollRect> Scroll2;
        engine::Ref<engine::Text> Description1;         ///< "<scroll>/Ref_Viewport/Ref_Content"
        engine::Ref<engine::Text> Description2;
    };
    struct EquipmentNodes {
        engine::Ref<engine::Object> Root;               ///< "Ref_EquipmentView"
        engine::Ref<engine::Text> RankText;
        engine::Ref<engine::Text> NameText;
        std::array<engine::Ref<engine::Text>, 3> SkillTexts;  ///< "Ref_PassiveSkill_text_1" ...
        std::array<engine::Ref<engine::Text>, 3> LevelTexts;  ///< "Ref_Equipment_Level_1" ...
        std::array<engine::Ref<engine::Object>, 3> Thums;     ///< "Ref_Thum_1" ..., grid positions
    };

    FriendListItem_NodeGroup() = default;
    explicit FriendListItem_NodeGroup(const engine::Object& root);

    /// "Ref_Base/Ref_FriendBase_Fire" ... "_Wind".
    std::map<::Attribute, engine::Ref<engine::Object>> Bases;
    CharacterNodes CharacterDisplay;
    ActiveSkillNodes ActiveSkillDisplay;
    EquipmentNodes EquipmentDisplay;
    std::map<FriendListItemDisplay, engine::Ref<engine::Object>> DisplayRoots;
    /// "Ref_Follow_Icon/Ref_Follow", "Ref_Follower", "Ref_Each_Follow"; no icon for no relation.
    std::map<::FriendStatus, engine::Ref<engine::Object>> FriendStatusIcons;
    /// The row's own button, on its root.
    engine::Ref<engine::Button> Button;
};

/// Main thread only. The row refers to the player's record: a changed follow status shows at the next fill.
class FriendListItem final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiParts/Pack_FriendListItem";
    static constexpr const char* TemplatePath = "FriendListItem.prefab";
    /// Animation seconds a marquee holds at the start and at the end, and its speed in units a second.
    static constexpr float MarqueeStartWait = 1.0f;
    static constexpr float MarqueeEndWait = 3.0f;
    static constexpr float MarqueeSpeed = 45.0f;

    using ClickAction = std::function<void(FriendListItem&)>;

    /// Under parent; nullptr (logged) when the template cannot be loaded.
    static FriendListItem* Create(std::shared_ptr<SaveFriendDetail> friendDetail, ::PartyAttribute partyAttribute,
                                  FriendListItemDisplay display, engine::Object* parent);

    /// Fills the whole row; every later change goes through here.
    void SetFriendDetail(std::shared_ptr<SaveFriendDetail> friendDetail, ::PartyAttribute partyAttribute);
    void SwitchDisplay(FriendListItemDisplay display);
    void ResetFriendDetail();
    void AddClickAction(ClickAction action);
    void OnClick();
    /// The detail popup of the party's leader, without the attention mark.
    void OnCharacterLongTouch();
    /// The detail popup of the party's stone; nothing without one.
    void OnElementLongTouch();
    /// Both marquees started again from the start.
    void ResetMarquee();

    const std::shared_ptr<SaveFriendDetail>& FriendDetail() const { return m_FriendDetail; }
    ::PartyAttribute PartyAttribute() const { return m_PartyAttribute; }
    FriendListItemDisplay Display() const { return m_Display; }
    const FriendListItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// nullptr for a slot never filled.
    Thum205x115* EquipmentThum(int32_t index) const;

    std::optional<InputListenerClass> InputListenerType() const override;

private:
    engine::Routine MarqueeRoutine(engine::Ref<engine::ScrollRect> scroll);
    void FillLeader(const FriendListItem_NodeGroup::LeaderNodes& nodes, const SaveCharacter* leader,
                    const SaveElementStone* stone) const;
    void FillEquipmentThum(std::size_t index, const std::shared_ptr<SaveEquipment>& equipment);

    FriendListItem_NodeGroup m_NodeGroup;
    std::shared_ptr<SaveFriendDetail> m_FriendDetail;
    FriendListItemDisplay m_Display = FriendListItemDisplay::Character;
    ::PartyAttribute m_PartyAttribute = ::PartyAttribute::Invalid;
    Enumerator m_MarqueeEnumerator1;
    Enumerator m_MarqueeEnumerator2;
    std::array<engine::Ref<Thum205x115>, 3> m_EquipmentThums;
    std::vector<ClickAction> m_ClickEvent;
};
