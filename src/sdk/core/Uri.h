#pragma once
// An absolute URI split into its parts. Parsing is by the generic syntax; nothing is resolved,
// fetched or opened.

#include "engine/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessera {

class Uri {
public:
    /// Fails for a text without a scheme, with blanks or control characters, or with a bad port.
    static engine::Result<Uri> ParseAbsolute(std::string_view text);

    const std::string& Scheme() const { return scheme_; }
    const std::string& UserInfo() const { return userInfo_; }
    const std::string& Host() const { return host_; }
    /// -1 when the text gives none.
    int32_t Port() const { return port_; }
    /// As written; "/" for an authority without a path.
    const std::string& AbsolutePath() const { return path_; }
    /// With its leading "?", empty when absent.
    const std::string& Query() const { return query_; }
    /// With its leading "#", empty when absent.
    const std::string& Fragment() const { return fragment_; }
    const std::string& OriginalString() const { return original_; }

private:
    Uri() = default;

    std::string scheme_, userInfo_, host_, path_, query_, fragment_, original_;
    int32_t port_ = -1;
};

}  // namespace Tessera
