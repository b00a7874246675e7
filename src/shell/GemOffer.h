#pragma once
// The shop's offer to buy gems when a continue costs more than the player holds. Until the shop
// registers itself at start-up there is no offer.

#include "state/SeamRegistration.h"

class PopupBase;

class GemOffer {
public:
    virtual ~GemOffer() = default;
    /// The gem-shortage popup of a continue, created but not yet shown; nullptr when there is none.
    virtual PopupBase* CreateContinueGemPurchaseConfirm() { return nullptr; }
};

/// nullptr restores the default; the offer must outlive its registration.
inline void SetGemOffer(GemOffer* offer) { SeamRegistration<GemOffer>::Set(offer); }
inline GemOffer& GetGemOffer() { return SeamRegistration<GemOffer>::Get(); }
