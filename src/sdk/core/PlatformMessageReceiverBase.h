#pragma once
// Base of the components that receive the URLs which open the application. Each receiver on the
// receiver object gets every URL, as data: nothing here opens or runs it.

#include "engine/Component.h"

#include <string>

namespace Tessera {
class Uri;
}

namespace Tessera::PlatformMessage {

class PlatformMessageReceiverBase : public engine::Component {
protected:
    virtual void OnUrlSchemeReceived(const Uri& uri) = 0;
    /// Registers for the native part's message; overrides call it first.
    void SetUp() override;

private:
    /// A text that is no absolute URI is logged and dropped.
    void OnLaunchWithUrlScheme(const std::string& url);
};

}  // namespace Tessera::PlatformMessage
