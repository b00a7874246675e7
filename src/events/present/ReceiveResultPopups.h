#pragma once
// The popups that show what a receive granted: the present box's, with its expired count and its
// alerts, and the challenge list's, with the rewards alone. Both only display; the caller applied them.

#include "engine/Ref.h"
#include "shell/PopupBase.h"

#include <cstdint>
#include <memory>
#include <vector>

class TemporaryReward;
namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

struct ReceiveResultNodeGroup {
    ReceiveResultNodeGroup() = default;
    explicit ReceiveResultNodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> ThumGroup;              ///< "Ref_PopFrame/Ref_MaterialThumGroup"
    engine::Ref<engine::Text> ReceivedItemCountText;    ///< "Ref_PopFrame/Ref_text_layout/Ref_text_to_receipt"
    engine::Ref<engine::Text> ExpiredItemCountText;     ///< "Ref_PopFrame/Ref_text_layout/Ref_text_to_expired"
    engine::Ref<engine::Object> NotReceivedItemText;    ///< "Ref_PopFrame/Ref_text_layout/Ref_text_to_returnalert"
    engine::Ref<engine::Object> DeletedItemText;        ///< "Ref_PopFrame/Ref_text_layout/Ref_text_to_deletealert"
    engine::Ref<engine::Button> OkButton;               ///< "Ref_PopFrame/Ref_OkButton"
};

/// Main thread only. OK ("se_cmn_ok") and the back key while topmost make it disappear.
class ReceiveResultPopup : public PopupBase {
public:
    void OnOkButtonClick();
    const ReceiveResultNodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    /// The count text's "<received_item_count>" replaced and one thumbnail per reward, in list order.
    void ShowRewards(const std::vector<std::shared_ptr<TemporaryReward>>& rewardList);
    ReceiveResultNodeGroup m_NodeGroup;
};

class PresentReceiveResult final : public ReceiveResultPopup {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_PresentReceiveResult";
    static constexpr const char* TemplatePath = "PresentReceiveResult.prefab";

    /// Under the popup root, not shown yet; nullptr (logged) when the template cannot be loaded.
    static PresentReceiveResult* Create(const std::vector<std::shared_ptr<TemporaryReward>>& rewardList,
                                        int32_t expiredItemCount, bool notReceivedItemExists, bool deletedItemExists);
};

class ReceiveResultMulti final : public ReceiveResultPopup {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_ReceiveResultMulti";
    static constexpr const char* TemplatePath = "ReceiveResultMulti.prefab";

    static ReceiveResultMulti* Create(const std::vector<std::shared_ptr<TemporaryReward>>& rewardList);
};

namespace engine { class ComponentRegistry; }
/// The present box's views, by their templates' names.
void RegisterEventsPresentViews(engine::ComponentRegistry& registry);
