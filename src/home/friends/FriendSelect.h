#pragma once
// The support friend selection before a quest: one page per party attribute, each showing every
// support candidate with the leader of their party of that attribute; a tap hands the candidate and
// the page's attribute back and closes the popup.

#include "engine/Ref.h"
#include "home/friends/FriendPage.h"
#include "shell/PopupBase.h"
#include "shell/SupportFriendChoice.h"

#include <map>

namespace engine {
class Button;
}

struct FriendSelectPage_NodeGroup {
    FriendSelectPage_NodeGroup() = default;
    explicit FriendSelectPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> EmptyText;   ///< "Ref_Scroll View/Ref_text_to_friend_nodata"
};

/// Main thread only. Places no row while its own appear or disappear sequence runs.
class FriendSelectPage final : public FriendPage {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FriendSelect";
    static constexpr const char* TemplatePath = "FriendSelectPage.prefab";
    using Choose = SupportFriendChoice::Choose;

    /// Under parent, the empty text hidden; nullptr (logged) when the template cannot be loaded.
    static FriendSelectPage* Create(::PartyAttribute partyAttribute, FriendListItemDisplay display,
                                    engine::Object* parent, Choose choose);
    /// The empty text exactly for an empty list; the rows in the page's mode.
    void Refresh();
    void SwitchDisplay(FriendListItemDisplay display);
    ::PartyAttribute PartyAttribute() const { return m_PartyAttribute; }
    const FriendSelectPage_NodeGroup& SelectNodeGroup() const { return m_SelectNodeGroup; }

protected:
    const SaveData::List<SaveFriendDetail>& FriendList() const override { return SaveData::HelperUserList(); }
    ::PartyAttribute AttributeOf(const SaveFriendDetail&) const override { return m_PartyAttribute; }
    /// The row's record (the candidate list's own entry) and the page's attribute go to the choice,
    /// then the popup of the scene closes.
    void OnItemClick(FriendListItem& item) override;

private:
    FriendSelectPage_NodeGroup m_SelectNodeGroup;
    ::PartyAttribute m_PartyAttribute = ::PartyAttribute::Invalid;
    Choose m_Choose;
};

struct FriendSelect_NodeGroup {
    FriendSelect_NodeGroup() = default;
    explicit FriendSelect_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;       ///< "Ref_button_common_close"
    engine::Ref<engine::Button> DispButton;        ///< "Ref_DispButton"
    engine::Ref<engine::Button> PrevPartyButton;   ///< "Ref_Type/Ref_Type_Button_L"
    engine::Ref<engine::Button> NextPartyButton;   ///< "Ref_Type/Ref_Type_Button_R"
    /// "Ref_Type/Ref_TypeAttribute/Ref_Type_<suffix>", Free1 to Wind.
    std::map<PartyAttribute, engine::Ref<engine::Button>> AttributeButtons;
    /// "Ref_Type/Ref_TypeAttribute/Ref_Type_<suffix>_Forcus".
    std::map<PartyAttribute, engine::Ref<engine::Object>> AttributeFocuses;
    /// "Ref_Type/Ref_Type_text/Ref_Type_Text_<suffix>".
    std::map<PartyAttribute, engine::Ref<engine::Object>> AttributeLabels;
    engine::Ref<engine::Object> PagePosition;      ///< "Ref_PagePosition"
};

/// Main thread only. Attribute taps during a page switch are lost; display changes are kept and
/// carried to the next page.
class FriendSelect final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FriendSelect";
    static constexpr const char* TemplatePath = "FriendSelect.prefab";
    using Choose = SupportFriendChoice::Choose;

    /// Under the popup root, every focus and label hidden; the first page is built once it has
    /// appeared. Invalid opens the Wind page. nullptr (logged) when the template cannot be loaded.
    static FriendSelect* Create(PartyAttribute partyAttribute, Choose choose);

    /// Wraps past Wind to Free_1 and below Free_1 to Wind; nothing while a page switch runs.
    void SwitchPartyAttribute(PartyAttribute attribute);
    void SwitchToNextPartyAttribute();
    void SwitchToPrevPartyAttribute();
    /// Character, ActiveSkill, Equipment, Character again; the shown page takes it.
    void SwitchDisplay();
    void Refresh();
    void OnCloseButtonClick() { Disappear(); }

    PartyAttribute CurrentPartyAttribute() const { return m_PartyAttribute; }
    FriendListItemDisplay Display() const { return m_Display; }
    bool IsUpdatingPage() const;
    /// The page under the page position; nullptr before the first or while none stands.
    FriendSelectPage* Page() const;
    const FriendSelect_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterAppear() override;

private:
    void UpdatePage();
    engine::Routine UpdatePageEnumerator();

    FriendSelect_NodeGroup m_NodeGroup;
    PartyAttribute m_PartyAttribute = PartyAttribute::Invalid;
    FriendListItemDisplay m_Display = FriendListItemDisplay::Character;
    Enumerator m_UpdatePageEnumerator;
    Choose m_Choose;
};

/// The support friend choice through the selection popup; registered by the application at start-up.
class FriendSelectChoice final : public SupportFriendChoice {
public:
    void Open(const std::shared_ptr<SaveFriendDetail>& current, PartyAttribute attribute, const Choose& choose) override;
};
