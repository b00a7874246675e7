#include "sdk/core/BrowserRenderFrame.h"

#include "engine/Asset.h"
#include "engine/PngDecoder.h"
#include "sdk/core/BrowserRenderResponse.h"

namespace Tessera::Web {

BrowserRenderFrame BrowserRenderFrame::Decode(std::string_view body) {
    BrowserRenderFrame frame;
    if (body.empty()) return frame;
    const BrowserRenderResponse response = BrowserRenderResponse::Parse(body);
    frame.canGoBack = response.canGoBack;
    frame.canGoForward = response.canGoForward;
    if (response.image) {
        const std::string_view bytes(reinterpret_cast<const char*>(response.image->data()), response.image->size());
        if (auto texture = engine::DecodePng(bytes)) frame.texture = std::move(*texture);
        else frame.error = texture.Error();
    }
    return frame;
}

}  // namespace Tessera::Web
