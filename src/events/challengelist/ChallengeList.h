#pragma once
// The challenge list popup. In the list form (from the footer) it shows a category's challenges page
// by page and takes the rewards of cleared ones; in the select form (from the profile) it shows the
// challenges that serve as titles on a detail or a simple page and equips one. The server sends the
// pages, filtered by a target code of the form and the category picked with the category icons.

#include "engine/Ref.h"
#include "events/challengelist/ChallengeListRules.h"
#include "net/RewardRecords.h"
#include "shell/PopupBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
namespace net::wire {
struct ResponseData;
}  // namespace net::wire
class ChallengeRank;
class ListCategoryIcon;
class SaveChallenge;
class TemporaryReward;

struct ChallengeList_NodeGroup {
    ChallengeList_NodeGroup() = default;
    explicit ChallengeList_NodeGroup(const engine::Object& root);

    // All under "Ref_Node_Stretch/".
    engine::Ref<engine::Button> CloseButton;             ///< "Ref_Common/Ref_popup_close"
    engine::Ref<engine::Object> PagePosition;            ///< "Ref_Common/Ref_Window/Ref_ChallengeListPage"
    /// "Ref_Common/Ref_Category/Ref_Button_Quest" ... "Ref_Button_Beginner", Quest to Beginner.
    std::array<engine::Ref<engine::Object>, 6> CategoryPositions;
    engine::Ref<engine::Object> Pager;                   ///< "Ref_Common/Ref_Pager"
    engine::Ref<engine::Button> PrevButton;              ///< "Ref_Common/Ref_Pager/Ref_Arrow_L"
    engine::Ref<engine::Button> NextButton;              ///< "Ref_Common/Ref_Pager/Ref_Arrow_R"
    engine::Ref<engine::Text> PageText;                  ///< "Ref_Common/Ref_Pager/Ref_Text_Now"
    engine::Ref<engine::Text> PageCountText;             ///< "Ref_Common/Ref_Pager/Ref_Text_Max"
    engine::Ref<engine::Object> ListRoot;                ///< "Ref_Challenge"
    /// "Ref_Challenge/Ref_Header/Ref_Title/Ref_Text_QuestDescription" ..., Quest to Beginner.
    std::array<engine::Ref<engine::Object>, 6> Descriptions;
    engine::Ref<engine::Object> ListNone;                ///< "Ref_Challenge/Ref_Text_None"
    engine::Ref<engine::Button> GetButton;               ///< "Ref_Challenge/Ref_GetButton"
    engine::Ref<engine::Button> GuideButton;             ///< "Ref_Challenge/Ref_Header/Ref_GuideButton"
    engine::Ref<engine::Object> SelectRoot;              ///< "Ref_ChallengeSet"
    engine::Ref<engine::Text> EquippedName;              ///< ".../Ref_Title/Ref_Text_ChallengeName"
    engine::Ref<engine::Object> EquippedRankPosition;    ///< ".../Ref_Text_ChallengeName/Ref_Icon_ChallengeRank"
    engine::Ref<engine::Object> EffectPosition;          ///< ".../Ref_Text_ChallengeName/Ref_Effect"
    engine::Ref<engine::Object> SelectNone;              ///< "Ref_ChallengeSet/Ref_Text_None"
    engine::Ref<engine::Object> DetailOn;                ///< ".../Ref_Tab/Ref_Button_Detail/Ref_On"
    engine::Ref<engine::Button> DetailOff;               ///< ".../Ref_Tab/Ref_Button_Detail/Ref_Off"
    engine::Ref<engine::Object> SimpleOn;                ///< ".../Ref_Tab/Ref_Button_Simple/Ref_On"
    engine::Ref<engine::Button> SimpleOff;               ///< ".../Ref_Tab/Ref_Button_Simple/Ref_Off"
};

