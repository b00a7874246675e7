#pragma once
// The popup after a quest start refused for want of action points: how many are missing, and the
// potion, half potion and gem ways to regain them.

#include "engine/Ref.h"
#include "quest/results/ApRecoveryWays.h"
#include "shell/PopupBase.h"

#include <memory>

namespace engine {
class Button;
class Text;
}  // namespace engine
class SaveQuest;

struct LackOfQuestStartAp_NodeGroup {
    LackOfQuestStartAp_NodeGroup() = default;
    /// Missing nodes stay empty.
    explicit LackOfQuestStartAp_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> BaseText;
    engine::Ref<engine::Button> HalfPotionButton;
    engine::Ref<engine::Text> HalfPotionPossessionCountText;
    engine::Ref<engine::Button> PotionButton;
    engine::Ref<engine::Text> PotionPossessionCountText;
    engine::Ref<engine::Button> GemButton;
    engine::Ref<engine::Text> GemPossessionCountText;
    engine::Ref<engine::Text> GemYesUseCountText;
};

/// Main thread only.
class LackOfQuestStartAp final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_LackOfQuestStartAp";
    static constexpr const char* TemplatePath = "LackOfQuestStartAp.prefab";

    /// For the quest of the id, under the popup root, not shown yet; nullptr (logged) when the
    /// template cannot be loaded.
    static LackOfQuestStartAp* Create(int32_t questId);
    /// The one open shortage popup; nullptr when there is none.
    static LackOfQuestStartAp* Instance();

    /// The held number of the item less the items the last episode clear brought while the battle
    /// record still lists them.
    static int32_t GetItemCount(int32_t itemId);
    /// At full points the notice that nothing is needed, closing this popup too; else
    /// "user/apRecovery" and the result over this popup.
    void StartApRecoveryRequest(ApRecoveryWay way);
    /// The gem way: the confirmation when the gems suffice; else the gem offer and this popup goes.
    void OnGemButtonClick();

    const LackOfQuestStartAp_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    const std::shared_ptr<SaveQuest>& Quest() const { return m_Quest; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    LackOfQuestStartAp_NodeGroup m_NodeGroup;
    std::shared_ptr<SaveQuest> m_Quest;
};
