#pragma once
// The one persistent object that receives the URLs opening the application, with the receiver
// components the caller chooses, and the URL that last opened it. Main thread.

#include "engine/Object.h"
#include "engine/Result.h"
#include "sdk/core/Uri.h"

#include <functional>
#include <optional>
#include <vector>

namespace Tessera::PlatformMessage {

class PlatformMessageSetting {
public:
    static constexpr const char* ReceiverName = "PlatformMessageReceiver";
    /// Adds one receiver component to the receiver object.
    using AddReceiver = std::function<void(engine::Object& receiver)>;

    /// Whether the receiver object exists and was not destroyed.
    static bool Initialized();
    /// Creates the receiver object with the receivers, in order, unless it exists.
    static void Init(const std::vector<AddReceiver>& receivers);
    template <class... Receivers>
    static void Init() {
        Init(std::vector<AddReceiver>{[](engine::Object& object) { object.AddComponent<Receivers>(); }...});
    }
    /// The receiver object, or nullptr.
    static engine::Object* Receiver();
    /// Asks the native part; absent when no URL opened the application, a failure when its text is
    /// no absolute URI.
    static engine::Result<std::optional<Uri>> LastOpenUrl();
};

}  // namespace Tessera::PlatformMessage
