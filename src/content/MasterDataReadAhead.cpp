#include "content/MasterDataReadAhead.h"

#include "content/MasterData.h"
#include "content/MasterDataSteps.h"
#include "content/MasterDataStore.h"
#include "content/MasterTablesReadAhead.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The load's seventy tables on a few threads: done within a frame or two, for the start of four threads.
constexpr std::size_t ReadThreads = 4;

MasterTablesReadAhead<MasterDataStore>& TheReadAhead() {
    static MasterTablesReadAhead<MasterDataStore> readAhead;
    return readAhead;
}

}  // namespace

void MasterDataReadAhead::Start() {
    // The steps' table is made before the read-ahead's, so that it outlives a read still running at exit.
    const std::vector<std::string> files = MasterDataStepFiles();
    TheReadAhead().Start(files, ReadThreads, [](MasterDataStore& store, MasterTables& tables) {
        return RunMasterDataSteps(store, tables, false);
    });
}

bool MasterDataReadAhead::IsRunning() { return TheReadAhead().IsRunning(); }

std::optional<engine::Result<void>> MasterDataReadAhead::Take() {
    const std::shared_ptr<MasterDataStore> loaded = TheReadAhead().Take();
    if (!loaded) return std::nullopt;
    MasterData::ClearMasterData();
    MasterDataStore& shared = MasterDataStore::Shared();
    loaded->metadataList = std::move(shared.metadataList);
    loaded->resourceList = std::move(shared.resourceList);
    shared = std::move(*loaded);
    return RunMasterDataBuilds();
}

void MasterDataReadAhead::Drop() { TheReadAhead().Drop(); }
