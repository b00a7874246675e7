#pragma once
// The row of one link service in the data link popup, which runs the whole link, unlink and recovery
// dialogue: the service's icon and, in link mode, its link or unlink button by the link state, in
// recovery mode its recover button.

#include "engine/Ref.h"
#include "net/AccountRecords.h"
#include "settings/datalink/DataLinkManager.h"
#include "shell/ViewBase.h"

namespace engine {
class Button;
}
namespace Tessera::Accounts {
class RandomString;
}
class DataLink;

struct DataLinkServiceStatus_NodeGroup {
    DataLinkServiceStatus_NodeGroup() = default;
    explicit DataLinkServiceStatus_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> IconGC;               ///< "Ref_Logo_Icon/Ref_Icon_GC"
    engine::Ref<engine::Object> IconGPGS;             ///< "Ref_Logo_Icon/Ref_Icon_GPGS"
    /// Under "Ref_Button_LinkStatus/": "Ref_button_datalink_login", "…_remove", "…_restoration".
    engine::Ref<engine::Button> LinkButton;
    engine::Ref<engine::Button> RemoveButton;
    engine::Ref<engine::Button> RestorationButton;
    engine::Ref<engine::Object> TextLogin;            ///< "Ref_Button_LinkStatus/Ref_Text_Login", never shown
};

/// A plain view inside the DataLink popup; main thread only. Plays no sounds and has no back key.
/// From a sign-in's start until it reports, the popup and the row take no input.
class DataLinkServiceStatus final : public ViewBase {
public:
    using ServiceType = net::wire::DataLinkServiceType;

    static constexpr const char* BundlePath = "Download/UiParts/Pack_DatalinkListItem";
    static constexpr const char* TemplatePath = "DatalinkServiceStatus.prefab";

    /// The link-mode row of the entry, showing its link state; nullptr (logged) when the template
    /// cannot be loaded. The popup must be the one the row is placed in.
    static DataLinkServiceStatus* CreateLinkView(const net::wire::DataLinkStatus& status, DataLink& popup);
    /// The recovery-mode row of the service.
    static DataLinkServiceStatus* CreateRecoveryView(ServiceType type, DataLink& popup);

    /// Linked shows the unlink button, not linked the link button.
    void DispLinkButton(bool linked);
    bool IsLinked() const { return linked_; }
    ServiceType Type() const { return type_; }

    /// The link button: sign in, then "data_link/link" and the dialogue its answer asks for.
    void Link();
    /// The unlink button: "data_link/unlink" without a sign-in, signing in again when the answer
    /// asks for it. Only an unlink error 0 counts as unlinked.
    void UnLink();
    /// The recover button: sign in, then "data_link/getRecoveryData" and the take-over.
    void Recovery();
    /// A failed sign-in: input back, and the message of its kind.
    void OnAuthError(DataLinkManager::DataLinkAuthFailedType type);

    const DataLinkServiceStatus_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    static DataLinkServiceStatus* Create(ServiceType type, DataLink& popup);
    void SetPopupInteractable(bool interactable);
    /// A sign-in to the row's service with input off until it reports; then input back and next.
    void SignIn(std::function<void(DataLinkServiceStatus&, const DataLinkServiceAuthInfo&)> next);
    void OnLinkAnswer(const DataLinkServiceAuthInfo& info, const net::wire::MigrateConfirmData& data,
                      const Tessera::Accounts::RandomString& randomString, int32_t linkError);
    void Overwrite(const DataLinkServiceAuthInfo& info, const net::wire::MigrateConfirmData& data);
    void Migrate(const DataLinkServiceAuthInfo& info, const net::wire::MigrateConfirmData& data,
                 const Tessera::Accounts::RandomString& randomString);
    /// The row turns linked once the notice is confirmed.
    void ShowLinked();
    void SendUnlink(const DataLinkServiceAuthInfo& info);
    void OnUnlinkAnswer(int32_t unlinkError);
    void OnRecoveryAnswer(const net::wire::RecoveryTargetData& data, const Tessera::Accounts::RandomString& randomString,
                          int32_t recoveryError);

    DataLinkServiceStatus_NodeGroup m_NodeGroup;
    ServiceType type_ = ServiceType::GPGS;
    engine::Ref<DataLink> popup_;
    bool linked_ = false;
};
