#pragma once
// The exchange screens' answer to the result-code handlers: an offer refused as out of its period
// closes the open confirmation and rebuilds the open recipe list.

#include "net/request/ExchangeScreens.h"

class ExchangeScreenAnswers final : public ExchangeScreens {
public:
    void CloseExchangeConfirmAndRefreshList() override;
};
