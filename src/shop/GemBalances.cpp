/*
 * Fills the views of a gem balance listing: one-number views for the total and the free gems, and
 * a compensation view that gets a child row for each balance entry with a shop row. SetBalances
 * looks up that shop row in the master data and lets its type choose the gem or the pack layout
 * before the name and the counts are written. Views are created first and filled through their
 * setters, which skip nodes the template lacks.
 */
#include "shop/GemBalances.h"

#include "content/MasterData.h"
#include "content/MasterShopGem.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "shell/ViewNodeLookup.h"

#include <algorithm>
#include <string>

namespace {

// SetShopType compares with GemShopType alone, so any other type gets the pack layout;
// PackShopType decides only whether a product name is written.
constexpr int32_t GemShopType = 1;
constexpr int32_t PackShopType = 2;

// Writes plain decimal digits without grouping: 12000 appears as "12000".
void Write(const engine::Ref<engine::Text>& label, int32_t value) {
    if (label) label->SetText(std::to_string(value));
}

}  // namespace

GemTotalBalance* GemTotalBalance::Create() {
    auto* view = CreateView<GemTotalBalance>(GemBalancesBundlePath, TemplatePath);
    if (view) view->m_NodeGroup.AmountText = FindNodeComponent<engine::Text>(view->GetObject(), "Ref_Gem_TotalBalance_Count");
    return view;
}

void GemTotalBalance::SetTotalGem(int32_t gems) { Write(m_NodeGroup.AmountText, gems); }

GemFreeBalance* GemFreeBalance::Create() {
    auto* view = CreateView<GemFreeBalance>(GemBalancesBundlePath, TemplatePath);
    if (view) view->m_NodeGroup.AmountText = FindNodeComponent<engine::Text>(view->GetObject(), "Ref_Gem_FreeBalance_Count");
    return view;
}

void GemFreeBalance::SetGems(int32_t gems) { Write(m_NodeGroup.AmountText, gems); }

GemCompensationBalanceItem* GemCompensationBalanceItem::Create() {
    auto* view = CreateView<GemCompensationBalanceItem>(GemBalancesBundlePath, TemplatePath);
    if (!view) return nullptr;
    const engine::Object& root = view->GetObject();
    GemCompensationBalanceItem_NodeGroup& nodes = view->m_NodeGroup;
    // The template holds both layouts side by side, and SetShopType switches one on and the other
    // off.
    nodes.GemProductTop = root.Find("Ref_Gem");
    nodes.PackProductTop = root.Find("Ref_LimitedPack");
    nodes.GemProductCount = FindNodeComponent<engine::Text>(root, "Ref_Gem/Ref_Gem_CompensationBalance_ItemCount");
    nodes.PackProductName = FindNodeComponent<engine::Text>(root, "Ref_LimitedPack/Ref_ProdcutName");
    nodes.PackProductCount = FindNodeComponent<engine::Text>(root, "Ref_LimitedPack/Ref_Gem_CompensationBalance_PackCount");
    nodes.BalanceCount = FindNodeComponent<engine::Text>(root, "Ref_Gem_CompensationBalance_Count");
    return view;
}

void GemCompensationBalanceItem::SetShopType(int32_t shopType) {
    // The flag is kept because SetProductCount needs it later to pick the label of the active
    // layout.
    m_IsGem = shopType == GemShopType;
    if (engine::Object* gem = m_NodeGroup.GemProductTop.Get()) gem->SetActive(m_IsGem);
    if (engine::Object* pack = m_NodeGroup.PackProductTop.Get()) pack->SetActive(!m_IsGem);
}

void GemCompensationBalanceItem::SetPackProductName(const std::string& name) {
    if (m_NodeGroup.PackProductName) m_NodeGroup.PackProductName->SetText(name);
}

// Call SetShopType first: the count goes to the gem or the pack label according to the flag it
// left.
void GemCompensationBalanceItem::SetProductCount(int32_t amount) {
    Write(m_IsGem ? m_NodeGroup.GemProductCount : m_NodeGroup.PackProductCount, amount);
}

void GemCompensationBalanceItem::SetBalanceCount(int32_t amount) { Write(m_NodeGroup.BalanceCount, amount); }

GemCompensationBalance* GemCompensationBalance::Create() {
    auto* view = CreateView<GemCompensationBalance>(GemBalancesBundlePath, TemplatePath);
    if (!view) return nullptr;
    view->m_NodeGroup.ItemParent = view->GetObject().Find("Ref_GemItem_Position");
    view->m_NodeGroup.AmountText =
        FindNodeComponent<engine::Text>(view->GetObject(), "Ref_GemItem_Total/Ref_Gem_CompensationBalance_Count");
    return view;
}

void GemCompensationBalance::SetGems(int32_t gems) { Write(m_NodeGroup.AmountText, gems); }

// Rows are only added here, not cleared, so a further call on the same view appends after the rows
// already there.
void GemCompensationBalance::SetBalances(const net::wire::List<net::wire::BalanceInfo>& balances) {
    const auto& shops = MasterData::shopGems();
    for (const net::wire::BalanceInfo& balance : balances) {
        // A linear search by id. The table may hold null rows, so the pointer is tested before its
        // id is read.
        const auto shop = std::find_if(shops.begin(), shops.end(),
                                       [&](const auto& row) { return row && row->id() == balance.ShopID; });
        if (shop == shops.end()) {
            // Without its shop row the entry is neither gems nor a pack.
            engine::Log(engine::LogLevel::Warning,
                        "gem balances: shop " + std::to_string(balance.ShopID) + " has no shop row; left out");
            continue;
        }
        GemCompensationBalanceItem* item = GemCompensationBalanceItem::Create();
        // A row that could not be created is passed over, and the remaining entries still get
        // theirs.
        if (!item) continue;
        // The type has to come before the counts. For a pack with a ProductAmount of 2 and a
        // BalanceAmount of 300, the pack layout is switched on, its count label shows 2 and the
        // balance label 300.
        item->SetShopType((*shop)->shop_type());
        if ((*shop)->shop_type() == PackShopType) item->SetPackProductName((*shop)->name());
        item->SetProductCount(balance.ProductAmount);
        item->SetBalanceCount(balance.BalanceAmount);
        // The row is attached after its labels are filled. Without the position node it is filled
        // but not moved under this view.
        if (engine::Object* parent = m_NodeGroup.ItemParent.Get()) item->GetObject().SetParent(parent, false);
    }
}
