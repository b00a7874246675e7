#pragma once
// The gem balance views of the purchase history's breakdown page: the total, the free gems, and the
// paid gems with one row per purchased product giving its amount and what is left of it.

#include "engine/Ref.h"
#include "net/GachaStoreRecords.h"
#include "shell/ViewBase.h"

#include <cstdint>
#include <string>

namespace engine {
class Text;
}

inline constexpr const char* GemBalancesBundlePath = "Download/UiPopup/Pack_PurchaseHistory";

struct GemTotalBalance_NodeGroup {
    engine::Ref<engine::Text> AmountText;  ///< "Ref_Gem_TotalBalance_Count"
};

/// Each view of this file: built with no parent by Create (nullptr, logged, when its template cannot
/// be loaded), placed by the caller, never run through an appear. Main thread only.
class GemTotalBalance final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "Gem_TotalBalance.prefab";
    static GemTotalBalance* Create();
    void SetTotalGem(int32_t gems);
    const GemTotalBalance_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    GemTotalBalance_NodeGroup m_NodeGroup;
};

struct GemFreeBalance_NodeGroup {
    engine::Ref<engine::Text> AmountText;  ///< "Ref_Gem_FreeBalance_Count"
};

class GemFreeBalance final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "Gem_FreeBalance.prefab";
    static GemFreeBalance* Create();
    void SetGems(int32_t gems);
    const GemFreeBalance_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    GemFreeBalance_NodeGroup m_NodeGroup;
};

struct GemCompensationBalanceItem_NodeGroup {
    engine::Ref<engine::Object> GemProductTop;       ///< "Ref_Gem"
    engine::Ref<engine::Object> PackProductTop;      ///< "Ref_LimitedPack"
    engine::Ref<engine::Text> GemProductCount;       ///< "Ref_Gem/Ref_Gem_CompensationBalance_ItemCount"
    engine::Ref<engine::Text> PackProductName;       ///< "Ref_LimitedPack/Ref_ProdcutName"
    engine::Ref<engine::Text> PackProductCount;      ///< "Ref_LimitedPack/Ref_Gem_CompensationBalance_PackCount"
    engine::Ref<engine::Text> BalanceCount;          ///< "Ref_Gem_CompensationBalance_Count"
};

/// One paid product: the gem part for gems (shop_type 1), else the pack part.
class GemCompensationBalanceItem final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "GemItem.prefab";
    static GemCompensationBalanceItem* Create();
    void SetShopType(int32_t shopType);
    void SetPackProductName(const std::string& name);
    /// Into the count of the part shown.
    void SetProductCount(int32_t amount);
    void SetBalanceCount(int32_t amount);
    const GemCompensationBalanceItem_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    GemCompensationBalanceItem_NodeGroup m_NodeGroup;
    bool m_IsGem = true;
};

struct GemCompensationBalance_NodeGroup {
    engine::Ref<engine::Object> ItemParent;  ///< "Ref_GemItem_Position"
    engine::Ref<engine::Text> AmountText;    ///< "Ref_GemItem_Total/Ref_Gem_CompensationBalance_Count"
};

/// The paid gems.
class GemCompensationBalance final : public ViewBase {
public:
    static constexpr const char* TemplatePath = "Gem_CompensationBalance.prefab";
    static GemCompensationBalance* Create();
    void SetGems(int32_t gems);
    /// One row per entry in list order under ItemParent; an entry whose ShopID has no shop row is left
    /// out, logged. Rows are only added.
    void SetBalances(const net::wire::List<net::wire::BalanceInfo>& balances);
    const GemCompensationBalance_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    GemCompensationBalance_NodeGroup m_NodeGroup;
};
