// View templates from outside: parse, instantiate with the engine's components, step a frame and
// copy the live tree.

#include "SpriteResolver.h"

#include "engine/Asset.h"
#include "engine/AssetLoaders.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// Member order matters: the runtime is built from the clock, so the clock is declared first and
// destroyed after it. The constructor body runs once all members exist, which is why it can
// already fill the runtime's registry.
struct World {
    World() {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        engine::RegisterEngineComponents(runtime.Registry());
    }
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    fuzz_support::SpriteResolver resolver;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One world serves all inputs, so registration is paid for once, but whatever an input creates
    // must be destroyed again before it returns.
    static World world;
    auto parsed = engine::ViewTemplate::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                              "Fuzz.prefab", world.resolver);
    if (!parsed) return 0;
    engine::Object& root = parsed.Value()->Instantiate(world.runtime);
    world.runtime.Step();
    // The copy is taken after a step, so it starts from a tree that has already run.
    engine::Object& copy = engine::Instantiate(root);
    world.runtime.DestroyImmediate(copy);
    world.runtime.DestroyImmediate(root);
    return 0;
}
