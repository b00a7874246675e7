#pragma once
// A render answer of the desktop browser service made ready for the main thread: its picture decoded.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

namespace Tessera::Web {

struct BrowserRenderFrame {
    /// The decoded "image:"; none keeps the picture shown (no line, or one that did not decode).
    std::shared_ptr<engine::Texture> texture;
    std::optional<bool> canGoBack;
    std::optional<bool> canGoForward;
    /// Why an "image:" line gave no picture; empty otherwise.
    std::string error;

    /// Any thread: Base64 and PNG decoding, the costly part of a frame.
    static BrowserRenderFrame Decode(std::string_view body);
};

}  // namespace Tessera::Web
