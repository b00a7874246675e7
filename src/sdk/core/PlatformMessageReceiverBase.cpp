/*
 * Turns the native launch message into a call of the subclass: SetUp registers the handler, which
 * parses the URL text and passes on only a valid absolute URI.
 */
#include "sdk/core/PlatformMessageReceiverBase.h"

#include "engine/Runtime.h"
#include "platform/Native.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Uri.h"

namespace Tessera::PlatformMessage {

void PlatformMessageReceiverBase::SetUp() {
    GetRuntime().Messages().Register(*this, platform::Native::OnLaunchWithUrlScheme,
                                     [this](const std::string& url) { OnLaunchWithUrlScheme(url); });
}

void PlatformMessageReceiverBase::OnLaunchWithUrlScheme(const std::string& url) {
    auto uri = Uri::ParseAbsolute(url);
    if (!uri) {
        // Created at the first rejected text and then shared by all receivers.
        static const std::shared_ptr<ILogger> logger = Logger::Get("Tessera.PlatformMessage.PlatformMessageReceiverBase");
        logger->Warn(uri.Error());
        return;
    }
    OnUrlSchemeReceived(*uri);
}

}  // namespace Tessera::PlatformMessage
