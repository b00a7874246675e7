#include "roster/exchange/ExchangeListItemLimitCount.h"

ExchangeListItemLimitCount_NodeGroup::ExchangeListItemLimitCount_NodeGroup(const engine::Object&) {}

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

ExchangeListItemLimitCount* ExchangeListItemLimitCount::Build(Kind, int32_t, engine::Object*) { return nullptr; }
