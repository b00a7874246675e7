// Scenario scripts from content, played: any bytes are the script of a story view over the packed sample
// bundles in a headless runtime, stepped for a bounded number of frames with a tap now and then, then
// skipped. No frame may throw, and the skip must end the view within a bounded number of frames: no
// script holds the runner for ever.

#include "content/AssetBundleCache.h"
#include "engine/BuiltinResources.h"
#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/InputServices.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "scenario/ScenarioComponents.h"
#include "scenario/ScenarioControl.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/view/Avg.h"
#include "shell/BaseScene.h"
#include "shell/ShellControls.h"
#include "shell/ViewTypes.h"
#include "state/session/TemporaryData.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int PlayFrames = 240;
constexpr int TapEvery = 10;
/// The skip ends the runner on its next frame; the view then takes its disappearing animation.
constexpr int SkipFrames = 120;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScenarioUtility::Reset();
    TemporaryData::Reset();
    AssetBundleCache::Reset();
    AssetBundleCache::UseBuiltinResources(std::make_shared<engine::BuiltinResources>(CLIENT_BUILTIN_DIR));
    {
        engine::ManualClock clock;
        engine::Runtime runtime(clock, engine::NullRenderer::Instance());
        engine::RegisterEngineComponents(runtime.Registry());
        RegisterShellControls(runtime.Registry());
        RegisterShellViews(runtime.Registry());
        RegisterScenarioComponents(runtime.Registry());
        runtime.Service<engine::InputServices>().GetScreen().SetResolution(1136, 640);
        BuildBaseScene(runtime);
        engine::Object* popups = runtime.Find("SystemCanvas/PopupRoot");
        Avg* made = Avg::Create(std::string(reinterpret_cast<const char*>(data), size), false);
        if (!popups || !made) {
            std::fprintf(stderr, "scenario_run_fuzzer: no story view over %s\n", CLIENT_BUILTIN_DIR);
            std::abort();
        }
        made->GetObject().SetParent(popups, false);
        made->Appear();
        const engine::Ref<Avg> view(made);
        const engine::Ref<engine::Object> root(made->GetObject());
        for (int frame = 1; frame <= PlayFrames && view; ++frame) {
            runtime.Step();
            engine::Object* tapArea = view && frame % TapEvery == 0 ? root->Find("TapArea") : nullptr;
            if (auto* button = tapArea ? tapArea->GetComponent<engine::Button>() : nullptr) button->OnClick().Raise();
        }
        if (ScenarioControl* control = root ? root->GetComponent<ScenarioControl>() : nullptr) control->OnSkipButton();
        for (int frame = 0; frame < SkipFrames && view; ++frame) runtime.Step();
        if (view) {
            std::fprintf(stderr, "scenario_run_fuzzer: the skip left the view for %d frames\n", SkipFrames);
            std::abort();
        }
    }
    ScenarioUtility::Reset();
    TemporaryData::Reset();
    AssetBundleCache::Reset();
    return 0;
}
