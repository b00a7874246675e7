#pragma once
// The set-up shared by the benchmarks that enter a sample scene: the packed sample bundles, the views
// of the scene flow and the action-script components.

#include "SampleBundles.h"

#include "engine/EngineComponents.h"
#include "engine/Runtime.h"
#include "script/ScriptComponents.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "shell/scenes/StartScene.h"

/// Needs CLIENT_SAMPLE_BUNDLES defined for the benchmark.
inline void UseSampleScenes(engine::Runtime& runtime) {
    UseSampleBundles();
    engine::ComponentRegistry& registry = runtime.Registry();
    engine::RegisterEngineComponents(registry);
    RegisterShellControls(registry);
    RegisterShellViews(registry);
    RegisterSceneViews(registry);
    RegisterScriptComponents(registry);
}
