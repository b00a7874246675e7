#pragma once
// Whether an exchange shop of the master data is open to the player now.

#include <cstdint>

class ExchangeOpening {
public:
    /// The one master exchange row of the id is within its period at the application time, and its
    /// unlock episode, when it names one, is cleared. No row, several rows, or an unlock episode the
    /// quest-progress tree lacks: closed.
    static bool IsOpenExchange(int32_t exchangeId);
};
