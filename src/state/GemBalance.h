#pragma once
// What the currency queries and the reward records use of the store's billing manager, which keeps the
// gem balances of the user's billing information. Until the store registers its own, every balance is
// 0 and setting one does nothing.

#include <cstdint>

class GemBalance {
public:
    virtual ~GemBalance() = default;
    virtual int32_t FreeGems() const { return 0; }
    virtual int32_t PaidGems() const { return 0; }
    /// Free plus paid gems, capped at 99999999.
    virtual int32_t TotalGemAmount() const { return 0; }
    /// The free balance as a reward answer states it.
    virtual void SetFreeGems(int32_t /*amount*/) {}
    /// The paid balance (the store amounts together) as an answer states it.
    virtual void SetPaidGems(int32_t /*amount*/) {}
};

/// nullptr restores the empty balance; the balance must outlive its registration.
void SetGemBalance(GemBalance* balance);
GemBalance& GetGemBalance();
