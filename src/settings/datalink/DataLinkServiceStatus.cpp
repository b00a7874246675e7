/*
 * Runs the dialogue of one link service from its button to the row's final state. Link, Recovery
 * and a repeated unlink pass through SignIn, which turns input off until the sign-in reports; a
 * request follows, and its answer leads to a notice, a choice or a confirmation. A confirmed
 * choice either overwrites and shows the row linked, or takes the other account over and goes to
 * the title. Requests and popups answer later, so their callbacks hold Refs and test them before
 * touching the row or the popup.
 */
#include "settings/datalink/DataLinkServiceStatus.h"

#include "engine/Button.h"
#include "sdk/accounts/RandomString.h"
#include "settings/datalink/DataLink.h"
#include "settings/datalink/DataLinkConfirm.h"
#include "settings/datalink/DataLinkDifferentDataConfirm.h"
#include "settings/datalink/DataLinkErrorCode.h"
#include "settings/datalink/DataLinkNotice.h"
#include "settings/datalink/DataLinkServiceIcon.h"
#include "settings/datalink/DataLinkServiceStatus_InputListener.h"
#include "settings/datalink/DataLinkTakeOver.h"
#include "shell/ViewNodeLookup.h"
#include "shell/scenes/SceneManager.h"

#include <utility>

