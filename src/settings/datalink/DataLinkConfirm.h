#pragma once
// A Yes/No popup around the summary of one game account.

#include "engine/Ref.h"
#include "net/AccountRecords.h"
#include "shell/PopupBase.h"

#include <functional>
#include <optional>

namespace engine {
class Button;
}

struct DataLinkConfirm_NodeGroup {
    DataLinkConfirm_NodeGroup() = default;
    explicit DataLinkConfirm_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> DatalinkListItemPage;  ///< "Ref_DatalinkListItemPage"
    engine::Ref<engine::Button> YesButton;             ///< "YesButton"
    engine::Ref<engine::Button> NoButton;              ///< "NoButton"
};

/// Main thread only. Plays no sounds. "YesButton" runs the Yes action, "NoButton" and the back key
/// while topmost the No action; then the popup closes.
class DataLinkConfirm final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_DataLink";
    static constexpr const char* TemplatePath = "DataLinkConfirm.prefab";

    /// Under the popup root with the account's summary on its page, not shown yet; nullptr (logged)
    /// when the template cannot be loaded.
    static DataLinkConfirm* Create(const std::optional<net::wire::DataLinkUserData>& account,
                                   std::function<void()> yesAction, std::function<void()> noAction);

    void OnYesButton();
    void OnNoButton();

    const DataLinkConfirm_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void Answer(std::function<void()> DataLinkConfirm::*chosen);

    DataLinkConfirm_NodeGroup m_NodeGroup;
    std::function<void()> yesAction_;
    std::function<void()> noAction_;
};
