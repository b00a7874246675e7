#pragma once
// The desktop browser service's answer to "render": CR LF separated "tag:" lines.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Tessera::Web {

struct BrowserRenderResponse {
    /// The "image:" line's Base64 decoded (PNG or JPEG bytes); none without a line or with bad Base64.
    std::optional<std::vector<std::uint8_t>> image;
    /// "yes" is true, any other text false; none without the line.
    std::optional<bool> canGoBack;
    std::optional<bool> canGoForward;

    /// Empty lines, lines without a tag and unknown tags are skipped.
    static BrowserRenderResponse Parse(std::string_view text);
};

}  // namespace Tessera::Web
