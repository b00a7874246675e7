#pragma once
// The point reward popup of an event: the event's thresholds in up to three tabs, five a page, the
// player's points of the event, and each reward marked reached or not yet. It only reads the master
// rows and the stored points; it sends nothing.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class MasterPointReward;
class PointRewardListPage;
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

/// One variant of a tab: its root and its label of the tab's smallest threshold.
struct PointReward_TabNodes {
    engine::Ref<engine::Object> Root;
    engine::Ref<engine::Text> PointText;
};

struct PointReward_PagerNodes {
    engine::Ref<engine::Object> Root;             ///< "Ref_Pager"
    engine::Ref<engine::Button> PrevPageButton;   ///< "Ref_Pager/Ref_arrow_L"
    engine::Ref<engine::Button> NextPageButton;   ///< "Ref_Pager/Ref_arrow_R"
    engine::Ref<engine::Text> PageText;           ///< "Ref_Pager/Ref_Pager_Count_Text"
    engine::Ref<engine::Text> MaxPageText;        ///< "Ref_Pager/Ref_Pager_LimitCount_Text"
};

struct PointReward_NodeGroup {
    PointReward_NodeGroup() = default;
    explicit PointReward_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;      ///< "Ref_CloseButton"
    engine::Ref<engine::Object> PagePosition;     ///< "Ref_PagePosition"
    engine::Ref<engine::Text> PossessionPointText;  ///< "Ref_PossessionPoint/Ref_PossessionCountText"
    /// By tab number − 1: "Ref_Tab/Ref_Tab<n>_Active" and "Ref_Tab/Ref_Tab<n>_Inactive", each with its
    /// "Ref_Tab<n>_Text_point".
    std::array<PointReward_TabNodes, 3> ActiveTabs;
    std::array<PointReward_TabNodes, 3> InactiveTabs;
    /// The inactive variants' buttons: only they take taps.
    std::array<engine::Ref<engine::Button>, 3> InactiveTabButtons;
    PointReward_PagerNodes Pager;
};

/// Main thread only.
class PointReward final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_PointReward";
    static constexpr const char* TemplatePath = "PointReward.prefab";
    static constexpr int32_t MAX_ITEM_COUNT_IN_PAGE = 5;
    static constexpr int32_t TabCount = 3;

    /// The popup of the event period on tab 1, page 1, under the popup root and not shown yet; its
    /// first page is built once it has appeared. nullptr (logged) when the template cannot be loaded.
    static PointReward* Create(int32_t eventPeriodId);

    /// Shows the page of the tab; nothing while a page switch runs.
    void SwitchPage(int32_t page, int32_t tab);
    void SwitchToNextPage();
    void SwitchToPrevPage();
    /// The tabs and the pager; lowers the page to the tab's page count.
    void Refresh();
    void OnCloseButtonClick();

    int32_t EventPeriodId() const { return m_EventPeriodId; }
    int32_t Tab() const { return m_Tab; }
    int32_t Page() const { return m_Page; }
    bool IsSwitching() const;
    /// The event's thresholds, in master order.
    const std::vector<std::shared_ptr<const MasterPointReward>>& RewardGroups() const { return m_RewardGroups; }
    /// The tab's thresholds, in master order.
    std::vector<std::shared_ptr<const MasterPointReward>> TabRewardGroups(int32_t tab) const;
    /// The tab's page count (the paged lists' rule).
    int32_t PageCount(int32_t tab) const;
    /// The page under the page position; nullptr before the first one.
    PointRewardListPage* CurrentPage() const { return m_CurrentPage.Get(); }
    const PointReward_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterAppear() override;

private:
    engine::Routine SwitchPageEnumerator();

    PointReward_NodeGroup m_NodeGroup;
    int32_t m_EventPeriodId = 0;
    std::vector<std::shared_ptr<const MasterPointReward>> m_RewardGroups;
    int32_t m_Tab = 1;
    int32_t m_Page = 1;
    Enumerator m_SwitchPageEnumerator;
    engine::Ref<PointRewardListPage> m_CurrentPage;
};
