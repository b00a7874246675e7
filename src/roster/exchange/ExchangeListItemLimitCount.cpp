/*
 * Builds one count line from its template and shows only the nodes its kind needs. The four Create
 * functions just choose the kind and pass on to Build, which loads the view, resolves the nodes,
 * hides them all and switches on the chosen ones. There is no way to change a finished line, so a
 * new count needs a new line.
 */
#include "roster/exchange/ExchangeListItemLimitCount.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "ui/ThumNodes.h"

#include <string>

ExchangeListItemLimitCount_NodeGroup::ExchangeListItemLimitCount_NodeGroup(const engine::Object& root)
    : TodayLeftText(root.Find("Ref_exchange_limit_count/Ref_today_exchange")),
      MonthlyLeftText(root.Find("Ref_exchange_limit_count/Ref_monthly_exchange")),
      TotalLeftText(root.Find("Ref_exchange_limit_count/Ref_total_exchange")),
      LimitlessText(root.Find("Ref_exchange_limit_count/Ref_not_exchange")),
      LimitCountText(root.Find("Ref_exchange_num_count/Ref_exchange_num")),
      LimitCountZero(root.Find("Ref_exchange_num_count/Ref_exchange_not_num")),
      LimitCountSuffixText(root.Find("Ref_exchange_num_base")) {}

ExchangeListItemLimitCount* ExchangeListItemLimitCount::CreateAsLimitless(engine::Object* parent) {
    return Build(Kind::Limitless, 0, parent);
}
ExchangeListItemLimitCount* ExchangeListItemLimitCount::CreateAsTotlalCount(int32_t count, engine::Object* parent) {
    return Build(Kind::Total, count, parent);
}
ExchangeListItemLimitCount* ExchangeListItemLimitCount::CreateAsMonthlyCount(int32_t count, engine::Object* parent) {
    return Build(Kind::Monthly, count, parent);
}
ExchangeListItemLimitCount* ExchangeListItemLimitCount::CreateAsTodayCount(int32_t count, engine::Object* parent) {
    return Build(Kind::Today, count, parent);
}

ExchangeListItemLimitCount* ExchangeListItemLimitCount::Build(Kind kind, int32_t count, engine::Object* parent) {
    auto* line = CreateView<ExchangeListItemLimitCount>(BundlePath, TemplatePath, parent);
    if (!line) {
        engine::Log(engine::LogLevel::Error, "exchange list: the count line template does not load");
        return nullptr;
    }
    // Resolved here and not in a SetUp override, so the node group is empty until Build gets this
    // far.
    line->m_NodeGroup = ExchangeListItemLimitCount_NodeGroup(line->GetObject());
    line->m_Kind = kind;
    line->m_Count = kind == Kind::Limitless ? 0 : count;
    const ExchangeListItemLimitCount_NodeGroup& nodes = line->m_NodeGroup;
    // The template may have any of these active, so all go off before the kind is applied.
    for (const auto* node : {&nodes.TodayLeftText, &nodes.MonthlyLeftText, &nodes.TotalLeftText, &nodes.LimitlessText,
                             &nodes.LimitCountText, &nodes.LimitCountZero, &nodes.LimitCountSuffixText})
        thumbnail::SetActive(*node, false);
    switch (kind) {
    // Returns early, which leaves the number, the zero node and the suffix hidden.
    case Kind::Limitless: thumbnail::SetActive(nodes.LimitlessText, true); return line;
    case Kind::Total: thumbnail::SetActive(nodes.TotalLeftText, true); break;
    case Kind::Monthly: thumbnail::SetActive(nodes.MonthlyLeftText, true); break;
    case Kind::Today: thumbnail::SetActive(nodes.TodayLeftText, true); break;
    }
    thumbnail::SetActive(nodes.LimitCountSuffixText, true);
    thumbnail::SetText(nodes.LimitCountText, std::to_string(count));
    // The number and the zero node exclude each other: a count of 3 shows "3", while 0 or a
    // negative count shows LimitCountZero instead.
    thumbnail::SetActive(nodes.LimitCountText, count > 0);
    thumbnail::SetActive(nodes.LimitCountZero, count < 1);
    return line;
}
