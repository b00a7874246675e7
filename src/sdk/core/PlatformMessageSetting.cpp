/*
 * Keeps one receiver object for launch URLs, held through a static reference that all methods
 * consult. Init fills it once; after the object is destroyed, Init can create another.
 */
#include "sdk/core/PlatformMessageSetting.h"

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "platform/Native.h"
#include "sdk/core/NativeBridge.h"

#include <stdexcept>

namespace Tessera::PlatformMessage {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
engine::Ref<engine::Object>& Held() {
    static engine::Ref<engine::Object> receiver;
    return receiver;
}

}  // namespace

bool PlatformMessageSetting::Initialized() { return !Held().Destroyed(); }

void PlatformMessageSetting::Init(const std::vector<AddReceiver>& receivers) {
    if (Initialized()) return;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("PlatformMessageSetting needs a runtime");
    engine::Object& object = runtime->CreateObject(ReceiverName);
    // Stored before the receivers are added, so a callback that asks for Receiver() already finds
    // the object.
    Held() = engine::Ref<engine::Object>(object);
    for (const AddReceiver& add : receivers) add(object);
    runtime->DontDestroyOnLoad(object);
}

engine::Object* PlatformMessageSetting::Receiver() { return Held().Get(); }

engine::Result<std::optional<Uri>> PlatformMessageSetting::LastOpenUrl() {
    const std::string text = NativeBridge::Get().getLastOpenUrlString();
    // Tested before parsing, so a normal start without a URL is a success with no value, not a
    // failure.
    if (text.empty()) return std::optional<Uri>();
    auto uri = Uri::ParseAbsolute(text);
    if (!uri) return engine::Fail(uri.Error());
    return std::optional<Uri>(std::move(uri).Value());
}

}  // namespace Tessera::PlatformMessage
