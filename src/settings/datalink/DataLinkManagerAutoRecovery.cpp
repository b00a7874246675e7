// The automatic take-over offer of a device without an account: the account linked to the signed-in
// game service is offered, shown, and taken over once the player confirms it.
#include "settings/datalink/DataLinkManager.h"

#include "net/request/ResultScreens.h"
#include "sdk/accounts/RandomString.h"
#include "settings/datalink/DataLinkConfirm.h"
#include "settings/datalink/DataLinkNotice.h"
#include "shell/CommonPopup.h"

#include <utility>

struct DataLinkManager::AutoRecoveryOffer {
    net::wire::RecoveryTargetData data;
    Tessera::Accounts::RandomString randomString;
    std::function<void()> onSuccess;
    std::function<void()> onCancel;
};

namespace {

void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

void DataLinkManager::AutoRecovery(std::function<void()> onSuccess, std::function<void()> onCancel) {
    const auto player = SignedInGameServicePlayer();
    if (!player) {
        Run(onCancel);
        return;
    }
    // The recovery error is not looked at: an answer without a linked account cancels below.
    GetRecoveryDataRequest(*player, [onSuccess = std::move(onSuccess), onCancel = std::move(onCancel)](
                                        const net::wire::RecoveryTargetData& data,
                                        const Tessera::Accounts::RandomString& randomString, int32_t) {
        OnGetAutoRecoveryDataSuccess(std::make_shared<const AutoRecoveryOffer>(
            AutoRecoveryOffer{data, randomString, onSuccess, onCancel}));
    });
}

void DataLinkManager::OnGetAutoRecoveryDataSuccess(const Offer& offer) {
    if (!offer->data.Other) {
        Run(offer->onCancel);
        return;
    }
    CommonPopup* popup = CommonPopup::Open(
        CommonPopupMiddleNode::DatalinkGpgsAccountConfirm,
        [offer](CommonPopup& shown) {
            DataLinkAccountConfirm(offer);
            shown.Disappear();
        },
        [offer](CommonPopup& shown) {
            OnSelectAutoRecoveryNo(offer);
            shown.Disappear();
        });
    // Without the offer's window the player could not answer: the offer counts as declined.
    if (!popup) Run(offer->onCancel);
}

void DataLinkManager::OnSelectAutoRecoveryNo(const Offer& offer) { Run(offer->onCancel); }

void DataLinkManager::DataLinkAccountConfirm(const Offer& offer) {
    DataLinkConfirm* confirm = DataLinkConfirm::Create(
        offer->data.Other, [offer] { AutoRecoveryResult(offer); }, [offer] { OnGetAutoRecoveryDataSuccess(offer); });
    if (confirm) confirm->Appear();
    else OnGetAutoRecoveryDataSuccess(offer);
}

void DataLinkManager::AutoRecoveryResult(const Offer& offer) {
    if (!MigratePlayerPrefs(offer->data.MigrateInfo, offer->data.Other, offer->randomString)) {
        // Nothing was stored: the device keeps what it had, and the title takes a touch again.
        OpenDataLinkNotice(CommonPopupSmallNode::CommunicationError);
        GetResultScreens().PlayTitleReturn();
        return;
    }
    OpenDataLinkNotice(CommonPopupSmallNode::DataRestorationResult, [offer] { Run(offer->onSuccess); });
}
