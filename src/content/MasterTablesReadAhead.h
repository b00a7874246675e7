#pragma once
// A read of downloaded master tables on a worker thread into a value of its own, used only when it
// succeeded and every archive it read is still the one the download bookkeeping names.

#include "content/MasterTables.h"
#include "engine/AsyncLoad.h"
#include "engine/Result.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Main thread only; the read itself runs on the worker and touches no static store.
template <typename T>
class MasterTablesReadAhead {
public:
    /// Extracts the named tables on `threads` threads, the read's own included, and runs
    /// read(value, tables) -> Result<void> on a value of its own on a worker thread; a read-ahead not
    /// taken is dropped first. Whatever the read throws is its failure. The read is off the frame's
    /// path, so a few threads do, and each thread started costs the main thread its start.
    template <typename Read>
    void Start(const std::vector<std::string>& fileNames, std::size_t threads, Read read) {
        Drop();
        auto tables = std::make_shared<MasterTables>(fileNames, threads);
        auto value = engine::StartAsyncLoad([tables, read]() -> engine::Result<std::shared_ptr<T>> {
            auto made = std::make_shared<T>();
            try {
                if (auto done = read(*made, *tables); !done) return engine::Fail(done.Error());
            } catch (const std::exception& error) {
                return engine::Fail(error.what());
            }
            return made;
        });
        pending_.emplace(Pending{std::move(tables), std::move(value)});
    }

    bool IsRunning() const { return pending_ && !pending_->value.IsDone(); }

    /// The value, waiting for it when the read still runs, when the read succeeded and its archives
    /// are current; nullptr otherwise. The read-ahead is gone after.
    std::shared_ptr<T> Take() {
        std::optional<Pending> pending = std::exchange(pending_, std::nullopt);
        if (!pending) return nullptr;
        const auto& value = pending->value.Get();
        if (!value || !pending->tables->SourcesCurrent()) return nullptr;
        return value.Value();
    }

    /// Waits for a read still running.
    void Drop() { pending_.reset(); }

private:
    struct Pending {
        std::shared_ptr<MasterTables> tables;
        engine::AsyncLoad<engine::Result<std::shared_ptr<T>>> value;
    };
    std::optional<Pending> pending_;
};
