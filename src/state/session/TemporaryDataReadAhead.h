#pragma once
// The login's session tables read on a worker thread into holders of their own, once the downloaded
// archives are final, so that the frame that needs them only swaps them in.

/// Static, main thread only. One read-ahead at a time.
class TemporaryDataReadAhead {
public:
    /// Starts the six session-table loaders from the archives the download bookkeeping names now (the
    /// odds tables: those MasterData::metadataList names); a read-ahead not taken is dropped first.
    static void Start();
    /// True while a read-ahead is running.
    static bool IsRunning();
    /// Takes the read-ahead, waiting for it when it still runs. When all six loaders succeeded there
    /// and each archive they read is still the one the bookkeeping names, their holders replace
    /// TemporaryData's six; false otherwise, with nothing changed: the caller runs the loaders.
    static bool Take();
    /// Forgets the read-ahead, waiting for it when it still runs.
    static void Drop();
};
