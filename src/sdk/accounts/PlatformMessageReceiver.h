#pragma once
// Receives the app's URL-scheme launches and passes them to the account-ID authorization. Lives on
// the receiver object that PlatformMessageSetting::Init makes.

#include "sdk/core/PlatformMessageReceiverBase.h"

namespace Tessera::Social::OrvikId {

class PlatformMessageReceiver : public PlatformMessage::PlatformMessageReceiverBase {
protected:
    /// Logs scheme, host and path; query and fragment carry the code and state and are not logged.
    void OnUrlSchemeReceived(const Uri& uri) override;
};

}  // namespace Tessera::Social::OrvikId
