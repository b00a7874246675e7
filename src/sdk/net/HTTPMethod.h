#pragma once
// The request methods of the SDK's HTTP layer; the values reach the transports.

namespace Tessera::Network {

enum class HTTPMethod { Options = 0, Get = 1, Head = 2, Post = 3, Put = 4, Delete = 5, Trace = 6, Connect = 7 };

/// The member's name ("Head").
const char* HTTPMethodName(HTTPMethod method);

}  // namespace Tessera::Network
