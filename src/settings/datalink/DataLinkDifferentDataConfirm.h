#pragma once
// The choice between this device's account and the account the service already links: each side
// shows its account's summary and a button, with a header naming the service and a cancel button.

#include "engine/Ref.h"
#include "net/AccountRecords.h"
#include "shell/PopupBase.h"

#include <array>
#include <functional>
#include <optional>

namespace engine {
class Button;
}

struct DataLinkDifferentDataConfirm_NodeGroup {
    DataLinkDifferentDataConfirm_NodeGroup() = default;
    explicit DataLinkDifferentDataConfirm_NodeGroup(const engine::Object& root);

    /// Under "Ref_DifferentDataConfirmText/": the headers "…_Header_Orvik", "…_Header_FB",
    /// "…_Header_GC" and "…_Header_GPGS".
    engine::Ref<engine::Object> HeaderOrvik;
    engine::Ref<engine::Object> HeaderFB;
    engine::Ref<engine::Object> HeaderGC;
    engine::Ref<engine::Object> HeaderGPGS;
    engine::Ref<engine::Object> Footer;  ///< "Ref_DifferentDataConfirmText/Ref_Datalink_ConfirmText_Footer"
    /// Side 1 (this device) and side 2 (the other account): "Ref_DifferentData_N/Ref_DatalinkListItemPage"
    /// and "Ref_DifferentData_N/Ref_button_play_datalink".
    std::array<engine::Ref<engine::Object>, 2> Pages;
    std::array<engine::Ref<engine::Button>, 2> SideButtons;
    engine::Ref<engine::Button> CancelButton;  ///< "button_cancel"
};

/// Main thread only. Plays no sounds. Each button runs its action and then closes the popup; the back
/// key while topmost is the cancel button.
class DataLinkDifferentDataConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_DataLink";
    static constexpr const char* TemplatePath = "DataLinkDifferentDataConfirm.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static DataLinkDifferentDataConfirm* Create(const net::wire::MigrateConfirmData& data, std::function<void()> selfAction,
                                                std::function<void()> otherAction, std::function<void()> cancelAction);

    /// Side 1, side 2 and the cancel button.
    void OnSelfButton();
    void OnOtherButton();
    void OnCancelButton();

    const DataLinkDifferentDataConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::optional<net::wire::DataLinkUserData>& Self() const { return self_; }
    const std::optional<net::wire::DataLinkUserData>& Other() const { return other_; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void Choose(std::function<void()> DataLinkDifferentDataConfirm::*chosen);
    void ShowSide(std::size_t side, const std::optional<net::wire::DataLinkUserData>& account);

    DataLinkDifferentDataConfirm_NodeGroup m_NodeGroup;
    std::optional<net::wire::DataLinkUserData> self_;
    std::optional<net::wire::DataLinkUserData> other_;
    std::function<void()> selfAction_;
    std::function<void()> otherAction_;
    std::function<void()> cancelAction_;
};
