// Action-script files from content, played: the bytes are set up as a player's script, then every
// section is loaded in turn and stepped a few frames. Nothing may crash or hang, whatever the lines say.

#include "engine/Asset.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "script/TvActionScript.h"
#include "script/TvActionScriptResource.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::size_t MaxSections = 16;
constexpr int FramesPerSection = 4;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Unknown words and bad lines are logged; the log is no part of what is checked.
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    TvActionScript::Reset();
    auto& cache = runtime.CreateObject("TvActionScriptResource").AddComponent<TvActionScriptResource>();
    runtime.CreateObject("ActionScriptPlayers");
    engine::TextAsset text;
    text.bytes.assign(reinterpret_cast<const char*>(data), size);
    cache.Load("Fuzzed", &text);

    // A script may destroy its own object or its player ("destroy"), so both are held weakly.
    const engine::Ref<engine::Object> self = &runtime.CreateObject("Self");
    const engine::Ref<TvActionScript> player = &runtime.CreateObject("Player").AddComponent<TvActionScript>();
    player->Setup("Fuzzed", self.Get());
    const auto names = player->getActionNameList();
    runtime.Step(FramesPerSection);
    for (std::size_t i = 0; i < names.size() && i < MaxSections && player; ++i) {
        player->LoadAction(names[i]);
        runtime.Step(FramesPerSection);
        if (player) (void)player->IsEndActionAndAllSubScript();
    }
    if (player) player->StopAction();
    // A one-shot player of the same script ends or stays, and goes with the runtime.
    TvActionScript::PlayAndEndDelete("Fuzzed", names.empty() ? std::string("IN") : names.back(), nullptr, self.Get());
    runtime.Step(FramesPerSection);
    return 0;
}
