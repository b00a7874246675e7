/*
 * Builds the views inside the purchase history popup from the billing data held by BillingManager.
 * A list page takes its slice of the history, clears its old rows and creates one row view per
 * entry, choosing between an ordinary row and a limited-pack row. The breakdown page stacks three
 * balance views and stamps them with the application time. Each Create follows one order: load the
 * template, look up the nodes, then fill, because filling through nodes not yet looked up writes
 * nothing. Row texts such as price and date are formatted by PurchaseHistoryTexts.
 */
#include "shop/PurchaseHistoryPages.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "shell/ApplicationTime.h"
#include "shell/ViewNodeLookup.h"
#include "shop/BillingManager.h"
#include "shop/GemBalances.h"
#include "shop/PurchaseHistoryTexts.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* BreakdownContentPath = "Ref_Scroll View/Ref_Viewport/Ref_Content";

// A label missing from the template is skipped, so one lost node costs its own text and not the
// whole row.
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get()) target->SetText(text);
}

void ShowPageNode(const engine::Ref<engine::Object>& node, bool shown) {
    if (engine::Object* object = node.Get()) object->SetActive(shown);
}

// Limits a 64-bit count to the int32_t range instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647, where a plain cast would give -1,294,967,296.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The template holds both layouts, one under Ref_GemPurchaseHistory and one under
// Ref_GemUseHistory. The labels of both are looked up whatever the row will show, so SetHistory
// can change the type later.
PurchaseHistoryListItem_NodeGroup::PurchaseHistoryListItem_NodeGroup(const engine::Object& root)
    : PurchaseContainer(root.Find("Ref_GemPurchaseHistory")),
      PurchaseDescription(FindNodeComponent<engine::Text>(root, "Ref_GemPurchaseHistory/Ref_GemPurchaseHistory_Count")),
      PurchasePrice(FindNodeComponent<engine::Text>(root, "Ref_GemPurchaseHistory/Ref_GemPurchaseHistory_Item/Ref_GemPurchaseMoney")),
      PurchaseAmount(FindNodeComponent<engine::Text>(root, "Ref_GemPurchaseHistory/Ref_GemPurchaseHistory_Item/Ref_GemPurchaseCount")),
      PurchaseDate(FindNodeComponent<engine::Text>(root, "Ref_GemPurchaseHistory/Ref_GemPurchaseHistory_DateTime/Ref_date")),
      PurchaseTime(FindNodeComponent<engine::Text>(root, "Ref_GemPurchaseHistory/Ref_GemPurchaseHistory_DateTime/Ref_time")),
      UseContainer(root.Find("Ref_GemUseHistory")),
      UseDescription(FindNodeComponent<engine::Text>(root, "Ref_GemUseHistory/Ref_GemUseHistory_Count")),
      UseDate(FindNodeComponent<engine::Text>(root, "Ref_GemUseHistory/Ref_GemUseHistory_DateTime/Ref_date")),
      UseTime(FindNodeComponent<engine::Text>(root, "Ref_GemUseHistory/Ref_GemUseHistory_DateTime/Ref_time")),
      UseText(FindNodeComponent<engine::Text>(root, "Ref_GemUseHistory/Ref_GemUseHistory_Place/Ref_Text")) {}

PurchaseHistoryListItem* PurchaseHistoryListItem::Create(HistoryItemType type, const net::wire::BillingHistoryInfo& entry,
                                                         engine::Object* parent) {
    auto* row = CreateView<PurchaseHistoryListItem>(PurchaseHistoryRowBundlePath, TemplatePath, parent);
    if (!row) return nullptr;
    row->m_NodeGrouop = PurchaseHistoryListItem_NodeGroup(row->GetObject());
    row->SetHistory(type, entry);
    return row;
}

// Shows one container, hides the other and writes only the labels of the shown one. Labels in the
// hidden container keep their earlier text, so a row changing its type needs this whole call, not
// just a change of container.
void PurchaseHistoryListItem::SetHistory(HistoryItemType type, const net::wire::BillingHistoryInfo& entry) {
    m_ItemType = type;
    const PurchaseHistoryListItem_NodeGroup& nodes = m_NodeGrouop;
    ShowPageNode(nodes.PurchaseContainer, type == HistoryItemType::Purchase);
    ShowPageNode(nodes.UseContainer, type == HistoryItemType::Usage);
    if (type == HistoryItemType::Purchase) {
        Write(nodes.PurchaseDescription, GetPurchaseDescriptionText(entry));
        Write(nodes.PurchasePrice, GetPriceText(entry));
        Write(nodes.PurchaseAmount, GetAmountText(entry));
        Write(nodes.PurchaseDate, GetDateString(entry));
        Write(nodes.PurchaseTime, GetTimeString(entry));
    } else {
        Write(nodes.UseDescription, GetUsageDescriptionText(entry));
        Write(nodes.UseDate, GetDateString(entry));
        Write(nodes.UseTime, GetTimeString(entry));
        // The name is optional in the record, so value_or covers an entry that has none.
        Write(nodes.UseText, entry.Name.value_or(""));
    }
}

