#pragma once
// The twin of the application cache whose values last only while the scene it was created in is loaded.

#include "sdk/storage/CacheLifecycle.h"
#include "sdk/storage/ConcurrentMemory.h"

#include <memory>

namespace Tessera {

class SceneCache final : public ConcurrentMemory {
public:
    /// Any thread; the first call of a worker waits until the main thread has created the cache.
    /// Null while the dispatcher shuts down and no cache exists.
    static std::shared_ptr<IMemory> Instance();
    static bool IsAlive();
    /// Main thread. The engine calls this when a scene load replaces the active scene: the cache and its
    /// values go, and the next Instance creates a new, empty one.
    static void OnSceneChanged();

private:
    friend class CacheLifecycle<SceneCache>;
    SceneCache() = default;
};

}  // namespace Tessera
