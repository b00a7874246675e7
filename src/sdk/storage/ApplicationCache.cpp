/*
 * Forwards the cache's static access points to one shared lifecycle object.
 */
#include "sdk/storage/ApplicationCache.h"

#include <stdexcept>

namespace Tessera {

namespace {

CacheLifecycle<ApplicationCache>& Lifecycle() {
    // Built on the first call, which C++ makes thread-safe.
    static CacheLifecycle<ApplicationCache> lifecycle;
    return lifecycle;
}

}  // namespace

std::shared_ptr<ApplicationCache> ApplicationCache::Instance() { return Lifecycle().Instance(); }

std::shared_ptr<ApplicationCache> ApplicationCache::Require() {
    // The local pointer keeps the checked instance alive, even if Reset runs before the return.
    auto cache = Instance();
    if (!cache) throw std::runtime_error("ApplicationCache is not available");
    return cache;
}

bool ApplicationCache::IsAlive() { return Lifecycle().IsAlive(); }

void ApplicationCache::Reset() { Lifecycle().Destroy(); }

}  // namespace Tessera
