// Scenario scripts: the analysis of a generated 5,000-piece script (about 200 KB of commands and
// Japanese lines) into its command list, which a scene does inside one frame before it starts.
// share_of_33ms_frame is one analysis as a share of the 33 ms frame at 30 frames a second.

#include "scenario/ScenarioUtility.h"
#include "scenario/ScriptAnalyze.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr int Pieces = 5000;
constexpr double FrameMilliseconds = 1000.0 / 30;

/// A scene as writers write it: a speaker and a few spoken lines between commands, a tap wait after
/// each exchange, one command a line, and an end.
const std::string& Script() {
    static const std::string text = [] {
        std::string made;
        for (int piece = 0; piece + 1 < Pieces; ++piece) {
            const std::string n = std::to_string(piece % 97);
            switch (piece % 10) {
                case 0: made += "\r\n<bg=room" + n + " type=fadein time=0.5>"; break;
                case 1: made += "\r\n<chara=c000" + n + " type=slidein pos=left face=smile>"; break;
                case 2: made += "\r\n<name=リナ subname=リナ>"; break;
                case 3: made += "ねえ、今日はどこまで行くの？　日が暮れる前に戻らないと。"; break;
                case 4: made += "[風=かぜ]が強くなってきた。<color=#ffa500>気をつけて</color>進もう。"; break;
                case 5: made += "\r\n<se=se_cmn_ok vol=80>"; break;
                case 6: made += "それでも、あの灯りだけは確かめておきたいんだ。"; break;
                case 7: made += "\r\n<key=>"; break;
                case 8: made += "\r\n<bgm=bgm_field_0" + std::to_string(piece % 7) + " fade=1.0>"; break;
                default: made += "\r\n<wait=0.5>"; break;
            }
            made += piece % 3 == 2 ? "<br>" : ",";
        }
        return made + "\r\n<end=1>";
    }();
    return text;
}

void BM_AnalyzeScenarioScript(benchmark::State& state) {
    ScenarioUtility::Reset();
    ScenarioUtility& hub = ScenarioUtility::Instance();
    for (const auto& prefix : ScenarioUtility::CommandPrefixes)
        hub.CmdComvertPack.emplace_back(std::string(prefix.cmdName), prefix.cmdType, [](const std::string&) {});
    std::chrono::duration<double, std::milli> analysing{};
    for (auto _ : state) {
        ScriptAnalyze analysis;
        const auto start = std::chrono::steady_clock::now();
        analysis.Analyze(Script());
        analysing += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(analysis.m_CommandParams.data());
        if (analysis.m_CommandParams.size() != Pieces) state.SkipWithError("the script has another piece count");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Script().size()));
    state.counters["script_kb"] = static_cast<double>(Script().size()) / 1024;
    state.counters["share_of_33ms_frame"] = analysing.count() / static_cast<double>(state.iterations()) / FrameMilliseconds;
    ScenarioUtility::Reset();
}
BENCHMARK(BM_AnalyzeScenarioScript)->Unit(benchmark::kMicrosecond);

}  // namespace
