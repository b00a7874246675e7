#pragma once
// The text a page sent to the application through the plugin script.

#include <string>
#include <utility>

namespace Tessera::Web {

class MessageEventArgs {
public:
    explicit MessageEventArgs(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

}  // namespace Tessera::Web
