#include "sdk/core/NativeBridge.h"

#include "sdk/storage/InvalidOperationException.h"

#include <atomic>

namespace Tessera {

namespace {

std::atomic<platform::Native*> installed{nullptr};

}  // namespace

void NativeBridge::Install(platform::Native* native) { installed.store(native); }

platform::Native* NativeBridge::Current() { return installed.load(); }

platform::Native& NativeBridge::Get() {
    platform::Native* native = installed.load();
    if (!native) throw InvalidOperationException("The native part is not installed.");
    return *native;
}

}  // namespace Tessera
