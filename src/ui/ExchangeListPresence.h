#pragma once
// Whether the exchange list is open in the scene, where equipment cells count the owned pieces of a
// whole equipment group. Until the growth screens register their answer at start-up, it never is.

#include "state/SeamRegistration.h"

class ExchangeListPresence {
public:
    virtual ~ExchangeListPresence() = default;
    virtual bool IsExchangeListActive() const { return false; }
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetExchangeListPresence(const ExchangeListPresence* presence) {
    SeamRegistration<const ExchangeListPresence>::Set(presence);
}
inline const ExchangeListPresence& GetExchangeListPresence() {
    return SeamRegistration<const ExchangeListPresence>::Get();
}
