#include "roster/exchange/ExchangeListItem.h"

#include "ui/Thum205x115.h"
#include "ui/Thum205x115Extend.h"

ExchangeListItem_NodeGroup::ExchangeListItem_NodeGroup(const engine::Object&) {}

ExchangeListItem* ExchangeListItem::Create(const SaveExchangeReward&, engine::Object*) { return nullptr; }

void ExchangeListItem::SetExchangeReward(const SaveExchangeReward& exchangeReward) { m_ExchangeReward = exchangeReward; }

bool ExchangeListItem::CoveredByBlackBoardBecouseOfExchangeCountOver() const { return false; }

void ExchangeListItem::OnExchangeButtonClick() {}

void ExchangeListItem::OnCharaFaceClick() {}

Thum205x115Extend* ExchangeListItem::BaseThum(int index) const {
    return index >= 0 && index < 4 ? m_BaseThums[static_cast<std::size_t>(index)].Get() : nullptr;
}

std::optional<InputListenerClass> ExchangeListItem::InputListenerType() const { return std::nullopt; }

void ExchangeListItem::SetUp() { ViewBase::SetUp(); }

void ExchangeListItem::SetBaseItems() {}
void ExchangeListItem::SetPeriod() {}
void ExchangeListItem::SetCounts() {}
void ExchangeListItem::SetSeal() {}
void ExchangeListItem::SetCharaFace() {}

void ExchangeListItem_InputListener::SetUp() {}
