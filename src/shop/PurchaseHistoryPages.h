/*
 * Declares the views that fill the purchase history popup, each paired with a node group that
 * holds the references its writes go through. The static Create functions are the way to get a
 * filled view, as a newly constructed one has an empty node group. A list page creates its own
 * rows from BillingManager's data and picks the row class per entry, so its callers pass only a
 * page index and a page size.
 */
#pragma once
// The pages and rows of the purchase history: one page of a history list, the balances breakdown, a
// gem purchase or usage row and a limited-pack purchase row.

#include "engine/Ref.h"
#include "net/GachaStoreRecords.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Object;
class Text;
}  // namespace engine
class GemCompensationBalance;
class GemFreeBalance;
class GemTotalBalance;

// Both page templates are loaded from this bundle, and both row templates from the one below.
inline constexpr const char* PurchaseHistoryBundlePath = "Download/UiPopup/Pack_PurchaseHistory";
inline constexpr const char* PurchaseHistoryRowBundlePath = "Download/UiParts/Pack_PurchaseHistoryListItem";

// References to one row's nodes, purchase and usage layouts together. A node the template lacks
// leaves its reference empty, so test Get() before use.
struct PurchaseHistoryListItem_NodeGroup {
    PurchaseHistoryListItem_NodeGroup() = default;
    explicit PurchaseHistoryListItem_NodeGroup(const engine::Object& root);

    // Shown for a purchase entry and hidden for a usage entry; UseContainer is the reverse.
    engine::Ref<engine::Object> PurchaseContainer;
    engine::Ref<engine::Text> PurchaseDescription;
    engine::Ref<engine::Text> PurchasePrice;
    engine::Ref<engine::Text> PurchaseAmount;
    engine::Ref<engine::Text> PurchaseDate;
    engine::Ref<engine::Text> PurchaseTime;
    engine::Ref<engine::Object> UseContainer;
    engine::Ref<engine::Text> UseDescription;
    engine::Ref<engine::Text> UseDate;
    engine::Ref<engine::Text> UseTime;
    engine::Ref<engine::Text> UseText;
};

/// Each view of this file is main thread only.
class PurchaseHistoryListItem final : public ViewBase {
public:
    // Chooses the layout inside the shared template, not the template itself.
    enum class HistoryItemType { Purchase = 0, Usage = 1 };
    static constexpr const char* TemplatePath = "PurchaseHistoryListItem.prefab";

    /// Under parent, filled; nullptr (logged) when the template cannot be loaded.
    static PurchaseHistoryListItem* Create(HistoryItemType type, const net::wire::BillingHistoryInfo& entry,
                                           engine::Object* parent = nullptr);
    // Overwrites the row in place; it may be called again with another entry or type.
    void SetHistory(HistoryItemType type, const net::wire::BillingHistoryInfo& entry);

    static std::string GetPurchaseDescriptionText(const net::wire::BillingHistoryInfo& entry);
    static std::string GetUsageDescriptionText(const net::wire::BillingHistoryInfo& entry);
    static std::string GetPriceText(const net::wire::BillingHistoryInfo& entry);
    static std::string GetAmountText(const net::wire::BillingHistoryInfo& entry);
    static std::string GetDateString(const net::wire::BillingHistoryInfo& entry);
    static std::string GetTimeString(const net::wire::BillingHistoryInfo& entry);

    const PurchaseHistoryListItem_NodeGroup& NodeGroup() const { return m_NodeGrouop; }
    std::optional<HistoryItemType> ItemType() const { return m_ItemType; }

private:
    PurchaseHistoryListItem_NodeGroup m_NodeGrouop;
    // Empty until SetHistory first runs, which Create does before returning the row.
    std::optional<HistoryItemType> m_ItemType;
};

struct PurchaseHistoryList_LimitedPack_NodeGroup {
    PurchaseHistoryList_LimitedPack_NodeGroup() = default;
    explicit PurchaseHistoryList_LimitedPack_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> PurchaseContainer;
    engine::Ref<engine::Text> PurchaseDescription;
    engine::Ref<engine::Text> PurchaseName;
    engine::Ref<engine::Text> PurchasePrice;
    engine::Ref<engine::Text> PurchaseDate;
    engine::Ref<engine::Text> PurchaseTime;
};

