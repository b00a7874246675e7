// The "data_link/" calls of the data link service and the automatic link of a first login.
#include "settings/datalink/DataLinkManager.h"

#include "engine/Log.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "sdk/accounts/MaskData.h"
#include "sdk/accounts/RandomString.h"
#include "sdk/accounts/StoredPreferences.h"
#include "settings/datalink/DataLinkNotice.h"
#include "shell/scenes/Title.h"
#include "state/GameConfig.h"

#include <utility>

namespace {

using namespace net::wire;
using Tessera::Accounts::RandomString;

const ResponseData& Payload(const NetworkIndicator& done) {
    static const ResponseData none;
    return done.ReceivedData() ? *done.ReceivedData() : none;
}

/// The mask of the random string and the sign-in result into a masked call's body; false (logged,
/// communication error shown) when the configured public key cannot mask.
template <class Body>
bool FillMaskedBody(const DataLinkServiceAuthInfo& info, const RandomString& randomString, Body& body) {
    auto masked = Tessera::Accounts::MaskData::Create(GameConfig::PublicKey(), randomString);
    if (!masked) {
        engine::Log(engine::LogLevel::Error, "data link: the configured public key cannot mask a request: " + masked.Error());
        OpenDataLinkNotice(CommonPopupSmallNode::CommunicationError);
        return false;
    }
    body.Mask = masked->ToString();
    body.ServiceType = info.ServiceType;
    body.ServiceId = info.ServiceId;
    body.AccessToken = info.AccessToken;
    body.AuthCode = info.AuthCode;
    return true;
}

}  // namespace

void DataLinkManager::CallAPI(std::string_view path, std::string body, std::function<void(NetworkIndicator&)> completion) {
    auto indicator = NetworkIndicator::Create(path, std::move(body));
    indicator->SetSuccessAction(std::move(completion));
    indicator->Appear();
}

void DataLinkManager::GetStatusRequest(StatusCompletion completion) {
    CallAPI("data_link/getStatus", net::WriteRecord(net::wire::GetStatusRequest{}), [completion = std::move(completion)](NetworkIndicator& done) {
        if (completion) completion(Payload(done).DataLinkStatus);
    });
}

void DataLinkManager::GetRecoveryDataRequest(const DataLinkServiceAuthInfo& info, RecoveryCompletion completion) {
    const RandomString randomString = RandomString::Create(MaskLength);
    net::wire::GetRecoveryDataRequest body;
    if (!FillMaskedBody(info, randomString, body)) return;
    body.SearchId = Tessera::Accounts::StoredPreferences::GetString(Title::SearchIdKey());
    CallAPI("data_link/getRecoveryData", net::WriteRecord(body),
            [randomString, completion = std::move(completion)](NetworkIndicator& done) {
                const ResponseData& payload = Payload(done);
                if (completion) completion(payload.RecoveryTargetData, randomString, payload.RecoveryError);
            });
}

void DataLinkManager::LinkRequest(const DataLinkServiceAuthInfo& info, LinkCompletion completion) {
    const RandomString randomString = RandomString::Create(MaskLength);
    net::wire::LinkRequest body;
    if (!FillMaskedBody(info, randomString, body)) return;
    CallAPI("data_link/link", net::WriteRecord(body),
            [info, randomString, completion = std::move(completion)](NetworkIndicator& done) {
                const ResponseData& payload = Payload(done);
                if (completion) completion(info, payload.MigrateConfirmData, randomString, payload.LinkError);
            });
}

void DataLinkManager::SaveMigrateLogRequest(const DataLinkServiceAuthInfo& info, std::function<void()> completion) {
    const net::wire::SaveMigrateLogRequest body{info.ServiceType, info.ServiceId, info.AccessToken};
    CallAPI("data_link/saveMigrateLog", net::WriteRecord(body), [completion = std::move(completion)](NetworkIndicator&) {
        if (completion) completion();
    });
}

void DataLinkManager::OverWriteRequest(const DataLinkServiceAuthInfo& info, OverWriteCompletion completion) {
    const net::wire::OverWriteRequest body{info.ServiceType, info.ServiceId, info.AccessToken};
    CallAPI("data_link/overwrite", net::WriteRecord(body), [completion = std::move(completion)](NetworkIndicator& done) {
        if (completion) completion(Payload(done).MigrateConfirmData);
    });
}

void DataLinkManager::UnLinkRequest(const DataLinkServiceAuthInfo& info, UnLinkCompletion completion) {
    net::wire::UnLinkRequest body;
    body.ServiceType = info.ServiceType;
    body.AuthCode = info.AuthCode;
    CallAPI("data_link/unlink", net::WriteRecord(body), [completion = std::move(completion)](NetworkIndicator& done) {
        if (completion) completion(Payload(done).UnlinkError);
    });
}

void DataLinkManager::AutoLink(std::function<void()> completion) {
    const auto player = SignedInGameServicePlayer();
    if (!player) {
        if (completion) completion();
        return;
    }
    // Neither the link error nor an account the player already links is looked at: an existing link
    // stays as it is.
    LinkRequest(*player, [completion = std::move(completion)](const DataLinkServiceAuthInfo&, const MigrateConfirmData&,
                                                              const RandomString&, int32_t) {
        if (completion) completion();
    });
}
