/*
 * Keeps one process-wide count of running loads behind a mutex, with a condition variable that
 * wakes waiters when it changes. Each Started must be paired with one Finished, or WaitForAll
 * blocks for good.
 */
#include "engine/AsyncLoad.h"

#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

struct Count {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
};

Count& Loads() {
    static Count count;
    return count;
}

}  // namespace

void AsyncLoads::WaitForAll() {
    Count& loads = Loads();
    std::unique_lock lock(loads.mutex);
    // Loads started while this waits count too, so it returns only when it sees none running at
    // all.
    loads.changed.wait(lock, [&] { return loads.running == 0; });
}

int AsyncLoads::Running() {
    Count& loads = Loads();
    std::lock_guard lock(loads.mutex);
    return loads.running;
}

void AsyncLoads::Started() {
    Count& loads = Loads();
    std::lock_guard lock(loads.mutex);
    ++loads.running;
}

void AsyncLoads::Finished() {
    Count& loads = Loads();
    {
        std::lock_guard lock(loads.mutex);
        --loads.running;
    }
    loads.changed.notify_all();
}

}  // namespace engine