// PurchaseHistoryListPage uses this row only for purchase entries whose shop type equals
// LimitedPackShopType; it loads its own template, with a label for the product name.
class PurchaseHistoryList_LimitedPack final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "PurchaseHistoryList_LimitedPack.prefab";

    static PurchaseHistoryList_LimitedPack* Create(const net::wire::BillingHistoryInfo& entry, engine::Object* parent = nullptr);
    void SetHistory(const net::wire::BillingHistoryInfo& entry);

    static std::string GetPurchaseDescriptionText(const net::wire::BillingHistoryInfo& entry);
    static std::string GetPriceText(const net::wire::BillingHistoryInfo& entry);
    static std::string GetDateString(const net::wire::BillingHistoryInfo& entry);
    static std::string GetTimeString(const net::wire::BillingHistoryInfo& entry);

    const PurchaseHistoryList_LimitedPack_NodeGroup& NodeGroup() const { return m_NodeGrouop; }

private:
    PurchaseHistoryList_LimitedPack_NodeGroup m_NodeGrouop;
};

struct PurchaseHistoryListPage_NodeGroup {
    engine::Ref<engine::Object> Content;     ///< "Ref_Scroll View/Ref_Viewport/Ref_Content"
    engine::Ref<engine::Object> NoDataText;  ///< "Ref_NoHistoryText"
};

class PurchaseHistoryListPage final : public ViewBase {
public:
    // Separate from HistoryItemType despite the matching names; Create maps one to the other by
    // name, not by number.
    enum class HistoryPageType { Purchase = 0, Usage = 1 };
    static constexpr const char* TemplatePath = "HistoryPage.prefab";

    /// Not placed yet, filled; nullptr (logged) when the template cannot be loaded.
    static PurchaseHistoryListPage* Create(HistoryPageType type, int32_t pageIndex, int32_t pageItemCount);
    /// The rows of the page: every row before goes.
    void Refresh(int32_t pageIndex, int32_t pageItemCount);
    // Asks BillingManager on each call and keeps nothing, so the next Refresh picks up whatever it
    // holds by then. Empty only for a value outside the enum.
    static std::optional<net::wire::List<net::wire::BillingHistoryInfo>> GetHistoryInfo(HistoryPageType type);

    HistoryPageType Type() const { return m_Type; }
    const PurchaseHistoryListPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    HistoryPageType m_Type = HistoryPageType::Purchase;
    // Follows m_Type and is set with it in Create; if the two differed, entries of one list would
    // be drawn in the other's layout.
    PurchaseHistoryListItem::HistoryItemType m_ItemType = PurchaseHistoryListItem::HistoryItemType::Purchase;
    PurchaseHistoryListPage_NodeGroup m_NodeGroup;
};

struct PurchaseHistoryBreakdownPage_NodeGroup {
    engine::Ref<engine::Text> DateText;  ///< "Ref_Breakdown_DateTime/Ref_date"
    engine::Ref<engine::Text> TimeText;  ///< "Ref_Breakdown_DateTime/Ref_time"
    // This and the next two are child views rather than labels, each empty if its creation failed.
    engine::Ref<GemTotalBalance> TotalBalanceView;
    engine::Ref<GemFreeBalance> FreeBalanceView;
    engine::Ref<GemCompensationBalance> CompensationBalanceView;
};

class PurchaseHistoryBreakdownPage final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "BreakdownPage.prefab";

    /// Not placed yet, filled; nullptr (logged) when the template cannot be loaded.
    static PurchaseHistoryBreakdownPage* Create();
    /// The balances at the application time.
    void Refresh();
    const PurchaseHistoryBreakdownPage_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    // Filled by Create before it calls Refresh, which skips empty references.
    PurchaseHistoryBreakdownPage_NodeGroup m_NodeGroup;
};
