/*
 * Draws type numbers from one atomic counter, so concurrent first uses get different numbers.
 */
#include "engine/TypeId.h"

#include <atomic>

namespace engine::detail {

TypeId NextTypeId() {
    static std::atomic<TypeId> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::detail
