#pragma once
// The gem balances a reward answer sends with its row.

#include <cstdint>

namespace net::wire { struct UserVirtualMoneySummary; }

class SaveGem {
public:
    SaveGem() = default;
    /// Numbers that do not parse read as 0.
    explicit SaveGem(const net::wire::UserVirtualMoneySummary& row);

    int32_t Id = 0;
    int32_t VirtualMoneyMasterId = 0;
    int32_t AppleAmount = 0;
    int32_t GoogleAmount = 0;
    int32_t FreeAmount = 0;
};
