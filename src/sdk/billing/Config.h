#pragma once
// Settings of the store layer. Main thread.

#include <cstdint>

namespace Tessera::Billing {

class Config {
public:
    static constexpr int32_t DefaultMaxRetryRefreshReceiptCount = 3;

    /// How many receipt refreshes one purchased product may be offered.
    static int32_t MaxRetryRefreshReceiptCount();
    static void SetMaxRetryRefreshReceiptCount(int32_t count);
    /// Every setting back to its default; a process starts with the defaults.
    static void FillDefault();
};

}  // namespace Tessera::Billing
