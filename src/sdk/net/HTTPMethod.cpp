/*
 * Gives each method's name in mixed case, "Get" rather than the "GET" that HTTP puts on the wire.
 */
#include "sdk/net/HTTPMethod.h"

namespace Tessera::Network {

const char* HTTPMethodName(HTTPMethod method) {
    switch (method) {
    case HTTPMethod::Options: return "Options";
    case HTTPMethod::Get: return "Get";
    case HTTPMethod::Head: return "Head";
    case HTTPMethod::Post: return "Post";
    case HTTPMethod::Put: return "Put";
    case HTTPMethod::Delete: return "Delete";
    case HTTPMethod::Trace: return "Trace";
    case HTTPMethod::Connect: return "Connect";
    }
    // Reached only by a value outside the enum, such as 8.
    return "Unknown";
}

}  // namespace Tessera::Network