// This and the wrappers below pass straight to PurchaseHistoryTexts, so a format change made there
// also reaches the limited-pack rows that use the same function.
std::string PurchaseHistoryListItem::GetPurchaseDescriptionText(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::PurchaseDescription(entry);
}
std::string PurchaseHistoryListItem::GetUsageDescriptionText(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::UsageDescription(entry);
}
std::string PurchaseHistoryListItem::GetPriceText(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::PriceText(entry);
}
std::string PurchaseHistoryListItem::GetAmountText(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::AmountText(entry);
}
std::string PurchaseHistoryListItem::GetDateString(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::DateString(entry);
}
std::string PurchaseHistoryListItem::GetTimeString(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::TimeString(entry);
}

// There is one layout only, as these rows are made for purchases. The name has its own label, and
// there is none for an amount.
PurchaseHistoryList_LimitedPack_NodeGroup::PurchaseHistoryList_LimitedPack_NodeGroup(const engine::Object& root)
    : PurchaseContainer(root.Find("Ref_PurchaseHistory")),
      PurchaseDescription(FindNodeComponent<engine::Text>(root, "Ref_PurchaseHistory/Ref_LimitedPack_Count")),
      PurchaseName(FindNodeComponent<engine::Text>(root, "Ref_PurchaseHistory/Ref_LimitedPack_Item/Ref_ProductName")),
      PurchasePrice(FindNodeComponent<engine::Text>(root, "Ref_PurchaseHistory/Ref_LimitedPack_Item/Ref_PurchasePrice")),
      PurchaseDate(FindNodeComponent<engine::Text>(root, "Ref_PurchaseHistory/Ref_LimitedPack_DateTime/Ref_date")),
      PurchaseTime(FindNodeComponent<engine::Text>(root, "Ref_PurchaseHistory/Ref_LimitedPack_DateTime/Ref_time")) {}

PurchaseHistoryList_LimitedPack* PurchaseHistoryList_LimitedPack::Create(const net::wire::BillingHistoryInfo& entry,
                                                                         engine::Object* parent) {
    auto* row = CreateView<PurchaseHistoryList_LimitedPack>(PurchaseHistoryRowBundlePath, TemplatePath, parent);
    if (!row) return nullptr;
    row->m_NodeGrouop = PurchaseHistoryList_LimitedPack_NodeGroup(row->GetObject());
    row->SetHistory(entry);
    return row;
}

// Unlike the ordinary row, this does not touch PurchaseContainer, so its visibility stays as the
// template has it.
void PurchaseHistoryList_LimitedPack::SetHistory(const net::wire::BillingHistoryInfo& entry) {
    Write(m_NodeGrouop.PurchaseName, entry.Name.value_or(""));
    Write(m_NodeGrouop.PurchaseDescription, GetPurchaseDescriptionText(entry));
    Write(m_NodeGrouop.PurchasePrice, GetPriceText(entry));
    Write(m_NodeGrouop.PurchaseDate, GetDateString(entry));
    Write(m_NodeGrouop.PurchaseTime, GetTimeString(entry));
}

std::string PurchaseHistoryList_LimitedPack::GetPurchaseDescriptionText(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::PurchaseDescription(entry);
}
std::string PurchaseHistoryList_LimitedPack::GetPriceText(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::PriceText(entry);
}
std::string PurchaseHistoryList_LimitedPack::GetDateString(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::DateString(entry);
}
std::string PurchaseHistoryList_LimitedPack::GetTimeString(const net::wire::BillingHistoryInfo& entry) {
    return PurchaseHistoryTexts::TimeString(entry);
}

PurchaseHistoryListPage* PurchaseHistoryListPage::Create(HistoryPageType type, int32_t pageIndex, int32_t pageItemCount) {
    auto* page = CreateView<PurchaseHistoryListPage>(PurchaseHistoryBundlePath, TemplatePath);
    if (!page) return nullptr;
    // Both types must be set before Refresh: it picks the list by m_Type, and with the defaults a
    // usage page would be filled with purchases.
    page->m_Type = type;
    page->m_ItemType = type == HistoryPageType::Usage ? PurchaseHistoryListItem::HistoryItemType::Usage
                                                      : PurchaseHistoryListItem::HistoryItemType::Purchase;
    const engine::Object& root = page->GetObject();
    page->m_NodeGroup = {root.Find("Ref_Scroll View/Ref_Viewport/Ref_Content"), root.Find("Ref_NoHistoryText")};
    page->Refresh(pageIndex, pageItemCount);
    return page;
}

