/*
 * Runs the point reward popup: Create collects the event's thresholds and labels the tabs, and the
 * first page is built after the popup has appeared. Tab taps and pager arrows all end in
 * SwitchPage, which stores the target, refreshes tabs and pager, and starts a routine that
 * replaces the page object. That routine reads the stored tab and page, so they must be set before
 * it starts. While it runs, further switches are dropped.
 */
#include "events/top/PointReward.h"

#include "content/MasterData.h"
#include "content/MasterPointReward.h"
#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "events/present/PagedList.h"
#include "events/top/PointRewardListPage.h"
#include "events/top/PointReward_InputListener.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"

#include <algorithm>
#include <string>

namespace {

void Show(engine::Object* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->SetText(value);
}

// For tab 2 and "_Active" this finds "Ref_Tab/Ref_Tab2_Active" and, below it,
// "Ref_Tab2_Text_point". The label name carries no variant, so it must be searched from the
// variant's own root. Without that root both references stay empty.
PointReward_TabNodes TabNodes(const engine::Object& root, int32_t tab, const char* variant) {
    const std::string name = "Ref_Tab" + std::to_string(tab);
    PointReward_TabNodes nodes;
    nodes.Root = root.Find("Ref_Tab/" + name + variant);
    if (engine::Object* node = nodes.Root.Get()) nodes.PointText = FindNodeComponent<engine::Text>(*node, name + "_Text_point");
    return nodes;
}

}  // namespace

PointReward_NodeGroup::PointReward_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_CloseButton")),
      PagePosition(root.Find("Ref_PagePosition")),
      PossessionPointText(FindNodeComponent<engine::Text>(root, "Ref_PossessionPoint/Ref_PossessionCountText")) {
    // Tabs count from 1 and the arrays from 0, hence the index shift here and in the other tab
    // loops.
    for (int32_t tab = 1; tab <= PointReward::TabCount; ++tab) {
        const auto index = static_cast<std::size_t>(tab - 1);
        ActiveTabs[index] = TabNodes(root, tab, "_Active");
        InactiveTabs[index] = TabNodes(root, tab, "_Inactive");
        if (engine::Object* inactive = InactiveTabs[index].Root.Get())
            InactiveTabButtons[index] = inactive->GetComponent<engine::Button>();
    }
    Pager.Root = root.Find("Ref_Pager");
    Pager.PrevPageButton = FindNodeComponent<engine::Button>(root, "Ref_Pager/Ref_arrow_L");
    Pager.NextPageButton = FindNodeComponent<engine::Button>(root, "Ref_Pager/Ref_arrow_R");
    Pager.PageText = FindNodeComponent<engine::Text>(root, "Ref_Pager/Ref_Pager_Count_Text");
    Pager.MaxPageText = FindNodeComponent<engine::Text>(root, "Ref_Pager/Ref_Pager_LimitCount_Text");
}

PointReward* PointReward::Create(int32_t eventPeriodId) {
    auto* popup = CreateView<PointReward>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = PointReward_NodeGroup(popup->GetObject());
    popup->m_EventPeriodId = eventPeriodId;
    // Null rows are dropped here, which lets the rest of the class dereference the stored rows
    // unchecked.
    for (const auto& row : MasterData::pointReward())
        if (row && row->quest_event_period_id() == eventPeriodId) popup->m_RewardGroups.push_back(row);
    const PointReward_NodeGroup& nodes = popup->m_NodeGroup;
    SetText(nodes.PossessionPointText, std::to_string(SaveData::GetQuestPoint(eventPeriodId)));
    for (int32_t tab = 1; tab <= TabCount; ++tab) {
        const auto groups = popup->TabRewardGroups(tab);
        // An empty tab keeps its template label, which Refresh hides anyway; skipping it also
        // guarantees that min_element has something to point at.
        if (groups.empty()) continue;
        // Rows need not be sorted by points: thresholds 500, 100 and 300 give the label "100".
        const auto smallest = std::min_element(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
            return a->point_num() < b->point_num();
        });
        const std::string label = std::to_string((*smallest)->point_num());
        const auto index = static_cast<std::size_t>(tab - 1);
        SetText(nodes.ActiveTabs[index].PointText, label);
        SetText(nodes.InactiveTabs[index].PointText, label);
    }
    popup->m_Tab = 1;
    popup->m_Page = 1;
    popup->Refresh();
    return popup;
}

std::optional<InputListenerClass> PointReward::InputListenerType() const {
    return InputListenerClass::Of<PointReward_InputListener>();
}

// Filters anew on each call and returns copies of the shared pointers, so the result stays valid
// independently of the popup's own list.
std::vector<std::shared_ptr<const MasterPointReward>> PointReward::TabRewardGroups(int32_t tab) const {
    std::vector<std::shared_ptr<const MasterPointReward>> groups;
    for (const auto& row : m_RewardGroups)
        if (row->point_reward_tab() == tab) groups.push_back(row);
    return groups;
}

