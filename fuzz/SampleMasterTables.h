#pragma once
// The sample master tables for fuzzers that read their input against them: CLIENT_SAMPLE_MASTER names
// the folder. A table that does not read aborts the fuzzer: the sample set is ours.

#include "content/MasterData.h"
#include "content/MasterQuestReward.h"
#include "content/TableCsvReader.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

namespace fuzz_sample {

/// Every row of the table, handed to add in file order.
template <typename Row, typename Add>
void LoadSampleTable(const std::string& fileName, Add add) {
    std::ifstream in(std::string(CLIENT_SAMPLE_MASTER) + "/" + fileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto reader = TableCsvReader::LoadFromMemory(text.str());
    if (!reader) {
        std::cerr << fileName << ": " << reader.Error() << "\n";
        std::abort();
    }
    while (reader->Step()) add(Row::FromRow(*reader));
}

template <typename Row>
void LoadSampleMap(const std::string& fileName, MasterData::Map<int32_t, Row>& map) {
    LoadSampleTable<Row>(fileName, [&map](auto row) { map.emplace(row->id(), std::move(row)); });
}

/// The sample stage rewards into the master store.
inline void LoadSampleQuestRewards() {
    LoadSampleTable<MasterQuestReward>("quest_reward.csv",
                                       [](auto row) { MasterData::questReward().push_back(std::move(row)); });
}

}  // namespace fuzz_sample
