// Skeletal bodies of a boss battle: one frame of three skeletons of 40 slots and 30 bones, every bone
// keyed in rotation and translation and every slot in colour, each skeleton advanced, posed and drawn
// into its mesh. The counter frame_share is a frame's time as a share of the 33 ms frame at 30 frames
// a second.

#include "FrameShare.h"

#include "engine/Asset.h"
#include "engine/AssetLoaders.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonData.h"
#include "support/MapAssetResolver.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

namespace {

constexpr int Skeletons = 3;
constexpr int Bones = 30;
constexpr int Slots = 40;

/// A tree of bones (each the child of the one half its index), a region per slot, and a looping
/// animation of five keys on every bone and three on every slot's colour.
std::string BossJson() {
    std::string bones = R"({"name": "b0"})", slots, boneKeys, slotKeys;
    for (int i = 1; i < Bones; ++i) bones += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 40, "y": 10}})", i, i / 2);
    for (int i = 0; i < Slots; ++i) {
        slots += fmt::format(R"({}{{"name": "s{}", "bone": "b{}", "attachment": "r", "attachments": {{"r": {{"type": "region",
                              "sprite": "s", "width": 60, "height": 40}}}}}})",
                             i ? ", " : "", i, i % Bones);
        slotKeys += fmt::format(R"({}"s{}": {{"color": [{{"time": 0, "color": [1, 1, 1, 1]}}, {{"time": 1, "color": [1, 0.5, 0.5, 1]}},
                                 {{"time": 2, "color": [1, 1, 1, 1]}}]}})",
                                i ? ", " : "", i);
    }
    for (int i = 0; i < Bones; ++i)
        boneKeys += fmt::format(R"({}"b{}": {{"rotate": [{{"time": 0, "value": 0}}, {{"time": 0.5, "value": 10}}, {{"time": 1, "value": 0}},
                                 {{"time": 1.5, "value": -10}}, {{"time": 2, "value": 0}}],
                                 "translate": [{{"time": 0, "x": 0}}, {{"time": 0.5, "x": 5}}, {{"time": 1, "y": 5}}, {{"time": 1.5, "x": -5}},
                                 {{"time": 2, "x": 0}}]}})",
                                i ? ", " : "", i);
    return fmt::format(R"({{"atlas": "a.png", "bones": [{}], "slots": [{}],
                          "animations": [{{"name": "wait", "bones": {{{}}}, "slots": {{{}}}}}]}})",
                       bones, slots, boneKeys, slotKeys);
}

void ThreeSkeletalBosses(benchmark::State& state) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    auto texture = std::make_shared<engine::Texture>();
    texture->width = texture->height = 64;
    texture->rgba.assign(64 * 64 * 4, 0xff);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 16, 16};
    testing_support::MapAssetResolver resolver;
    resolver.Add("a.png", sprite, "s");
    auto data = platform::SkeletonData::Parse(BossJson(), "boss.skel.json", resolver);
    if (!data) {
        state.SkipWithError(data.Error().c_str());
        return;
    }
    data.Value()->SetScale(0.2f);
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    std::size_t quads = 0;
    for (int i = 0; i < Skeletons; ++i) {
        engine::Object& image = runtime.CreateObject(fmt::format("Boss{}", i));
        auto& animator = image.AddComponent<platform::SkeletonAnimation>();
        animator.SetLoop(true);
        animator.SetZSpacing(-0.1f);
        animator.SetSkeletonData(data.Value());
        animator.SetAnimationName("wait");
    }
    runtime.Step(2);
    MeasureFrameShare(state, runtime);
    for (engine::Object* root : runtime.Roots()) quads += root->GetComponent<engine::MeshRenderer>()->Mesh().vertices.size() / 4;
    if (quads != static_cast<std::size_t>(Skeletons * Slots)) state.SkipWithError("not every region was drawn");
}
BENCHMARK(ThreeSkeletalBosses)->Unit(benchmark::kMicrosecond);

}  // namespace
