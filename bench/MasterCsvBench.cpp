// Master tables: loading a 50,000-row table from its password archive with a pool of every core the
// process may use, against a plain read and split of the same CSV bytes, and the full master-data load
// of the sample master set from its archives in a cache folder on one thread and on four (run it
// under `taskset -c 0-3`), beside a plain CPU loop on the same threads. The ratios are printed at the end.
// Then the login's frame with the master and session tables read ahead: the main thread's processor
// time to start the reads and to take them once the workers are done.

#include "content/MasterData.h"
#include "content/MasterDataReadAhead.h"
#include "content/SaveMasterMetadata.h"
#include "content/TableCsvReader.h"
#include "engine/TaskPool.h"
#include "pack/MasterPacker.h"
#include "RatioReporter.h"
#include "state/GameConfig.h"
#include "state/session/TemporaryDataReadAhead.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr int Rows = 50000;
constexpr const char* Password = "BenchPassword0123456789abcdefghi";

struct Files {
    std::filesystem::path folder;
    std::filesystem::path csv;
    std::filesystem::path archive;
};

std::string MakeTable() {
    std::string text = "id,name,rarity,hp,attack,rate,description\n";
    for (int id = 1; id <= Rows; ++id)
        text += std::to_string(id) + ",キャラ" + std::to_string(id) + "," + std::to_string(id % 4 + 1) + "," +
                std::to_string(800 + id % 997) + "," + std::to_string(100 + id % 211) + "," +
                std::to_string(id % 7) + ".25,第" + std::to_string(id % 50) + "章で仲間になる剣士<br>火属性\n";
    return text;
}

const Files& BenchFiles() {
    static const Files files = [] {
        Files made;
        made.folder = std::filesystem::temp_directory_path() / ("master-csv-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made.folder);
        made.csv = made.folder / "chara.csv";
        made.archive = made.folder / "archive";
        const std::string table = MakeTable();
        std::ofstream(made.csv, std::ios::binary) << table;
        if (auto written = pack::WriteZipArchive(made.archive, {{"chara.csv", table}}, Password); !written) {
            std::cerr << written.Error() << "\n";
            std::abort();
        }
        return made;
    }();
    return files;
}

void LoadFromArchive(benchmark::State& state) {
    const Files& files = BenchFiles();
    engine::TaskPool pool(engine::TaskPool::AvailableCores() - 1);
    for (auto _ : state) {
        auto reader = TableCsvReader::LoadArchive(files.archive, "chara.csv", Password, &pool);
        if (!reader) {
            state.SkipWithError(reader.Error().c_str());
            return;
        }
        int rows = 0;
        while (reader->Step()) ++rows;
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(LoadFromArchive)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(std::filesystem::file_size(file), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The floor: the file's bytes in one read, cut into lines and cells, nothing more.
void RawReadAndSplit(benchmark::State& state) {
    const Files& files = BenchFiles();
    std::vector<std::string_view> cells;
    for (auto _ : state) {
        const std::string text = ReadWhole(files.csv);
        std::string_view rest = text;
        int rows = 0;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            cells.clear();
            for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos; line.remove_prefix(comma + 1))
                cells.push_back(line.substr(0, comma));
            cells.push_back(line);
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(RawReadAndSplit)->Unit(benchmark::kMillisecond);

// The sample master set packed into the cache folder of a temporary data path and recorded as
// downloaded, as the login's download step leaves it.
bool InstallSampleMasterSet(const std::filesystem::path& dataPath) {
    if (auto loaded = GameConfig::Load(CLIENT_DEV_SETTINGS); !loaded) {
        std::cerr << loaded.Error() << "\n";
        return false;
    }
    GameConfig::SetPersistentDataPath(dataPath.string());
    const auto packed = pack::PackMasterTables(CLIENT_SAMPLE_MASTER, GameConfig::GameCachePath(), GameConfig::ZipPassword());
    if (!packed) {
        std::cerr << packed.Error() << "\n";
        return false;
    }
    int32_t id = 0;
    std::vector<MasterMetadata> listed;
    for (const pack::MasterArchive& archive : *packed) {
        listed.emplace_back(++id, archive.name, archive.hash, static_cast<int32_t>(archive.size), 1, "127.0.0.1/master");
        SaveMasterMetadata::WriteMetadata(listed.back());
    }
    MasterData::metadataList() = std::move(listed);
    return true;
}

bool SampleMasterSetInstalled() {
    static const bool installed = InstallSampleMasterSet(BenchFiles().folder / "persistent");
    return installed;
}

void ReadSampleMasterData(benchmark::State& state, std::size_t threads) {
    if (!SampleMasterSetInstalled()) {
        state.SkipWithError("the sample master set could not be installed");
        return;
    }
    for (auto _ : state) {
        const auto loaded = MasterData::ReadMasterData(threads);
        if (!loaded) {
            state.SkipWithError(loaded.Error().c_str());
            return;
        }
        benchmark::DoNotOptimize(MasterData::quest().data());
    }
}
BENCHMARK_CAPTURE(ReadSampleMasterData, one_thread, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(ReadSampleMasterData, four_threads, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The main thread's share of the login's table frame: the starts, then (untimed) the workers' reads,
// then the takes that swap the tables in and build the derived state. Processor time of this thread.
void TakeTablesReadAhead(benchmark::State& state) {
    if (!SampleMasterSetInstalled()) {
        state.SkipWithError("the sample master set could not be installed");
        return;
    }
    for (auto _ : state) {
        MasterDataReadAhead::Start();
        TemporaryDataReadAhead::Start();
        state.PauseTiming();
        while (MasterDataReadAhead::IsRunning() || TemporaryDataReadAhead::IsRunning()) std::this_thread::yield();
        state.ResumeTiming();
        const auto masters = MasterDataReadAhead::Take();
        if (!masters || !*masters || !TemporaryDataReadAhead::Take()) {
            state.SkipWithError("a read-ahead was not taken");
            return;
        }
        benchmark::DoNotOptimize(MasterData::quest().data());
    }
}
BENCHMARK(TakeTablesReadAhead)->Unit(benchmark::kMicrosecond);

// What the cores give in this run: a fixed amount of plain integer work cut into four pieces, run
// on a pool of `threads` threads (counting this one). The machine is shared, so the master set's
// speed-up reads against this one.
void PlainCpuLoop(benchmark::State& state, std::size_t threads) {
    constexpr std::uint64_t Steps = 4'000'000;
    engine::TaskPool pool(threads - 1);
    std::vector<std::uint64_t> results(4);
    for (auto _ : state) {
        pool.ForEach(results.size(), [&](std::size_t piece) {
            std::uint64_t x = 0x9E3779B97F4A7C15u + piece;
            for (std::uint64_t i = 0; i < Steps; ++i) x ^= (x << 13) ^ (x >> 7) ^ (x << 17);
            results[piece] = x;
        });
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK_CAPTURE(PlainCpuLoop, one_thread, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(PlainCpuLoop, four_threads, 4)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const int status = RunBenchmarksWithRatios(argc, argv,
                                               {{"LoadFromArchive", "RawReadAndSplit"},
                                                {"ReadSampleMasterData/one_thread", "ReadSampleMasterData/four_threads"},
                                                {"PlainCpuLoop/one_thread", "PlainCpuLoop/four_threads"}});
    if (status != 0) return status;
    std::error_code ec;
    std::filesystem::remove_all(BenchFiles().folder, ec);
    return status;
}
