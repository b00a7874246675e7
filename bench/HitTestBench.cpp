// The cost of hit-testing 1,000 pointer positions against a canvas tree of about 500 nodes.

#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Builds a fixed canvas tree and times raycasts of the same 1,000 points against it. Node makes
// one rectangle with a graphic, and BuildTree nests such nodes as pages, rows and items.
// HitTest1000Points prepares the tree and the points before the timed loop, so a pass holds little
// but the raycasts. Pages and rows are never raycast targets, only items can be.
engine::Object& Node(engine::Object& parent, engine::Vector2 anchored, engine::Vector2 size, bool target) {
    engine::Object& node = parent.CreateChild("Node");
    auto& rect = node.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    node.AddComponent<engine::Graphic>().SetRaycastTarget(target);
    return node;
}

/// 10 pages of 5 rows of 9 items (510 nodes under the canvas), laid over each other like stacked views.
void BuildTree(engine::Runtime& runtime) {
    engine::Object& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({1280, 720});
    canvas.SetPosition({640, 360, 0});
    for (int page = 0; page < 10; ++page) {
        engine::Object& pageNode = Node(canvas, {page * 8.0f - 40, page * 4.0f - 20}, {1100, 600}, false);
        for (int row = 0; row < 5; ++row) {
            engine::Object& rowNode = Node(pageNode, {0, row * 110.0f - 220}, {1000, 100}, false);
            // A row's nine sums are consecutive numbers, so three of them divide by 3, leaving 6
            // targets a row and 300 in the tree; row 0 of page 0 leaves out items 0, 3 and 6.
            for (int item = 0; item < 9; ++item)
                Node(rowNode, {item * 110.0f - 440 + page, 0}, {100, 90}, (item + row + page) % 3 != 0);
        }
    }
}

void HitTest1000Points(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    BuildTree(runtime);
    engine::EventSystem& events = runtime.Service<engine::InputServices>().GetEventSystem();
    std::vector<engine::Vector2> points;
    // The fixed seed repeats the same points in every run; the shift below drops the generator's
    // low bits, which cycle quickly.
    unsigned seed = 12345;
    for (int i = 0; i < 1000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % 1280);
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % 720);
        points.push_back({x, y});
    }
    std::size_t hits = 0;
    for (auto _ : state) {
        for (engine::Vector2 point : points) hits += events.RaycastAll(point).size();
        benchmark::DoNotOptimize(hits);
    }
    // hits sums over all passes, hence the division.
    state.counters["hits/pass"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(HitTest1000Points)->Unit(benchmark::kMillisecond);

}  // namespace
