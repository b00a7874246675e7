#pragma once
// The full master-data load read on worker threads into a private store, once the downloaded archives
// are final, so that the frame that needs the tables only swaps them in.

#include "engine/Result.h"

#include <optional>

/// Static, main thread only. One read-ahead at a time.
class MasterDataReadAhead {
public:
    /// Starts reading every table of MasterData::ReadMasterData from the archives the download
    /// bookkeeping names now; a read-ahead not taken is dropped first.
    static void Start();
    /// True while a read-ahead is running.
    static bool IsRunning();
    /// Takes the read-ahead, waiting for it when it still runs. When it read every table and each
    /// archive it read is still the one the bookkeeping names: clears as MasterData::ClearMasterData,
    /// swaps its collections in (the master and content lists stay), then builds what the load builds
    /// outside the collections, with that outcome. None otherwise, with nothing changed: the caller
    /// reads with ReadMasterData, which says what is wrong in its own words.
    static std::optional<engine::Result<void>> Take();
    /// Forgets the read-ahead, waiting for it when it still runs.
    static void Drop();
};