int32_t PointReward::PageCount(int32_t tab) const {
    return PagedListPageCount(static_cast<int64_t>(TabRewardGroups(tab).size()), MAX_ITEM_COUNT_IN_PAGE);
}

// The enumerator is empty until the first switch, so it is tested before being asked whether it
// runs.
bool PointReward::IsSwitching() const { return m_SwitchPageEnumerator && IsRunningEnumerator(m_SwitchPageEnumerator); }

void PointReward::Refresh() {
    for (int32_t tab = 1; tab <= TabCount; ++tab) {
        const auto index = static_cast<std::size_t>(tab - 1);
        // A tab without thresholds hides both variants, so it cannot be tapped; otherwise exactly
        // one of the two shows.
        const bool any = !TabRewardGroups(tab).empty();
        Show(m_NodeGroup.ActiveTabs[index].Root.Get(), any && tab == m_Tab);
        Show(m_NodeGroup.InactiveTabs[index].Root.Get(), any && tab != m_Tab);
    }
    const int32_t pages = PageCount(m_Tab);
    // The upper limit comes first and the lower one last, so the page never ends below 1. With two
    // pages, page 4 becomes 2; with a count of 0 it drops to 0 and is then raised to 1.
    if (m_Page > pages) m_Page = pages;
    if (m_Page < 1) m_Page = 1;
    const PointReward_PagerNodes& pager = m_NodeGroup.Pager;
    Show(pager.Root.Get(), pages > 1);
    SetText(pager.PageText, std::to_string(m_Page));
    SetText(pager.MaxPageText, std::to_string(pages));
    // The arrows vanish at the ends: on page 1 of 3 only the next arrow shows, on page 3 only the
    // previous one.
    if (engine::Button* prev = pager.PrevPageButton.Get()) Show(&prev->GetObject(), m_Page > 1);
    if (engine::Button* next = pager.NextPageButton.Get()) Show(&next->GetObject(), m_Page < pages);
}

void PointReward::SwitchPage(int32_t page, int32_t tab) {
    // A request during a switch is discarded, not queued. This keeps tab and page steady while the
    // routine waits for the old page to leave.
    if (IsSwitching()) return;
    m_Tab = tab;
    m_Page = page;
    Refresh();
    m_SwitchPageEnumerator = StartEnumerator(SwitchPageEnumerator());
}

// No range check is needed here or in SwitchToPrevPage, since Refresh brings the page back into
// range before the routine reads it.
void PointReward::SwitchToNextPage() { SwitchPage(m_Page + 1, m_Tab); }

void PointReward::SwitchToPrevPage() { SwitchPage(m_Page - 1, m_Tab); }

void PointReward::OnCloseButtonClick() { Disappear(); }

// Builds the first page; as there is no current page yet, the routine skips its leaving half.
void PointReward::OnAfterAppear() {
    PopupBase::OnAfterAppear();
    SwitchPage(m_Page, m_Tab);
}

engine::Routine PointReward::SwitchPageEnumerator() {
    // The reference lives in the routine's frame, so the wait below can capture it by address. It
    // may turn empty while waiting, which also ends the wait.
    engine::Ref<PointRewardListPage> old = m_CurrentPage;
    if (old) {
        old->Disappear();
        co_await engine::WaitUntil{[&old] { return !old || !old->IsRunningDisappearEnumeartor(); }};
        // Its disappear sequence destroys it at the frame's end; it leaves the page position now.
        if (PointRewardListPage* left = old.Get()) left->GetObject().SetParent(nullptr, false);
    }
    const auto groups = TabRewardGroups(m_Tab);
    // With 12 thresholds, page 3 skips 10 and takes 2. Both values are capped by the list size, so
    // the subspan stays in bounds even for an empty tab.
    const std::size_t skip = std::min(groups.size(), static_cast<std::size_t>(MAX_ITEM_COUNT_IN_PAGE) *
                                                         static_cast<std::size_t>(std::max(0, m_Page - 1)));
    const std::size_t take = std::min(groups.size() - skip, static_cast<std::size_t>(MAX_ITEM_COUNT_IN_PAGE));
    PointRewardListPage* page =
        PointRewardListPage::Create(std::span(groups).subspan(skip, take), m_NodeGroup.PagePosition.Get());
    // Stored before the null test, so a failed creation leaves no current page instead of a
    // reference to the old one.
    m_CurrentPage = page;
    if (!page) co_return;
    engine::Ref<PointRewardListPage> shown = page;
    page->Appear();
    // Waiting for the appear animation keeps IsSwitching true until it ends, so taps made during
    // it change nothing.
    co_await engine::WaitUntil{[&shown] { return !shown || !shown->IsRunningAppearEnumeartor(); }};
}
