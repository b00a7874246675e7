// The question whether a story view is present, asked whenever a voice starts, in a home-sized scene
// of 4,000 objects that changes between two questions: answered from the known views, against the
// search of the whole scene it replaces.

#include "engine/Clock.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "scenario/view/Avg.h"
#include "scenario/view/AvgPresence.h"

#include <benchmark/benchmark.h>

namespace {

/// 40 views of 10 rows of 10 nodes, each node with a rectangle, none of them a story view.
engine::Object& BuildScene(engine::Runtime& runtime) {
    engine::Object& canvas = runtime.CreateObject("Canvas");
    for (int view = 0; view < 40; ++view) {
        engine::Object& viewNode = canvas.CreateChild("View");
        viewNode.AddComponent<engine::RectTransform>();
        for (int row = 0; row < 10; ++row) {
            engine::Object& rowNode = viewNode.CreateChild("Row");
            rowNode.AddComponent<engine::RectTransform>();
            for (int item = 0; item < 10; ++item) rowNode.CreateChild("Item").AddComponent<engine::RectTransform>();
        }
    }
    return canvas.CreateChild("Toggled");
}

void BM_StoryViewPresentAfterASceneChange(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    engine::Object& toggled = BuildScene(runtime);
    const AvgPresence presence;
    bool active = true;
    for (auto _ : state) {
        toggled.SetActive(active = !active);
        benchmark::DoNotOptimize(presence.StoryViewPresent());
    }
}
BENCHMARK(BM_StoryViewPresentAfterASceneChange);

void BM_SceneSearchForAStoryViewAfterASceneChange(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    engine::Object& toggled = BuildScene(runtime);
    bool active = true;
    for (auto _ : state) {
        toggled.SetActive(active = !active);
        benchmark::DoNotOptimize(runtime.FindObjectOfType<Avg>());
    }
}
BENCHMARK(BM_SceneSearchForAStoryViewAfterASceneChange);

}  // namespace
