#include "roster/exchange/ExchangeList.h"

#include "content/MasterExchange.h"
#include "engine/Log.h"

#include <string>

ExchangeList* ExchangeList::Create(const MasterExchange& exchange) {
    engine::Log(engine::LogLevel::Info,
                "exchange list: the recipe list of shop " + std::to_string(exchange.id()) + " is not available");
    return nullptr;
}
