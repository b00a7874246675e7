#pragma once
// The TLS server-certificate check of every transfer of the web-client transport. A certificate
// the TLS layer found no fault with passes at once; any other is judged on the main thread by the
// platform's validator while the transfer thread waits.

#include "sdk/net/ServerCertificateCheck.h"

namespace Tessera::Network {

class ServerCertificateValidator {
public:
    /// Makes sure the main-thread dispatcher exists (main thread).
    ServerCertificateValidator();

    /// Any thread. Refuses when the main thread does not answer before the check's deadline, when
    /// the transfer is abandoned, when the dispatcher drops the step (the application is quitting),
    /// and when the step fails.
    bool Validate(const ServerCertificateCheck& check) const;
};

}  // namespace Tessera::Network
