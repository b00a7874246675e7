/*
 * Forwards the text to the current native bridge; a missing bridge and a thrown NativeError both
 * end as a logged warning, while an exception of another type passes through.
 */
#include "ui/ClipBoard.h"

#include "engine/Log.h"
#include "platform/Native.h"
#include "platform/NativeError.h"
#include "sdk/core/NativeBridge.h"

void ClipBoard::SetText(const std::string& text) {
    platform::Native* native = Tessera::NativeBridge::Current();
    if (!native) {
        engine::Log(engine::LogLevel::Warning, "ClipBoard: no native part to copy to");
        return;
    }
    try {
        native->SetClipboardText(text);
    } catch (const platform::NativeError& error) {
        engine::Log(engine::LogLevel::Warning, std::string("ClipBoard: ") + error.what());
    }
}
