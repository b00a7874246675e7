#pragma once
// One count line of a recipe row: how many exchanges are left today, this month or in total, or that
// the offer has no limit.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>

namespace engine {
class Object;
}

/// Children of the line's root; a child the template lacks stays none.
struct ExchangeListItemLimitCount_NodeGroup {
    ExchangeListItemLimitCount_NodeGroup() = default;
    explicit ExchangeListItemLimitCount_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> TodayLeftText;         ///< "Ref_exchange_limit_count/Ref_today_exchange"
    engine::Ref<engine::Object> MonthlyLeftText;       ///< "Ref_exchange_limit_count/Ref_monthly_exchange"
    engine::Ref<engine::Object> TotalLeftText;         ///< "Ref_exchange_limit_count/Ref_total_exchange"
    engine::Ref<engine::Object> LimitlessText;         ///< "Ref_exchange_limit_count/Ref_not_exchange"
    engine::Ref<engine::Object> LimitCountText;        ///< "Ref_exchange_num_count/Ref_exchange_num"
    engine::Ref<engine::Object> LimitCountZero;        ///< "Ref_exchange_num_count/Ref_exchange_not_num"
    engine::Ref<engine::Object> LimitCountSuffixText;  ///< "Ref_exchange_num_base"
};

/// Main thread only.
class ExchangeListItemLimitCount final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ExchangeList";
    static constexpr const char* TemplatePath = "ExchangeListItemLimitCount.prefab";

    enum class Kind { Limitless, Total, Monthly, Today };

    /// A line under parent, shown at once; nullptr (logged) when the template cannot be loaded.
    static ExchangeListItemLimitCount* CreateAsLimitless(engine::Object* parent);
    static ExchangeListItemLimitCount* CreateAsTotlalCount(int32_t count, engine::Object* parent);
    static ExchangeListItemLimitCount* CreateAsMonthlyCount(int32_t count, engine::Object* parent);
    static ExchangeListItemLimitCount* CreateAsTodayCount(int32_t count, engine::Object* parent);

    Kind GetKind() const { return m_Kind; }
    /// The count shown; 0 for the limitless line.
    int32_t Count() const { return m_Count; }
    const ExchangeListItemLimitCount_NodeGroup& NodeGroup() const { return m_NodeGroup; }

private:
    static ExchangeListItemLimitCount* Build(Kind kind, int32_t count, engine::Object* parent);

    ExchangeListItemLimitCount_NodeGroup m_NodeGroup;
    Kind m_Kind = Kind::Limitless;
    int32_t m_Count = 0;
};