namespace {

using Failed = DataLinkManager::DataLinkAuthFailedType;
using Node = CommonPopupSmallNode;
using Tessera::Accounts::RandomString;

// Ends in a slash because the name is put straight behind it, as in
// "Ref_Button_LinkStatus/Ref_button_datalink_login".
constexpr const char* ButtonGroup = "Ref_Button_LinkStatus/";

engine::Button* FindButton(const engine::Object& root, const char* name) {
    return FindNodeComponent<engine::Button>(root, std::string(ButtonGroup) + name);
}

// A null button is skipped, so one that the template lacks does not stop the others from being
// set.
void SetShown(engine::Button* button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

void Show(DataLinkConfirm* confirm) {
    if (confirm) confirm->Appear();
}

}  // namespace

DataLinkServiceStatus_NodeGroup::DataLinkServiceStatus_NodeGroup(const engine::Object& root)
    : IconGC(root.Find("Ref_Logo_Icon/Ref_Icon_GC")),
      IconGPGS(root.Find("Ref_Logo_Icon/Ref_Icon_GPGS")),
      LinkButton(FindButton(root, "Ref_button_datalink_login")),
      RemoveButton(FindButton(root, "Ref_button_datalink_remove")),
      RestorationButton(FindButton(root, "Ref_button_datalink_restoration")),
      TextLogin(root.Find(std::string(ButtonGroup) + "Ref_Text_Login")) {}

// Shared start of both modes: the buttons, the login text and the icons are hidden, then the
// service's icon is shown. The caller must still show the buttons of its mode.
DataLinkServiceStatus* DataLinkServiceStatus::Create(ServiceType type, DataLink& popup) {
    DataLinkServiceStatus* row = CreateView<DataLinkServiceStatus>(BundlePath, TemplatePath);
    if (!row) return nullptr;
    // Has to come before the hiding below: a default node group holds only empty Refs, and nothing
    // would be hidden.
    row->m_NodeGroup = DataLinkServiceStatus_NodeGroup(row->GetObject());
    row->type_ = type;
    row->popup_ = popup;
    const DataLinkServiceStatus_NodeGroup& nodes = row->m_NodeGroup;
    if (nodes.IconGC) nodes.IconGC->SetActive(false);
    if (nodes.IconGPGS) nodes.IconGPGS->SetActive(false);
    for (engine::Button* button : {nodes.LinkButton.Get(), nodes.RemoveButton.Get(), nodes.RestorationButton.Get()})
        SetShown(button, false);
    if (nodes.TextLogin) nodes.TextLogin->SetActive(false);
    ShowServiceIcon(type, nodes.IconGC, nodes.IconGPGS);
    return row;
}

// A type that is neither GC nor GPGS gives a row without an icon, its link state shown like the
// others'.
DataLinkServiceStatus* DataLinkServiceStatus::CreateLinkView(const net::wire::DataLinkStatus& status, DataLink& popup) {
    DataLinkServiceStatus* row = Create(static_cast<ServiceType>(status.ServiceType), popup);
    if (row) row->DispLinkButton(status.IsLinked);
    return row;
}

// The link and remove buttons stay hidden and linked_ stays false; the active restoration button
// is what marks a recovery row.
DataLinkServiceStatus* DataLinkServiceStatus::CreateRecoveryView(ServiceType type, DataLink& popup) {
    DataLinkServiceStatus* row = Create(type, popup);
    if (row) SetShown(row->m_NodeGroup.RestorationButton.Get(), true);
    return row;
}

// Sets linked_ and both buttons together. Change the link state only through here, or IsLinked and
// the visible button drift apart.
void DataLinkServiceStatus::DispLinkButton(bool linked) {
    linked_ = linked;
    SetShown(m_NodeGroup.RemoveButton.Get(), linked);
    SetShown(m_NodeGroup.LinkButton.Get(), !linked);
}

// Switching the popup covers the row inside it as well; the row is switched by itself only when
// the popup's Ref is empty.
void DataLinkServiceStatus::SetPopupInteractable(bool interactable) {
    if (DataLink* popup = popup_.Get()) popup->SetInteractable(interactable);
    else SetInteractable(interactable);
}

// Success gives the input back here, failure in OnAuthError. The row passed to next is a plain
// reference, so a step that waits again must take a new Ref from it, as Link and Recovery do.
void DataLinkServiceStatus::SignIn(std::function<void(DataLinkServiceStatus&, const DataLinkServiceAuthInfo&)> next) {
    SetPopupInteractable(false);
    const engine::Ref<DataLinkServiceStatus> self(this);
    DataLinkManager::Auth(
        type_,
        [self, next = std::move(next)](const DataLinkServiceAuthInfo& info) {
            if (!self) return;
            // Before next, not after it: if next turned input off for a further step, this call
            // would turn it on again.
            self->SetPopupInteractable(true);
            next(*self, info);
        },
        [self](Failed failed) {
            if (self) self->OnAuthError(failed);
        });
}

void DataLinkServiceStatus::OnAuthError(Failed type) {
    SetPopupInteractable(true);
    if (type == Failed::NORMAL) {
        OpenDataLinkNotice(Node::DatalinkLoginError);
        return;
    }
    // The mode is stored nowhere; CreateRecoveryView alone activates this button, so its state
    // tells a recovery row. A missing button counts as link mode.
    const engine::Button* restoration = m_NodeGroup.RestorationButton.Get();
    const bool recovering = restoration && restoration->GetObject().ActiveSelf();
    OpenDataLinkNotice(recovering ? Node::DataRestorationGCLoginError : Node::DataLinkGCLoginError);
}

// Two waits follow each other, the sign-in and the request. The answer hands back the sign-in info
// and the random string, which the later overwrite or migration needs.
void DataLinkServiceStatus::Link() {
    SignIn([](DataLinkServiceStatus& row, const DataLinkServiceAuthInfo& info) {
        DataLinkManager::LinkRequest(info, [self = engine::Ref<DataLinkServiceStatus>(row)](
                                               const DataLinkServiceAuthInfo& sent, const net::wire::MigrateConfirmData& data,
                                               const RandomString& randomString, int32_t linkError) {
            if (self) self->OnLinkAnswer(sent, data, randomString, linkError);
        });
    });
}

void DataLinkServiceStatus::OnLinkAnswer(const DataLinkServiceAuthInfo& info, const net::wire::MigrateConfirmData& data,
                                         const RandomString& randomString, int32_t linkError) {
    if (IsDataLinkError(linkError, DataLinkErrorCode::DataAlreadyExistAtLink)) {
        OpenDataLinkNotice(Node::DatalinkExported);
        return;
    }
    if (!data.Other) {
        ShowLinked();
        return;
    }
    // Cancelling the choice leaves the row not linked and sends nothing more.
    const engine::Ref<DataLinkServiceStatus> self(this);
    // The callbacks keep copies, since the parameters are references that may end while the choice
    // waits for the player. Only Migrate gets the random string: the other account's authorization
    // key is unmasked with it.
    auto* choice = DataLinkDifferentDataConfirm::Create(
        data,
        [self, info, data] {
            if (self) self->Overwrite(info, data);
        },
        [self, info, data, randomString] {
            if (self) self->Migrate(info, data, randomString);
        },
        {});
    if (choice) choice->Appear();
}

// When the notice cannot be opened its callback never runs, so the row is switched directly;
// otherwise the change waits for the OK.
void DataLinkServiceStatus::ShowLinked() {
    const engine::Ref<DataLinkServiceStatus> self(this);
    if (!OpenDataLinkNotice(Node::DatalinkLoginResult_2, [self] {
            if (self) self->DispLinkButton(true);
        }))
        DispLinkButton(true);
}

void DataLinkServiceStatus::Overwrite(const DataLinkServiceAuthInfo& info, const net::wire::MigrateConfirmData& data) {
    const engine::Ref<DataLinkServiceStatus> self(this);
    Show(DataLinkConfirm::Create(
        data.Self,
        [self, info] {
            DataLinkManager::OverWriteRequest(info, [self](const net::wire::MigrateConfirmData&) {
                if (self) self->ShowLinked();
            });
        },
        {}));
}

// The order is check, log request, then MigratePlayerPrefs in the request's callback, so refused
// credentials neither send a log nor reach the device's preferences.
void DataLinkServiceStatus::Migrate(const DataLinkServiceAuthInfo& info, const net::wire::MigrateConfirmData& data,
                                    const RandomString& randomString) {
    // The callbacks below need the popup but not the row, so they go on even when the row is gone.
    const engine::Ref<DataLink> popup = popup_;
    Show(DataLinkConfirm::Create(
        data.Other,
        [popup, info, migrateInfo = data.MigrateInfo, other = data.Other, randomString] {
            // Credentials that cannot be stored start no take-over: the server logs none either.
            if (!DataLinkTakeOver::Check(migrateInfo, other ? other->SearchId : std::nullopt, randomString)) {
                OpenDataLinkNotice(Node::CommunicationError);
                return;
            }
            DataLinkManager::SaveMigrateLogRequest(info, [popup, migrateInfo, other, randomString] {
                if (!DataLinkManager::MigratePlayerPrefs(migrateInfo, other, randomString)) {
                    OpenDataLinkNotice(Node::CommunicationError);
                    return;
                }
                // The next login, from the title, is the taken-over account's.
                OpenDataLinkNotice(Node::DatalinkLoginResult, [popup] {
                    if (popup) popup->Disappear();
                    if (auto* manager = Talvane::SceneManager::Instance()) manager->NextScene(SceneList::Scene::Title, false);
                });
            });
        },
        {}));
}

// Sends the service type alone; OnUnlinkAnswer repeats the request with the sign-in's texts when
// the server asks for them.
void DataLinkServiceStatus::UnLink() { SendUnlink({type_, std::nullopt, std::nullopt, std::nullopt}); }

void DataLinkServiceStatus::SendUnlink(const DataLinkServiceAuthInfo& info) {
    SetPopupInteractable(true);
    DataLinkManager::UnLinkRequest(info, [self = engine::Ref<DataLinkServiceStatus>(this)](int32_t unlinkError) {
        if (self) self->OnUnlinkAnswer(unlinkError);
    });
}

void DataLinkServiceStatus::OnUnlinkAnswer(int32_t unlinkError) {
    if (IsDataLinkError(unlinkError, DataLinkErrorCode::OrvikIDNeedRelogin)) {
        // The service must be signed in to again; the repeat carries the sign-in's code.
        SignIn([](DataLinkServiceStatus& row, const DataLinkServiceAuthInfo& info) { row.SendUnlink(info); });
        return;
    }
    if (!IsDataLinkError(unlinkError, DataLinkErrorCode::None)) {
        // An error the screen does not know: the link and the sign-in stay as they are.
        OpenDataLinkNotice(Node::CommunicationError);
        return;
    }
    // Comes after the error checks: signing out earlier would drop the sign-in while the link
    // still stands.
    DataLinkManager::LogoutService(type_);
    const engine::Ref<DataLinkServiceStatus> self(this);
    // The same fallback as in ShowLinked: without a notice no OK would ever switch the row.
    if (!OpenDataLinkNotice(Node::DatalinkLogoutResult, [self] {
            if (self) self->DispLinkButton(false);
        }))
        DispLinkButton(false);
}

void DataLinkServiceStatus::Recovery() {
    SignIn([](DataLinkServiceStatus& row, const DataLinkServiceAuthInfo& info) {
        DataLinkManager::GetRecoveryDataRequest(info, [self = engine::Ref<DataLinkServiceStatus>(row)](
                                                          const net::wire::RecoveryTargetData& data,
                                                          const RandomString& randomString, int32_t recoveryError) {
            if (self) self->OnRecoveryAnswer(data, randomString, recoveryError);
        });
    });
}

// MigrateInfo and the random string belong to the same answer and must travel on together, or the
// key would not unmask.
void DataLinkServiceStatus::OnRecoveryAnswer(const net::wire::RecoveryTargetData& data, const RandomString& randomString,
                                             int32_t recoveryError) {
    if (IsDataLinkError(recoveryError, DataLinkErrorCode::DataAlreadyExistAtRecovery)) {
        OpenDataLinkNotice(Node::DatalinkExported);
        return;
    }
    // No linked account, also when an answer without an error lacks one.
    if (IsDataLinkError(recoveryError, DataLinkErrorCode::DataNotExistAtDataRecovery) || !data.Other) {
        OpenDataLinkNotice(Node::DataRestorationNotAccount);
        return;
    }
    const engine::Ref<DataLink> popup = popup_;
    // Cancelling here opens a notice of its own, unlike in Migrate and Overwrite, where the cancel
    // callback is empty.
    Show(DataLinkConfirm::Create(
        data.Other,
        [popup, migrateInfo = data.MigrateInfo, other = data.Other, randomString] {
            if (!DataLinkManager::MigratePlayerPrefs(migrateInfo, other, randomString)) {
                OpenDataLinkNotice(Node::CommunicationError);
                return;
            }
            OpenDataLinkNotice(Node::DataRestorationResult);
            // At once, not after the notice: the title's callback runs while it may still show.
            if (popup) popup->Disappear();
        },
        [] { OpenDataLinkNotice(Node::DataRestorationCancel); }));
}

std::optional<InputListenerClass> DataLinkServiceStatus::InputListenerType() const {
    return InputListenerClass::Of<DataLinkServiceStatus_InputListener>();
}
