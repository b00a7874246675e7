#pragma once
// The SDK's process-wide, thread-safe in-memory cache (session key, platform answers, enumeration tables,
// scene parameters). Nothing in it is persisted.

#include "sdk/storage/CacheLifecycle.h"
#include "sdk/storage/ConcurrentMemory.h"

#include <memory>

namespace Tessera {

/// Callers ask Instance on every use instead of keeping the instance. It survives scene changes.
class ApplicationCache final : public ConcurrentMemory {
public:
    /// Any thread; the first call of a worker waits until the main thread has created the cache.
    /// Null while the dispatcher shuts down and no cache exists.
    static std::shared_ptr<ApplicationCache> Instance();
    /// Instance, or std::runtime_error when there is none.
    static std::shared_ptr<ApplicationCache> Require();
    static bool IsAlive();
    /// Destroys the cache (application end, tests); the next Instance creates a new, empty one.
    static void Reset();

private:
    friend class CacheLifecycle<ApplicationCache>;
    ApplicationCache() = default;
};

}  // namespace Tessera
