// The quest-progress tree build over the generated master set of 2,000 quests.

#include "GeneratedQuestTree.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestTree.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildQuestTree(benchmark::State& state) {
    generated_quest_tree::GenerateMasterSet();
    for (auto _ : state) {
        SaveQuestTree::Build();
        benchmark::DoNotOptimize(SaveData::QuestList().size());
    }
    state.counters["quests"] = static_cast<double>(SaveData::QuestList().size());
    SaveData::Reset();
    MasterData::Reset();
}
BENCHMARK(BM_BuildQuestTree)->Unit(benchmark::kMillisecond);

}  // namespace