/// Main thread only. The first page (1 of Buster) is asked for once the popup has appeared; page, tab
/// and category changes are refused while a page switch runs.
class ChallengeList final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ChallengeList";
    static constexpr const char* TemplatePath = "ChallengeList.prefab";
    static constexpr int32_t MAX_ITEM_COUNT_IN_PAGE = ChallengeListRules::MAX_ITEM_COUNT_IN_PAGE;
    /// The equip effect: "e" and this id, with its material and motion, at this scale.
    static constexpr int32_t EquipEffectId = 50016;
    static constexpr const char* EquipEffectMaterial = "NormalAdd";
    static constexpr const char* EquipEffectMotion = "e50016";
    static constexpr float EquipEffectScale = 2;

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static ChallengeList* Create(ChallengeListForm form);

    void SwitchPage(int32_t page, ChallengeListTab tab, net::wire::ListCategory category);
    void SwitchCategory(net::wire::ListCategory category) { SwitchPage(1, m_Tab, category); }
    void SwitchTab(ChallengeListTab tab) { SwitchPage(1, tab, m_Category); }
    void SwitchTab(ChallengeListTab tab, net::wire::ListCategory category) { SwitchPage(1, tab, category); }
    void SwitchToNextPage() { SwitchPage(m_Page + 1, m_Tab, m_Category); }
    void SwitchToPrevPage() { SwitchPage(m_Page - 1, m_Tab, m_Category); }
    void Refresh();

    net::wire::ChallengeListTarget GetRequestTarget() const;
    net::wire::ChallengeListTarget GetRequestTargetForListForm() const;
    net::wire::ChallengeListTarget GetRequestTargetForSelectForm() const;

    void StartChallengeReceiveRequest(const SaveChallenge& challenge);
    void StartChallengesReceiveRequest(const std::vector<const SaveChallenge*>& challenges);
    /// The cleared challenges of the page, in page order.
    void ReciveRewardsInPage();
    void StartChallengeEquipRequest(const SaveChallenge& challenge);

    void OnCloseButtonClick();
    void OnMonsterGuide();
    /// A category icon's tap: the first page of its category, unless it is the one shown.
    void OnCategoryIconClick(ListCategoryIcon& icon);

    net::wire::ListCategory Category() const { return m_Category; }
    ChallengeListTab Tab() const { return m_Tab; }
    ChallengeListForm Form() const { return m_Form; }
    int32_t Page() const { return m_Page; }
    int32_t ListItemCount() const { return m_ListItemCount; }
    /// The page count the pager shows: from the count, raised to the shown page.
    int32_t PageCount() const { return ChallengeListRules::PageCount(m_ListItemCount, m_Page); }
    bool IsSwitchingPage() const { return IsRunningEnumerator(m_SwitchTabEnumerator); }
    const ChallengeList_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The icon under the category's position; nullptr when there is none.
    ListCategoryIcon* Icon(net::wire::ListCategory category) const;
    /// The page view under the page position, the one appearing when a switch has replaced it.
    ViewBase* PageView() const;
    ChallengeRank* EquippedRank() const { return m_EquippedRank.Get(); }
    const net::wire::ChallengeReceiveRequest& ReceiveRequest() const { return m_ReceiveRequest; }

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterAppear() override;

private:
    ListCategoryIcon* CreateIcon(net::wire::ListCategory category);
    net::wire::ChallengeListRequest ListRequest() const;
    /// The response's page into the mirror, its challenges no longer new, and its count.
    void TakePage(const net::wire::List<net::wire::Challenge>& challenges, int32_t listItemCount);
    void OnChallengeListRequestSuccess(const net::wire::ResponseData& data);
    /// After the rewards have been applied.
    void OnChallengeReceiveRequestSuccess(const net::wire::ResponseData& data,
                                          const std::vector<std::shared_ptr<TemporaryReward>>& rewards);
    /// What a receive answer holds for the page shown after its result popup.
    struct ReceivedPage {
        net::wire::List<net::wire::Challenge> challenges;
        int32_t listItemCount = 0;
    };
    void OnReceiveResultDisappeared(const ReceivedPage& page);
    void OnBeginnerClear();
    void OnChallengeEquipRequestSuccess(const net::wire::ResponseData& data);
    void RefreshCommonNodeGroup();
    void RefreshListNodeGroup();
    void RefreshSelectNodeGroup();
    void SetTabLook();
    void StartSwitchPage();
    engine::Routine SwitchPageEnumerator();

    ChallengeList_NodeGroup m_NodeGroup;
    ChallengeListForm m_Form = ChallengeListForm::List;
    net::wire::ListCategory m_Category{};
    ChallengeListTab m_Tab = ChallengeListTab::Detail;
    int32_t m_Page = 1;
    int32_t m_ListItemCount = 0;
    Enumerator m_SwitchTabEnumerator;
    net::wire::ChallengeReceiveRequest m_ReceiveRequest;
    engine::Ref<ChallengeRank> m_EquippedRank;
};

namespace engine {
class ComponentRegistry;
}
/// The challenge list's views, by their templates' names.
void RegisterEventsChallengeListViews(engine::ComponentRegistry& registry);
