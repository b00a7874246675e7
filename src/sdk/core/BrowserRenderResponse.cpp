#include "sdk/core/BrowserRenderResponse.h"

#include "sdk/core/TrimWhiteSpace.h"

#include <array>

namespace Tessera::Web {

namespace {

constexpr std::array<int8_t, 256> Base64Values() {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) values[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return values;
}

/// Padding is optional; any other character outside the alphabet fails the whole image.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    static constexpr std::array<int8_t, 256> values = Base64Values();
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    if (text.size() % 4 == 1) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int8_t value = values[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> count));
            bits &= (1u << count) - 1;
        }
    }
    return bytes;
}

}  // namespace

BrowserRenderResponse BrowserRenderResponse::Parse(std::string_view text) {
    BrowserRenderResponse response;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 2);
        const std::size_t colon = line.find(':');
        if (line.empty() || colon == std::string_view::npos || colon == 0) continue;
        const std::string_view tag = line.substr(0, colon + 1);
        const std::string_view value = line.substr(colon + 1);
        if (tag == "image:") response.image = DecodeBase64(TrimWhiteSpace(value));
        else if (tag == "cangoback:") response.canGoBack = TrimWhiteSpace(value) == "yes";
        else if (tag == "cangoforward:") response.canGoForward = TrimWhiteSpace(value) == "yes";
    }
    return response;
}

}  // namespace Tessera::Web
