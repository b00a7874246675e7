/*
 * Forwards the calls to one function-local lifecycle object, built on first use, so they all act
 * on the same scene cache.
 */
#include "sdk/storage/SceneCache.h"

namespace Tessera {

namespace {

CacheLifecycle<SceneCache>& Lifecycle() {
    static CacheLifecycle<SceneCache> lifecycle;
    return lifecycle;
}

}  // namespace

std::shared_ptr<IMemory> SceneCache::Instance() { return Lifecycle().Instance(); }

bool SceneCache::IsAlive() { return Lifecycle().IsAlive(); }

void SceneCache::OnSceneChanged() { Lifecycle().Destroy(); }

}  // namespace Tessera
