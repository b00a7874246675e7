#include "sdk/net/HTTPRequestType.h"

namespace Tessera::Network {

const char* HTTPRequestTypeName(HTTPRequestType type) {
    switch (type) {
    case HTTPRequestType::Text: return "Text";
    case HTTPRequestType::AssetBundle: return "AssetBundle";
    case HTTPRequestType::Texture: return "Texture";
    case HTTPRequestType::Binary: return "Binary";
    case HTTPRequestType::Download: return "Download";
    }
    return "Unknown";
}

}  // namespace Tessera::Network
