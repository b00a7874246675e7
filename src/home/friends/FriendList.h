#pragma once
// The friend lists: the players the user follows and the players following the user, 20 a page
// from the server, with both counts against the user's limits; a row opens the player's profile.

#include "engine/Ref.h"
#include "home/friends/FriendListPage.h"
#include "net/WireEnums.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <map>

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace net::wire {
struct ResponseData;
}

struct FriendList_NodeGroup {
    struct PagerNodes {
        engine::Ref<engine::Object> Root;             ///< "Ref_Pager"
        engine::Ref<engine::Button> PrevPageButton;   ///< "Ref_Pager/Ref_arrow_L"
        engine::Ref<engine::Button> NextPageButton;   ///< "Ref_Pager/Ref_arrow_R"
        engine::Ref<engine::Text> PageText;           ///< "Ref_Pager/Ref_Pager_Count_Text"
        engine::Ref<engine::Text> MaxPageText;        ///< "Ref_Pager/Ref_Pager_LimitCount_Text"
    };

    FriendList_NodeGroup() = default;
    explicit FriendList_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;   ///< "Ref_button_common_close"
    engine::Ref<engine::Button> DispButton;    ///< "Ref_DispButton"
    /// "Ref_FollowTab_Active", "Ref_FollowerTab_Active".
    std::map<FriendListTab, engine::Ref<engine::Object>> ActiveTabs;
    /// "Ref_FollowTab_Inactive", "Ref_FollowerTab_Inactive", each with a button.
    std::map<FriendListTab, engine::Ref<engine::Object>> InactiveTabs;
    engine::Ref<engine::Object> PagePosition;        ///< "Ref_PagePosition"
    engine::Ref<engine::Text> FollowCountText;       ///< "Ref_FollowTab_Active/Ref_Followcount"
    engine::Ref<engine::Text> MaxFollowCountText;    ///< "Ref_FollowTab_Active/Ref_Followlimitcount"
    engine::Ref<engine::Text> FollowerCountText;     ///< "Ref_FollowerTab_Active/Ref_Followercount"
    engine::Ref<engine::Text> MaxFollowerCountText;  ///< "Ref_FollowerTab_Active/Ref_Followerlimitcount"
    PagerNodes Pager;
};

/// Main thread only. The page and tab asked for are stored before the request: a failed request
/// leaves them asked while the pager and rows still show the last page received.
class FriendList final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_FriendList";
    static constexpr const char* TemplatePath = "FriendList.prefab";
    static constexpr int32_t MAX_ITEM_COUNT_IN_PAGE = 20;

    /// Under the popup root with the Follow tab active and the pager hidden; nullptr (logged) when the
    /// template cannot be loaded.
    static FriendList* Create();

    /// The page count of a count: 0 gives 1, a non-zero multiple of the page size its quotient.
    static int32_t PageCountOf(int32_t count);

    /// Nothing while a page switch runs; otherwise stores both and requests that page.
    void SwitchPage(int32_t page, FriendListTab tab);
    void SwitchToNextPage() { SwitchPage(m_Page + 1, m_Tab); }
    void SwitchToPrevPage() { SwitchPage(m_Page - 1, m_Tab); }
    void StartFriendListRequest();
    void Refresh();
    void SwitchDisplay();
    // The profile's successful follow changes; the texts follow at the next Refresh.
    void IncreaseFollowCount() { ++m_FollowCount; }
    void DecreaseFollowCount() { --m_FollowCount; }
    void DecreaseFollowerCount() { --m_FollowerCount; }
    /// Disappears and brings the options hub back.
    void OnCloseButtonClick();

    FriendListTab Tab() const { return m_Tab; }
    int32_t Page() const { return m_Page; }
    int32_t FollowCount() const { return m_FollowCount; }
    int32_t FollowerCount() const { return m_FollowerCount; }
    FriendListItemDisplay Display() const { return m_Display; }
    bool IsSwitchingPage() const;
    /// The page under the page position; nullptr before the first.
    FriendListPage* PageView() const;
    const FriendList_NodeGroup& NodeGroup() const { return m_NodeGroup; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterAppear() override;

private:
    void OnFriendListRequestSuccess(const net::wire::ResponseData& answer);
    /// Throws what the mirror's records throw for a row that cannot be built, the lists and counts
    /// then as they were.
    void StoreFriendListAnswer(const net::wire::ResponseData& answer);
    void ShowTabs();
    engine::Routine SwitchTabEnumerator();

    FriendList_NodeGroup m_NodeGroup;
    FriendListTab m_Tab = FriendListTab::Follow;
    FriendListItemDisplay m_Display = FriendListItemDisplay::Character;
    int32_t m_RequestTarget = 0;
    Enumerator m_SwitchTabEnumerator;
    int32_t m_Page = 1;
    int32_t m_FollowCount = 0;
    int32_t m_FollowerCount = 0;
};

/// The profile of the row's player, shown; the list of the scene refreshed once it has closed.
void OpenFriendProfile(const std::shared_ptr<SaveFriendDetail>& detail, std::function<void()> afterClose);
