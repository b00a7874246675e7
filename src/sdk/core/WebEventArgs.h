#pragma once
// The page address of a web view load event.

#include <string>
#include <utility>

namespace Tessera::Web {

class WebEventArgs {
public:
    explicit WebEventArgs(std::string url) : url_(std::move(url)) {}
    const std::string& Url() const { return url_; }

private:
    std::string url_;
};

}  // namespace Tessera::Web
