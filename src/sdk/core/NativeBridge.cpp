/*
 * Keeps one pointer to the native part, which Current and Get read without the lock and Use reads
 * under a shared lock, so Install waits for Use alone.
 */
#include "sdk/core/NativeBridge.h"

#include "sdk/storage/InvalidOperationException.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>

namespace Tessera {

namespace {

std::atomic<platform::Native*> installed{nullptr};

// Held shared by every Use and exclusively by Install.
std::shared_mutex& InUse() {
    static std::shared_mutex lock;
    return lock;
}

}  // namespace

void NativeBridge::Install(platform::Native* native) {
    std::unique_lock lock(InUse());
    installed.store(native);
}

platform::Native* NativeBridge::Current() { return installed.load(); }

platform::Native& NativeBridge::Get() {
    platform::Native* native = installed.load();
    if (!native) throw InvalidOperationException("The native part is not installed.");
    return *native;
}

bool NativeBridge::Use(const std::function<void(platform::Native&)>& use) {
    std::shared_lock lock(InUse());
    // Read after the lock is taken, so Install cannot swap the part between this line and the end
    // of use.
    platform::Native* native = installed.load();
    if (!native) return false;
    use(*native);
    return true;
}

}  // namespace Tessera
