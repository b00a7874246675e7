// Building views: instantiating a 500-node template, and copying the live tree it makes.

#include "engine/AssetLoaders.h"
#include "engine/Clock.h"
#include "engine/EngineComponents.h"
#include "engine/Instantiate.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>

namespace {

using nlohmann::json;

// Writes a tree of nodes as JSON, parses it into a template and times two ways of making live
// objects: from the template, and from a tree already standing in the scene. Node produces the
// tree by recursion, MakeTemplate parses its text, and both benchmarks start from that result
// before their timed loops. Each pass also destroys what it made, so the scene does not grow and
// the time covers both making and destroying.
constexpr int NodeCount = 500;
constexpr int Fanout = 8;

class NoAssets final : public engine::AssetResolver {
public:
    engine::Result<std::shared_ptr<engine::Asset>> Resolve(const engine::AssetReference&) const override {
        // A successful result that holds an empty pointer, not an error.
        return std::shared_ptr<engine::Asset>{};
    }
};

// Node i hangs below node (i - 1) / Fanout: a tree of four levels, like a list screen of rows.
json Node(int index) {
    json components = json::array();
    components.push_back({{"type", "RectTransform"},
                          {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-4, -4}}}}});
    components.push_back({{"type", "Image"}, {"fields", {{"color", {1, 1, 1, 0.5}}, {"raycastTarget", index % 2 == 0}}}});
    json node = {{"name", "Node" + std::to_string(index)}, {"id", index}, {"components", components}};
    json children = json::array();
    // The first test gives a node up to eight children, the second cuts the tree off at 500: node
    // 0 gets 1 to 8, node 62 only 497 to 499, and from node 63 on there are none, which ends the
    // recursion.
    for (int child = index * Fanout + 1; child <= index * Fanout + Fanout && child < NodeCount; ++child)
        children.push_back(Node(child));
    if (!children.empty()) node["children"] = std::move(children);
    return node;
}

std::shared_ptr<engine::ViewTemplate> MakeTemplate() {
    auto parsed = engine::ViewTemplate::Parse(Node(0).dump(), "List.prefab", NoAssets());
    if (!parsed) {
        std::cerr << parsed.Error() << "\n";
        std::abort();
    }
    return parsed.Value();
}

void InstantiateTemplate(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    engine::RegisterEngineComponents(runtime.Registry());
    const auto view = MakeTemplate();
    for (auto _ : state) {
        engine::Object& root = view->Instantiate(runtime);
        runtime.DestroyImmediate(root);
    }
    state.counters["nodes"] = static_cast<double>(view->NodeCount());
}
BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

void CopyLiveTree(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Runtime runtime(clock, engine::NullRenderer::Instance());
    engine::RegisterEngineComponents(runtime.Registry());
    // The template is a temporary released after this statement; the loop copies the live tree
    // alone.
    engine::Object& original = MakeTemplate()->Instantiate(runtime);
    for (auto _ : state) runtime.DestroyImmediate(engine::Instantiate(original));
}
BENCHMARK(CopyLiveTree)->Unit(benchmark::kMicrosecond);

}  // namespace
