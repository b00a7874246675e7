#pragma once
// The purchase history popup: the balances breakdown, the gem purchases and the gem usage, one tab
// each, the two histories paged ten entries a page. Its data are the billing information fetched
// just before it opened. The options hub opens it after "shop/getBillingInfo"
// (BillingManager::RequestGetBillingInfo, then PurchaseHistory::Create and Appear); closing it opens a
// new options hub.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <map>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

enum class HistoryType : int32_t { Breakdown = 0, Purchase = 1, Usage = 2 };

struct PurchaseHistory_NodeGroup {
    PurchaseHistory_NodeGroup() = default;
    explicit PurchaseHistory_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;
    std::map<HistoryType, engine::Ref<engine::Object>> TitleLabel;
    std::map<HistoryType, engine::Ref<engine::Object>> TabActiveIcon;
    std::map<HistoryType, engine::Ref<engine::Button>> TabButton;
    engine::Ref<engine::Object> PagePosition;
    engine::Ref<engine::Object> Pager;
    engine::Ref<engine::Object> PagerPrevButton;
    engine::Ref<engine::Object> PagerNextButton;
    engine::Ref<engine::Text> PagerCurrentPage;
    engine::Ref<engine::Text> PagerMaxPage;
};

/// Main thread only.
class PurchaseHistory final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_PurchaseHistory";
    static constexpr const char* TemplatePath = "PurchaseHistory.prefab";
    static constexpr int32_t MaxHistoryItemCount = 10;

    /// Built on the breakdown tab, not shown yet; nullptr (logged) when the template cannot be loaded.
    static PurchaseHistory* Create();

    /// Ignored while a switch runs; otherwise the tab's marks and pager, and its page in place of the
    /// one shown.
    void SwitchTab(HistoryType tab);
    void NextHistoryPage();
    void PreviousHistoryPage();
    /// Refills the history page shown at the tab's index; none shown (a switch under way) leaves it.
    void UpdateHistoryPage();
    void UpdatePager();
    /// Closes, and the options hub opens anew.
    void Close();

    const PurchaseHistory_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    HistoryType Tab() const { return m_tabType; }
    bool IsSwitchingTab() const;
    int32_t PurchaseHistoryPageIndex() const { return m_PurchaseHistoryPageIndex; }
    int32_t UsageHistoryPageIndex() const { return m_UsageHistoryPageIndex; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    engine::Routine SwitchTabEnumerator(HistoryType tab);
    int32_t& PageIndexOf(HistoryType tab);

    PurchaseHistory_NodeGroup m_NodeGroup;
    HistoryType m_tabType = HistoryType::Breakdown;
    Enumerator m_SwitchTabEnumerator;
    int32_t m_PurchaseHistoryPageIndex = 0;
    int32_t m_UsageHistoryPageIndex = 0;
};
