#pragma once
// What the currency queries read of the store's billing manager, which keeps the gem balances of the
// user's billing information. Until the store registers its own, every balance is 0.

#include <cstdint>

class GemBalance {
public:
    virtual ~GemBalance() = default;
    virtual int32_t FreeGems() const { return 0; }
    virtual int32_t PaidGems() const { return 0; }
    /// Free plus paid gems, capped at 99999999.
    virtual int32_t TotalGemAmount() const { return 0; }
};

/// nullptr restores the empty balance; the balance must outlive its registration.
void SetGemBalance(const GemBalance* balance);
const GemBalance& GetGemBalance();
