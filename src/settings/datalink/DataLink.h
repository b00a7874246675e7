#pragma once
// The data link popup: in link mode (from the options hub) the link state of the platform game
// service with its link and unlink buttons, in recovery mode (from the title) the take-over of the
// account that service is linked to.

#include "engine/Ref.h"
#include "net/AccountRecords.h"
#include "shell/PopupBase.h"

#include <functional>

namespace engine {
class Button;
}
class DataLinkServiceStatus;

struct DataLink_NodeGroup {
    DataLink_NodeGroup() = default;
    explicit DataLink_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> DataLinkFormat;                   ///< "Ref_DataLinkFormat"
    engine::Ref<engine::Object> DataRestorationFormat;            ///< "Ref_DataRestorationFormat"
    engine::Ref<engine::Object> DatalinkServiceStatusPage_01;     ///< "Ref_DatalinkServiceStatusPage_01"
    engine::Ref<engine::Object> DatalinkServiceStatusPage_02;     ///< "Ref_DatalinkServiceStatusPage_02", unused
    engine::Ref<engine::Button> CloseButton;                      ///< "Ref_CloseButton"
};

/// Main thread only. Plays no sounds. The close button and the back key while topmost close it; once
/// it has gone, the options hub opens again away from the title, then the recovery callback runs.
class DataLink final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_DataLink";
    static constexpr const char* TemplatePath = "DataLink.prefab";

    /// Sends "data_link/getStatus"; once it is answered, the popup in link mode with the GPGS row,
    /// shown. A status list without a GPGS entry shows the row not linked.
    static void AppearLinkView();
    /// The popup in recovery mode with the GPGS row, shown at once; afterTakeOver runs once the popup
    /// has gone (also when nothing was taken over).
    static DataLink* AppearRecoveryView(std::function<void()> afterTakeOver);

    void OnCloseButton() { Disappear(); }

    const DataLink_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void OnAfterDisappear() override;

private:
    /// The popup with both frames and the page hidden and the close button shown.
    static DataLink* Build();
    /// Shows the page and attaches the row as its last child, keeping the row's own placement; the
    /// row appears once the popup has.
    void ShowRow(DataLinkServiceStatus& row);

    DataLink_NodeGroup m_NodeGroup;
    std::function<void()> m_RecoveryCallback;
};
