/*
 * Keeps the retry limit in one variable shared by the whole process; the setter stores the count
 * unchanged, zero and negative values included.
 */
#include "sdk/billing/Config.h"

namespace Tessera::Billing {

namespace {
int32_t maxRetryRefreshReceiptCount = Config::DefaultMaxRetryRefreshReceiptCount;
}

int32_t Config::MaxRetryRefreshReceiptCount() { return maxRetryRefreshReceiptCount; }

void Config::SetMaxRetryRefreshReceiptCount(int32_t count) { maxRetryRefreshReceiptCount = count; }

void Config::FillDefault() { maxRetryRefreshReceiptCount = DefaultMaxRetryRefreshReceiptCount; }

}  // namespace Tessera::Billing
