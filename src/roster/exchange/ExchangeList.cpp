#include "roster/exchange/ExchangeList.h"

#include "engine/Log.h"
#include "roster/exchange/ExchangeListItem.h"
#include "state/session/SaveExchangeReward.h"

#include <string>

ExchangeList_NodeGroup::ExchangeList_NodeGroup(const engine::Object&) {}

ExchangeList* ExchangeList::Create(const ::MasterExchange& exchange) {
    engine::Log(engine::LogLevel::Info,
                "exchange list: the recipe list of shop " + std::to_string(exchange.id()) + " is not available");
    return nullptr;
}

ExchangeList* ExchangeList::Find() { return nullptr; }

SaveData::List<SaveExchangeReward> ExchangeList::ListedRewards() { return {}; }

void ExchangeList::Refresh() {}

std::vector<ExchangeListItem*> ExchangeList::GetListItems() const { return {}; }

std::vector<ExchangeListItem*> ExchangeList::ListItemInstances() const { return {}; }

std::optional<InputListenerClass> ExchangeList::InputListenerType() const { return std::nullopt; }

void ExchangeList::OnAfterAppear() {}

void ExchangeList::Update() { PopupBase::Update(); }

engine::Object* ExchangeList::CreateRow(engine::Object&, int32_t) { return nullptr; }

void ExchangeList::PointRow(engine::Object&, int32_t) {}
