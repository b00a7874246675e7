// Labels rasterised by the SDL backend's text cache: a screen's opening shows labels in sizes its cache
// has not drawn yet (a new cache each iteration), a list's new cards show new numbers in glyphs and sizes
// it holds (one cache, new texts), and a steady frame shows them again (one cache).

#include "engine/SdlRenderer.h"
#include "engine/Text.h"
#include "engine/TextRasterCache.h"
#include "support/TestRuntime.h"
#include "support/UiTree.h"

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int FrameHeight = 720;
constexpr int Sizes[] = {14, 18, 20, 24, 28, 32, 36, 40};

class Labels {
public:
    Labels() {
        TTF_Init();
        engine::Object& canvas = testing_support::MakeCanvas(test.runtime, {1280, FrameHeight});
        for (const int size : Sizes) {
            auto& label = testing_support::MakeRect(canvas, "Label", {600, 60}).GetObject().AddComponent<engine::Text>();
            label.SetFontSize(size);
            label.SetText("攻撃力 " + std::to_string(size * 37) + " アップ");
            labels.push_back(&label);
        }
    }
    ~Labels() { TTF_Quit(); }
    Labels(const Labels&) = delete;
    Labels& operator=(const Labels&) = delete;

    /// Gives every label a text it has not shown, in the glyphs of the first.
    void Renumber(int round) {
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->SetText("攻撃力 " + std::to_string(round * 100 + static_cast<int>(i) * 7) + " アップ");
    }

    void Draw(engine::TextRasterCache& cache) const {
        for (const engine::Text* label : labels) benchmark::DoNotOptimize(cache.RasterFor(*label, FrameHeight));
        cache.EndFrame();
    }

private:
    testing_support::TestRuntime test;
    std::vector<engine::Text*> labels;
};

void BM_LabelsInEightNewSizes(benchmark::State& state) {
    const Labels labels;
    for (auto _ : state) {
        // Making the cache reads the font file, which a run does once.
        state.PauseTiming();
        std::optional<engine::TextRasterCache> cache(std::in_place, engine::SdlRenderer::DefaultFontPath);
        state.ResumeTiming();
        labels.Draw(*cache);
        state.PauseTiming();
        cache.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LabelsInEightNewSizes)->Unit(benchmark::kMillisecond);

void BM_NewNumbersInEightKnownSizes(benchmark::State& state) {
    Labels labels;
    engine::TextRasterCache cache(engine::SdlRenderer::DefaultFontPath);
    // Every digit in every size, so that an iteration draws new pictures from kept glyphs only.
    for (int round = 0; round < 10; ++round) {
        labels.Renumber(round * 1111);
        labels.Draw(cache);
    }
    int round = 0;
    for (auto _ : state) {
        labels.Renumber(++round);
        labels.Draw(cache);
    }
}
BENCHMARK(BM_NewNumbersInEightKnownSizes)->Unit(benchmark::kMicrosecond);

void BM_LabelsInEightSizesShownAgain(benchmark::State& state) {
    const Labels labels;
    engine::TextRasterCache cache(engine::SdlRenderer::DefaultFontPath);
    labels.Draw(cache);
    for (auto _ : state) labels.Draw(cache);
}
BENCHMARK(BM_LabelsInEightSizesShownAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
