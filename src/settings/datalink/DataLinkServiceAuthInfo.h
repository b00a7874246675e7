#pragma once
// The result of a sign-in to one link service: what the "data_link/" calls send to the server.

#include "net/WireEnums.h"
#include "net/WireTypes.h"

/// A text the service gives none of is none (sent as null). AccessToken and AuthCode are secrets:
/// never log them.
struct DataLinkServiceAuthInfo {
    net::wire::DataLinkServiceType ServiceType{};
    net::wire::Text ServiceId;
    net::wire::Text AccessToken;
    net::wire::Text AuthCode;
};
