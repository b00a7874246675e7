/*
 * Looks each canvas up afresh in the current runtime, first by its path under the adjusting parent
 * and then by its plain name, so no pointer outlives a scene change here.
 */
#include "ui/SceneCanvases.h"

#include "engine/Runtime.h"

namespace {

engine::Object* FindEither(const char* adjustedPath, const char* plainName) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    if (engine::Object* adjusted = runtime->Find(adjustedPath)) return adjusted;
    return runtime->Find(plainName);
}

}  // namespace

engine::Object* SceneCanvases::SystemCanvas() {
    return FindEither("SystemAdjustmentCanvas/SystemCanvas", "SystemCanvas");
}

engine::Object* SceneCanvases::MainCanvas() { return FindEither("MainAdjustmentCanvas/MainCanvas", "MainCanvas"); }
