// Action-script files: parsing a generated 10,000-line script into its sections, against a plain split
// of the same bytes into lines and fields (their ratio is printed at the end).

#include "script/TvActionScriptResource.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Lines = 10000;
constexpr int LinesPerSection = 100;

/// Sections of command lines as content writes them: CR LF ends, comments, waits, runs of spaces and
/// an indented line now and then.
const std::string& Script() {
    static const std::string text = [] {
        std::string made;
        for (int line = 0; line < Lines; ++line) {
            if (line % LinesPerSection == 0) made += "[SECTION" + std::to_string(line / LinesPerSection) + "]\r\n";
            else if (line % 17 == 0) made += "# move the body back to its place before the next step\r\n";
            else if (line % 11 == 0) made += "0 self wait time 0." + std::to_string(line % 9) + " \r\n";
            else if (line % 5 == 0) made += "  0.35  self  moveTo  easeOutQuad  world  -120  " + std::to_string(line % 300) + "  0.5\r\n";
            else made += "0." + std::to_string(line % 10) + " self play_se se_battle_hit_" + std::to_string(line % 40) + "\r\n";
        }
        return made;
    }();
    return text;
}

void ParseScript(benchmark::State& state) {
    for (auto _ : state) {
        const auto sections = TvActionScriptResource::Parse(Script());
        benchmark::DoNotOptimize(sections.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Script().size()));
}
BENCHMARK(ParseScript)->Unit(benchmark::kMicrosecond);

// The floor: lines at line feeds and fields at spaces, copied into the same owning lists.
void PlainSplit(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::vector<std::string>> lines;
        std::string_view rest = Script();
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            std::vector<std::string>& fields = lines.emplace_back();
            for (std::size_t space; (space = line.find(' ')) != std::string_view::npos; line.remove_prefix(space + 1))
                fields.emplace_back(line.substr(0, space));
            fields.emplace_back(line);
        }
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Script().size()));
}
BENCHMARK(PlainSplit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarksWithRatio(argc, argv, "ParseScript", "PlainSplit"); }
