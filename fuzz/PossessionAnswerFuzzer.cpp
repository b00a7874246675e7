// Answers to the possession calls that someone changed, applied to the starter's equipment over the
// sample master tables: the first byte picks the call (0 the lock, 1 the unlock of equipment; later
// calls take further values), the rest is the answer's payload. Never a crash, no null record, no id
// twice, no piece added, and each piece of an equipment the table has.

#include "SampleMasterTables.h"

#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/MasterGameConstant.h"
#include "engine/Log.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "roster/detail/EquipmentLockAnswer.h"
#include "state/SaveData.h"
#include "state/SaveEquipment.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <string>

namespace {

/// The starter's pieces as the login's "user/data" gives them.
net::wire::List<net::wire::UserEquipment>& StarterPieces() {
    static net::wire::List<net::wire::UserEquipment> pieces;
    return pieces;
}

void ReadStarter() {
    std::ifstream in(std::string(CLIENT_DEVSERVER_FIXTURES) + "/starter.json", std::ios::binary);
    const auto starter = nlohmann::json::parse(in, nullptr, false);
    const auto data = starter.is_object() ? starter.value("UserData", nlohmann::json::object()) : nlohmann::json();
    auto read = net::ReadRecord<net::wire::ResponseData>(data.dump());
    if (!read || read->UserEquipmentList.empty()) {
        std::cerr << "starter.json: no equipment possession\n";
        std::abort();
    }
    StarterPieces() = read->UserEquipmentList;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    fuzz_sample::LoadSampleMap<MasterEquipment>("equipment.csv", MasterData::equipmentList());
    fuzz_sample::LoadSampleTable<MasterGameConstant>(
        "game_constant.csv", [](auto row) { MasterData::gameConstant().emplace(row->name(), std::move(row)); });
    ReadStarter();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    auto answer = net::ReadRecord<net::wire::ResponseData>(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!answer) return 0;
    auto& possession = SaveData::EquipmentList();
    possession.clear();
    for (const auto& row : StarterPieces()) possession.push_back(std::make_shared<SaveEquipment>(row));
    const std::size_t before = possession.size();
    switch (data[0] % 2) {
        case 0:  // equipment/lock
        case 1:  // equipment/unlock
            EquipmentLockAnswer::Apply(*answer);
            break;
    }
    std::set<int32_t> ids;
    for (const auto& piece : possession) {
        if (!piece || !ids.insert(piece->id).second || !MasterData::equipmentList().contains(piece->equipment_id))
            std::abort();
    }
    if (possession.size() != before) std::abort();
    return 0;
}
