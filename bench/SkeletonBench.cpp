// Skeletal bodies of a boss battle: one frame of three skeletons of 40 slots and 30 bones, every bone
// keyed in rotation and translation and every slot in colour, each skeleton advanced, posed and drawn
// into its mesh; then the same as three boss bodies with ten slot followers each (five on positions,
// five on rotations). The counter frame_share is a frame's time as a share of the 33 ms frame at 30
// frames a second.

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
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/CharacterFollowSkeletonSlotRot.h"
#include "support/MapAssetResolver.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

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

/// The boss skeleton at the bodies' scale; none (the benchmark skipped) when it does not read.
std::shared_ptr<platform::SkeletonData> BossData(benchmark::State& state) {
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
        return nullptr;
    }
    data.Value()->SetScale(0.2f);
    return data.Value();
}

/// Skipped unless every boss drew every region.
void CheckQuads(benchmark::State& state, const std::vector<engine::MeshRenderer*>& renderers) {
    std::size_t quads = 0;
    for (const engine::MeshRenderer* renderer : renderers) quads += renderer->Mesh().vertices.size() / 4;
    if (quads != static_cast<std::size_t>(Skeletons * Slots)) state.SkipWithError("not every region was drawn");
}

void ThreeSkeletalBosses(benchmark::State& state) {
    const auto data = BossData(state);
    if (!data) return;
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    std::vector<engine::MeshRenderer*> renderers;
    for (int i = 0; i < Skeletons; ++i) {
        engine::Object& image = runtime.CreateObject(fmt::format("Boss{}", i));
        auto& animator = image.AddComponent<platform::SkeletonAnimation>();
        animator.SetLoop(true);
        animator.SetZSpacing(-0.1f);
        animator.SetSkeletonData(data);
        animator.SetAnimationName("wait");
        renderers.push_back(image.GetComponent<engine::MeshRenderer>());
    }
    runtime.Step(2);
    MeasureFrameShare(state, runtime);
    CheckQuads(state, renderers);
}
BENCHMARK(ThreeSkeletalBosses)->Unit(benchmark::kMicrosecond);

void ThreeBossBodiesWithTenFollowersEach(benchmark::State& state) {
    constexpr int Followers = 10;
    const auto data = BossData(state);
    if (!data) return;
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
    runtime.CreateObject("dm");
    std::vector<engine::MeshRenderer*> renderers;
    for (int i = 0; i < Skeletons; ++i) {
        engine::Object& boss = runtime.CreateObject(fmt::format("b5000{}", i));
        engine::Object& image = boss.CreateChild("Body").CreateChild("Image");
        image.AddComponent<platform::SkeletonAnimation>().SetSkeletonData(data);
        auto& body = boss.AddComponent<CharacterBodySkeleton>();
        body.SetMotion("wait", 0);
        body.SetMotionRepeat(true);
        renderers.push_back(image.GetComponent<engine::MeshRenderer>());
        for (int f = 0; f < Followers; ++f) {
            engine::Object& follower = runtime.CreateObject(fmt::format("Follower{}_{}", i, f));
            const std::string slot = fmt::format("s{}", (f * 7) % Slots);
            if (f % 2 == 0) {
                auto& follow = follower.AddComponent<CharacterFollowSkeletonSlotPos>();
                follow.SetFollowing(&boss);
                if (f % 4 == 0) follow.SetSlotName(slot);
                else follow.SetSlotNames({"missing", slot});
            } else {
                auto& turn = follower.AddComponent<CharacterFollowSkeletonSlotRot>();
                turn.SetFollowing(&boss);
                turn.SetSlotName(slot);
            }
        }
    }
    runtime.Step(2);
    MeasureFrameShare(state, runtime);
    CheckQuads(state, renderers);
}
BENCHMARK(ThreeBossBodiesWithTenFollowersEach)->Unit(benchmark::kMicrosecond);

}  // namespace
