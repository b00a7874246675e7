/*
 * Runs the purchase history popup: SwitchTab marks the chosen tab at once and starts a coroutine
 * that takes the old page out, then creates and shows the new one. The page itself is not stored;
 * it is looked up under PagePosition when needed. Each history tab has its own page index, shared
 * by the arrows, the pager and the page created on a switch. Switches and page turns asked for
 * while a switch runs are dropped, not queued.
 */
#include "shop/PurchaseHistory.h"

#include "engine/Button.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "quest/menus/QuestOptions.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/PurchaseHistoryPages.h"
#include "shop/PurchaseHistoryTexts.h"
#include "shop/ShopInputListeners.h"

#include <array>
#include <string>
#include <utility>

namespace {

struct TabPaths {
    HistoryType tab;
    const char* title;
    const char* active;
    const char* button;
};

// One row per tab; the node lookup and SwitchTab both loop over it, so a new tab needs a row here
// as well as a case in SwitchTabEnumerator.
constexpr std::array<TabPaths, 3> Tabs{{
    {HistoryType::Breakdown, "Ref_PurchaseHistory_TitleLabel/Ref_TitleLabel_Breakdown", "Ref_Tab/Ref_tab_Breakdown_on",
     "Ref_Tab/Ref_tab_Breakdown_off"},
    {HistoryType::Purchase, "Ref_PurchaseHistory_TitleLabel/Ref_TitleLabel_PurchaseHistory",
     "Ref_Tab/Ref_tab_PurchaseHistory_on", "Ref_Tab/Ref_tab_PurchaseHistory_off"},
    {HistoryType::Usage, "Ref_PurchaseHistory_TitleLabel/Ref_TitleLabel_UseHistory", "Ref_Tab/Ref_tab_UseHistory_on",
     "Ref_Tab/Ref_tab_UseHistory_off"},
}};

void ShowNode(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

/// The first page under the position that is not on its way out.
ViewBase* ShownPage(const engine::Ref<engine::Object>& position) {
    engine::Object* parent = position.Get();
    if (!parent) return nullptr;
    for (engine::Object* child : parent->Children())
        if (auto* view = child->GetComponent<ViewBase>(); view && !view->IsRunningDisappearEnumeartor()) return view;
    return nullptr;
}

}  // namespace

PurchaseHistory_NodeGroup::PurchaseHistory_NodeGroup(const engine::Object& root)
    : CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Button_Common_Close")),
      PagePosition(root.Find("Ref_PagePosition")),
      Pager(root.Find("Ref_Pager")),
      PagerPrevButton(root.Find("Ref_Pager/Ref_arrow_L")),
      PagerNextButton(root.Find("Ref_Pager/Ref_arrow_R")),
      PagerCurrentPage(FindNodeComponent<engine::Text>(root, "Ref_Pager/Ref_Pager_Count_Text")),
      PagerMaxPage(FindNodeComponent<engine::Text>(root, "Ref_Pager/Ref_Pager_LimitCount_Text")) {
    // Fills the three maps for each tab, so the lookups by tab in SwitchTab find an entry instead
    // of inserting an empty one.
    for (const TabPaths& paths : Tabs) {
        TitleLabel[paths.tab] = root.Find(paths.title);
        TabActiveIcon[paths.tab] = root.Find(paths.active);
        TabButton[paths.tab] = FindNodeComponent<engine::Button>(root, paths.button);
    }
}

PurchaseHistory* PurchaseHistory::Create() {
    auto* popup = CreateView<PurchaseHistory>(BundlePath, TemplatePath);
    if (!popup) return nullptr;
    popup->m_NodeGroup = PurchaseHistory_NodeGroup(popup->GetObject());
    // Needs the node group set above, since the tab marks and the page are placed through it.
    popup->SwitchTab(HistoryType::Breakdown);
    return popup;
}

// The handle is kept after the routine ends, so a set handle alone does not mean that a switch is
// running.
bool PurchaseHistory::IsSwitchingTab() const { return m_SwitchTabEnumerator && IsRunningEnumerator(m_SwitchTabEnumerator); }

void PurchaseHistory::SwitchTab(HistoryType tab) {
    if (IsSwitchingTab()) return;
    // Set before UpdatePager, which reads m_tabType rather than taking the tab.
    m_tabType = tab;
    for (const TabPaths& paths : Tabs) {
        ShowNode(m_NodeGroup.TabActiveIcon[paths.tab], paths.tab == tab);
        ShowNode(m_NodeGroup.TitleLabel[paths.tab], paths.tab == tab);
    }
    UpdatePager();
    m_SwitchTabEnumerator = StartEnumerator(SwitchTabEnumerator(tab));
}

engine::Routine PurchaseHistory::SwitchTabEnumerator(HistoryType tab) {
    if (ViewBase* shown = ShownPage(m_NodeGroup.PagePosition)) {
        // Held in a Ref because the page can be destroyed between frames; each later step tests it
        // again before use.
        const engine::Ref<ViewBase> old = shown;
        old->Disappear();
        while (old && old->IsRunningDisappearEnumeartor()) co_await engine::NextFrame{};
        // Gone from the position before the new page comes, even when its destruction waits for the frame's end.
        if (old) old->GetObject().SetParent(nullptr, false);
    }
    ViewBase* page = nullptr;
    switch (tab) {
    case HistoryType::Usage:
        // The stored index is used, so a return to a tab opens the page last viewed there.
        page = PurchaseHistoryListPage::Create(PurchaseHistoryListPage::HistoryPageType::Usage, m_UsageHistoryPageIndex,
                                               MaxHistoryItemCount);
        break;
    case HistoryType::Purchase:
        page = PurchaseHistoryListPage::Create(PurchaseHistoryListPage::HistoryPageType::Purchase,
                                               m_PurchaseHistoryPageIndex, MaxHistoryItemCount);
        break;
    case HistoryType::Breakdown: page = PurchaseHistoryBreakdownPage::Create(); break;
    }
    // The old page is already gone, so a failed creation leaves the position empty until the next
    // switch.
    if (!page) co_return;
    const engine::Ref<ViewBase> shown = page;
    page->GetObject().SetParent(m_NodeGroup.PagePosition.Get(), false);
    // The first loop waits for the appearance to start; without it, the second could find nothing
    // running yet and end the switch too early.
    page->Appear();
    while (shown && !shown->HasStartedAppear()) co_await engine::NextFrame{};
    while (shown && shown->IsRunningAppearEnumeartor()) co_await engine::NextFrame{};
}

// Returns a reference so that callers change the stored index in place. Breakdown would get the
// usage index, so callers rule that tab out first.
int32_t& PurchaseHistory::PageIndexOf(HistoryType tab) {
    return tab == HistoryType::Purchase ? m_PurchaseHistoryPageIndex : m_UsageHistoryPageIndex;
}

void PurchaseHistory::NextHistoryPage() {
    // A tap while a switch replaces the page finds none to refill; it is ignored so that index and
    // pager stay with the page shown.
    if (m_tabType == HistoryType::Breakdown || IsSwitchingTab()) return;
    ++PageIndexOf(m_tabType);
    UpdateHistoryPage();
    UpdatePager();
}

void PurchaseHistory::PreviousHistoryPage() {
    if (m_tabType == HistoryType::Breakdown || IsSwitchingTab()) return;
    int32_t& index = PageIndexOf(m_tabType);
    // On the first page the index stays 0 and the same rows are filled again.
    if (index > 0) --index;
    UpdateHistoryPage();
    UpdatePager();
}

void PurchaseHistory::UpdateHistoryPage() {
    // The cast gives null for the breakdown page, which has no rows to refill.
    auto* page = dynamic_cast<PurchaseHistoryListPage*>(ShownPage(m_NodeGroup.PagePosition));
    if (!page) return;
    page->Refresh(m_tabType == HistoryType::Purchase ? m_PurchaseHistoryPageIndex : m_UsageHistoryPageIndex,
                  MaxHistoryItemCount);
}

void PurchaseHistory::UpdatePager() {
    const bool history = m_tabType != HistoryType::Breakdown;
    ShowNode(m_NodeGroup.Pager, history);
    if (!history) return;
    const std::size_t count = m_tabType == HistoryType::Usage ? BillingManager::UsageHistoryInfo().size()
                                                              : BillingManager::PurchaseHistoryInfo().size();
    const int32_t page = PageIndexOf(m_tabType);
    const int32_t pages = PurchaseHistoryTexts::PageCount(count, MaxHistoryItemCount);
    ShowNode(m_NodeGroup.PagerPrevButton, page > 0);
    // The index counts from 0 and the text from 1: with 3 pages, index 2 reads 3 and hides the
    // right arrow, since 2 + 1 < 3 is false.
    ShowNode(m_NodeGroup.PagerNextButton, page + 1 < pages);
    if (engine::Text* current = m_NodeGroup.PagerCurrentPage.Get()) current->SetText(std::to_string(page + 1));
    if (engine::Text* max = m_NodeGroup.PagerMaxPage.Get()) max->SetText(std::to_string(pages));
}

void PurchaseHistory::Close() {
    // A second tap during closing would otherwise open another options hub.
    if (IsRunningDisappearEnumeartor()) return;
    Disappear();
    if (ViewBase* hub = GetQuestOptions().CreateOption()) hub->Appear();
}

std::optional<InputListenerClass> PurchaseHistory::InputListenerType() const {
    return InputListenerClass::Of<PurchaseHistory_InputListener>();
}
