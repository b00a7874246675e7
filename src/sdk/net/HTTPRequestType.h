#pragma once
// What a request's caller gets back; selects the worker pool and the response form.

namespace Tessera::Network {

enum class HTTPRequestType { Text = 0, AssetBundle = 1, Texture = 2, Binary = 3, Download = 4 };

/// The member's name ("Download").
const char* HTTPRequestTypeName(HTTPRequestType type);

}  // namespace Tessera::Network
