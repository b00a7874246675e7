#pragma once
// Who hears a web view back-end: page loads and messages sent by pages.

#include <string>

namespace Tessera::Web {

class IWebViewMessageReceiver {
public:
    virtual ~IWebViewMessageReceiver() = default;
    /// The scene object the back-end addresses its reports to.
    virtual std::string ReceiverName() const = 0;
    virtual void HandleStartLoad(const std::string& url) = 0;
    virtual void HandleSuccessLoad(const std::string& url) = 0;
    virtual void HandleFailureLoad(const std::string& url) = 0;
    virtual void HandleReceiveMessage(const std::string& parameters) = 0;
};

}  // namespace Tessera::Web
