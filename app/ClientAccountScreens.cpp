#include "ClientAccountScreens.h"

#include "settings/datalink/DataLink.h"
#include "settings/datalink/DataLinkManager.h"
#include "settings/options/AgreementConfirmation.h"
#include "settings/options/Support.h"

#include <utility>

void ClientAccountScreens::Auth() { DataLinkManager::Auth(net::wire::DataLinkServiceType::GPGS, {}, {}); }

void ClientAccountScreens::OpenAgreement() {
    if (AgreementConfirmation* agreement = AgreementConfirmation::Create()) agreement->Appear();
}

void ClientAccountScreens::OpenSupport() {
    if (Support* support = Support::Create()) support->Appear();
}

void ClientAccountScreens::AppearRecoveryView(std::function<void()> afterTakeOver) {
    DataLink::AppearRecoveryView(std::move(afterTakeOver));
}

void ClientAccountScreens::AutoRecovery(std::function<void()> onSuccess, std::function<void()> onCancel) {
    DataLinkManager::AutoRecovery(std::move(onSuccess), std::move(onCancel));
}
