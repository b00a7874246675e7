#pragma once
// What the result-code handlers do to the exchange screens above this folder. Until the exchange
// screens register themselves at start-up, the step does nothing.

#include "state/SeamRegistration.h"

class ExchangeScreens {
public:
    virtual ~ExchangeScreens() = default;
    /// Closes the open exchange confirmation and rebuilds the open recipe list.
    virtual void CloseExchangeConfirmAndRefreshList() {}
};

/// nullptr restores the default; the screens must outlive their registration.
inline void SetExchangeScreens(ExchangeScreens* screens) { SeamRegistration<ExchangeScreens>::Set(screens); }
inline ExchangeScreens& GetExchangeScreens() { return SeamRegistration<ExchangeScreens>::Get(); }
