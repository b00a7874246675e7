/*
 * Keeps a per-thread count of open sections, attaching when it rises from 0 to 1 and detaching
 * when it returns to 0. A section must therefore be released on the thread that opened it.
 */
#include "sdk/core/JniAttachSection.h"

#include "engine/Log.h"
#include "platform/Native.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"
#include "sdk/storage/InvalidOperationException.h"

#include <exception>
#include <optional>
#include <string>

namespace Tessera {

namespace {

thread_local std::optional<int> sectionCount;

}  // namespace

JniAttachSection::JniAttachSection() : mainThread_(MainThreadDispatcher::IsMainThread()) {
    if (mainThread_) return;
    if (!sectionCount) sectionCount = 0;
    if (++*sectionCount == 1) {
        try {
            NativeBridge::Get().AttachCurrentThread();
        } catch (...) {
            // A throwing constructor gets no destructor call, so the count is undone here;
            // otherwise the next section would skip attaching.
            --*sectionCount;
            throw;
        }
    }
}

JniAttachSection::~JniAttachSection() {
    try {
        Dispose();
    } catch (const std::exception& e) {
        engine::Log(engine::LogLevel::Error, std::string("JniAttachSection: ") + e.what());
    }
}

void JniAttachSection::Dispose() {
    if (disposed_) return;
    // Set before Release, so the destructor does not retry a release that threw.
    disposed_ = true;
    Release();
}

void JniAttachSection::Release() {
    if (mainThread_) return;
    if (!sectionCount || *sectionCount < 1) throw InvalidOperationException("WTF?");
    if (--*sectionCount == 0) NativeBridge::Get().DetachCurrentThread();
}

}  // namespace Tessera
