/*
 * Runs an action through one process-wide installed sender, or directly on the calling thread when
 * none is set.
 */
#include "sdk/storage/MainThreadSend.h"

#include <mutex>
#include <utility>

namespace Tessera {

namespace {

std::mutex& InstalledLock() {
    static std::mutex lock;
    return lock;
}

MainThreadSend::SendAndWait& InstalledSendAndWait() {
    static MainThreadSend::SendAndWait sendAndWait;
    return sendAndWait;
}

}  // namespace

void MainThreadSend::Install(SendAndWait sendAndWait) {
    std::lock_guard lock(InstalledLock());
    InstalledSendAndWait() = std::move(sendAndWait);
}

void MainThreadSend::Run(const std::function<void()>& action) {
    SendAndWait sendAndWait;
    {
        // The sender is copied under the lock and called after its release, so an action may
        // itself call Install or Run without deadlocking.
        std::lock_guard lock(InstalledLock());
        sendAndWait = InstalledSendAndWait();
    }
    if (sendAndWait) {
        sendAndWait(action);
    } else if (action) {
        action();
    }
}

}  // namespace Tessera
