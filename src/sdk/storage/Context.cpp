#include "sdk/storage/Context.h"

#include <atomic>

namespace Tessera {

namespace {

// Atomic, so contexts made on several threads at once still get distinct ids.
std::atomic<int32_t> serial{0};

}  // namespace

Context::Context() : id_(serial.fetch_add(1) + 1) {}

}  // namespace Tessera
