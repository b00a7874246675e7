/*
 * Logs each URL-scheme launch, then hands on the URI's original text, because the authorization
 * compares it with its redirect URI and reads the query itself.
 */
#include "sdk/accounts/PlatformMessageReceiver.h"

#include "sdk/accounts/OrvikIdAuthorization.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Uri.h"

namespace Tessera::Social::OrvikId {

void PlatformMessageReceiver::OnUrlSchemeReceived(const Uri& uri) {
    Logger::Get<PlatformMessageReceiver>()->Debug("Url Scheme Received : Scheme : {0}, Host : {1}, AbsolutePath : {2}",
                                                  uri.Scheme(), uri.Host(), uri.AbsolutePath());
    Authorization::HandleUriScheme(uri.OriginalString());
}

}  // namespace Tessera::Social::OrvikId
