#pragma once
// The friend search: the players the server recommends, or one player looked up by search id; either
// way a player's profile opens, where the follow actions are. The id tab also shows the user's own id
// with a button that copies it.

#include "engine/Ref.h"
#include "home/friends/FriendPage.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine
namespace net::wire {
struct ResponseData;
}

enum class FriendSearchTab : int32_t { Recommend = 0, IdSearch = 1 };

/// The recommended players, each row with the player's current party.
class FriendSearchByRecommendPage final : public FriendPage {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FriendSearch";
    static constexpr const char* TemplatePath = "FriendSearchByRecommendPage.prefab";

    /// Under parent, the empty text shown exactly for an empty list; nullptr (logged) when the
    /// template cannot be loaded.
    static FriendSearchByRecommendPage* Create(FriendListItemDisplay display, engine::Object* parent);
    void SwitchDisplay(FriendListItemDisplay display);
    void Refresh() { RefillRows(); }
    engine::Object* EmptyRecommendText() const { return m_EmptyRecommendText.Get(); }

protected:
    const SaveData::List<SaveFriendDetail>& FriendList() const override { return SaveData::RecommendUserList(); }
    PartyAttribute AttributeOf(const SaveFriendDetail& detail) const override { return FriendCurrentPartyOf(detail); }
    /// The row's profile; the rows refilled once it has closed.
    void OnItemClick(FriendListItem& item) override;

private:
    engine::Ref<engine::Object> m_EmptyRecommendText;  ///< "Ref_EmptyText/Ref_EmptyRecommendText"
};

struct FriendSearchByIdPage_NodeGroup {
    FriendSearchByIdPage_NodeGroup() = default;
    explicit FriendSearchByIdPage_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> SearchButton;        ///< "Ref_SearchButton"
    engine::Ref<engine::Text> SelfIdText;            ///< "Ref_PlayerIdFrame/Ref_PlayerId"
    engine::Ref<engine::Button> CopyButton;          ///< "Ref_IDCopyButton"
    engine::Ref<engine::InputField> IdInputField;    ///< "Ref_InputField"
};

/// The search by id. A text that is no signed 64-bit decimal number is sent as 0.
class FriendSearchByIdPage final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FriendSearch";
    static constexpr const char* TemplatePath = "FriendSearchByIdPage.prefab";

    /// Blanks around the number are allowed; anything else, or a number beyond 64 bits, reads 0.
    static int64_t ParseSearchId(const std::string& text);

    /// Under parent with the user's own search id shown; nullptr (logged) without the template.
    static FriendSearchByIdPage* Create(engine::Object* parent);
    void Search();
    void StartFrienSearchRequest(int64_t searchId);
    /// The id kept in the engine preferences for the configured server, onto the clipboard.
    void OnIdCopyButtonClick();
    void OnCloseButtonClick() { Disappear(); }
    const FriendSearchByIdPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::string InAnimationFileName() const override { return "CommonPopupIn"; }
    std::string InAnimationTag() const override { return "IN"; }
    std::string OutAnimationFileName() const override { return "CommonPopupOut"; }
    std::string OutAnimationTag() const override { return "OUT"; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void OnFriendSearchRequestSuccess(const net::wire::ResponseData& answer);

    FriendSearchByIdPage_NodeGroup m_NodeGroup;
};

struct FriendSearch_NodeGroup {
    FriendSearch_NodeGroup() = default;
    explicit FriendSearch_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;   ///< "Ref_button_common_close"
    /// "Ref_RecommendTab", "Ref_IDSearchTab_Active".
    std::map<FriendSearchTab, engine::Ref<engine::Object>> ActiveTabs;
    /// "Ref_RecommendTab_Inactive", "Ref_IDSearchTab_Inactive", each with a button.
    std::map<FriendSearchTab, engine::Ref<engine::Object>> InactiveTabs;
    engine::Ref<engine::Button> DispSwitchButton;  ///< "Ref_DispButton"
    engine::Ref<engine::Object> PagePosition;      ///< "Ref_PagePosition"
};

/// Main thread only. The recommended players are requested once, when the popup has appeared; tab
/// switches build their page from the stored list.
class FriendSearch final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FriendSearch";
    static constexpr const char* TemplatePath = "FriendSearch.prefab";

    static FriendSearch* Create();

    void StartFriendListRequest();
    /// Nothing while a page switch runs.
    void SwitchTab(FriendSearchTab tab);
    void SwitchDisplay();
    void Refresh();
    /// Disappears and brings the options hub back.
    void OnCloseButtonClick();

    FriendSearchTab Tab() const { return m_Tab; }
    FriendListItemDisplay Display() const { return m_Display; }
    bool IsSwitchingTab() const;
    /// The view under the page position, of either tab; nullptr before the first.
    ViewBase* PageView() const;
    const FriendSearch_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterAppear() override;

private:
    void OnFriendListRequestSuccess(const net::wire::ResponseData& answer);
    engine::Routine SwitchTabEnumerator();

    FriendSearch_NodeGroup m_NodeGroup;
    FriendSearchTab m_Tab = FriendSearchTab::Recommend;
    FriendListItemDisplay m_Display = FriendListItemDisplay::Character;
    Enumerator m_SwitchTabEnumerator;
};