void PurchaseHistoryListPage::Refresh(int32_t pageIndex, int32_t pageItemCount) {
    // The list is fetched anew on each call, and this local keeps it alive while the loop below
    // holds references to its entries.
    const auto list = GetHistoryInfo(m_Type);
    if (!list) return;
    // A page past the list holds no rows rather than reading beyond it.
    const int32_t rows = PurchaseHistoryTexts::RowCount(list->size(), pageIndex, pageItemCount);
    // Decided before the content check, so the notice is set even when the template has no content
    // node. It also shows for a page index past the end of a filled list.
    ShowPageNode(m_NodeGroup.NoDataText, rows == 0);
    engine::Object* content = m_NodeGroup.Content.Get();
    if (!content) return;
    // The old rows are destroyed at once and not at the end of the frame, so they do not stand
    // beside the new ones.
    for (engine::Object* child : content->Children()) GetRuntime().DestroyImmediate(*child);
    for (int32_t i = 0; i < rows; ++i) {
        // Index 2 with 10 entries a page starts at entry 20, so i = 3 reads entry 23, counted from
        // 0.
        const net::wire::BillingHistoryInfo& entry = (*list)[static_cast<std::size_t>(pageIndex * pageItemCount + i)];
        ViewBase* row = nullptr;
        // Only the purchase list uses the limited-pack row; a usage entry with the same shop type
        // still gets an ordinary row, which has the usage layout.
        if (m_Type == HistoryPageType::Purchase && entry.ShopType == PurchaseHistoryTexts::LimitedPackShopType)
            row = PurchaseHistoryList_LimitedPack::Create(entry, content);
        else
            row = PurchaseHistoryListItem::Create(m_ItemType, entry, content);
        // An entry whose row cannot be created is left out; the remaining ones are still added.
        if (!row) continue;
        row->GetObject().SetParent(content, false);
        row->Appear();
    }
}

std::optional<net::wire::List<net::wire::BillingHistoryInfo>> PurchaseHistoryListPage::GetHistoryInfo(HistoryPageType type) {
    switch (type) {
    case HistoryPageType::Usage: return BillingManager::UsageHistoryInfo();
    case HistoryPageType::Purchase: return BillingManager::PurchaseHistoryInfo();
    }
    // Reached only by a value outside the enum; Refresh then leaves the page as it is.
    return std::nullopt;
}

PurchaseHistoryBreakdownPage* PurchaseHistoryBreakdownPage::Create() {
    auto* page = CreateView<PurchaseHistoryBreakdownPage>(PurchaseHistoryBundlePath, TemplatePath);
    if (!page) return nullptr;
    const engine::Object& root = page->GetObject();
    PurchaseHistoryBreakdownPage_NodeGroup& nodes = page->m_NodeGroup;
    nodes.DateText = FindNodeComponent<engine::Text>(root, "Ref_Breakdown_DateTime/Ref_date");
    nodes.TimeText = FindNodeComponent<engine::Text>(root, "Ref_Breakdown_DateTime/Ref_time");
    engine::Object* content = root.Find(BreakdownContentPath);
    // Not fatal: the page is still returned with its date and time.
    if (!content) engine::Log(engine::LogLevel::Warning, "purchase history: the breakdown page has no balance list");
    // Each goes first, so that they read total, free, paid from the top.
    const auto place = [content](ViewBase* view) {
        if (!view || !content) return;
        view->GetObject().SetParent(content, false);
        view->GetObject().SetSiblingIndex(0);
    };
    // Creation runs from the bottom up, as each insert at index 0 pushes the earlier ones down:
    // paid, then free and paid, then total, free and paid.
    GemCompensationBalance* paid = GemCompensationBalance::Create();
    place(paid);
    GemFreeBalance* free = GemFreeBalance::Create();
    place(free);
    GemTotalBalance* total = GemTotalBalance::Create();
    place(total);
    // A balance view that could not be created is stored as null here, and Refresh tests each one
    // before use.
    nodes.CompensationBalanceView = paid;
    nodes.FreeBalanceView = free;
    nodes.TotalBalanceView = total;
    // Comes after the references are stored, since Refresh reaches the balances only through them.
    page->Refresh();
    return page;
}

void PurchaseHistoryBreakdownPage::Refresh() {
    // Read once for both labels, so that date and time cannot come from different sides of
    // midnight.
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    Write(m_NodeGroup.DateText, PurchaseHistoryTexts::DateString(now));
    Write(m_NodeGroup.TimeText, PurchaseHistoryTexts::TimeString(now));
    if (GemTotalBalance* total = m_NodeGroup.TotalBalanceView.Get()) total->SetTotalGem(Clamped(BillingManager::TotalGems()));
    if (GemFreeBalance* free = m_NodeGroup.FreeBalanceView.Get()) free->SetGems(BillingManager::FreeGems());
    if (GemCompensationBalance* paid = m_NodeGroup.CompensationBalanceView.Get()) {
        paid->SetGems(BillingManager::PaidGems());
        paid->SetBalances(BillingManager::BalanceInfo());
    }
}
