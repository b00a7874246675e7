#pragma once
// The sub panel of an event top: for scenario and boss events the user's points, the points still
// needed for the next point reward, the event's treasures and the exchange and reward buttons; for the
// other kinds the element battle's exchange and alchemy buttons.

#include "engine/Ref.h"
#include "shell/ViewBase.h"

#include <cstdint>

namespace engine {
class Button;
class Text;
}  // namespace engine

struct EventSubUi_NodeGroup {
    EventSubUi_NodeGroup() = default;
    explicit EventSubUi_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Event;                  ///< "Ref_Event"
    engine::Ref<engine::Object> ElementBattle;          ///< "Ref_ElementBattleEvent"
    engine::Ref<engine::Text> PointText;                ///< "Ref_Event/Ref_Point/Ref_Text_Point/Ref_Text_Point"
    engine::Ref<engine::Text> NextPointText;            ///< "Ref_Event/Ref_Point_Next/…/Ref_Text_Point_Next"
    engine::Ref<engine::Object> TreasureHolder;         ///< "Ref_Event/Ref_Treasure/Ref_EventTreasureIcon"
    engine::Ref<engine::Button> ExchangeButton;         ///< "Ref_Event/Ref_Button/Ref_ExchangeButton"
    engine::Ref<engine::Button> RewardButton;           ///< "Ref_Event/Ref_Button/Ref_RewardButton"
    engine::Ref<engine::Button> ElementExchangeButton;  ///< "Ref_ElementBattleEvent/Ref_Button/Ref_ExchangeButton"
    engine::Ref<engine::Button> AlchemyButton;          ///< "Ref_ElementBattleEvent/Ref_Button/Ref_AlchemyButton"
};

/// Main thread only. A plain view the event top places in its holder.
class EventSubUi final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EventTop";
    static constexpr const char* TemplatePath = "EventSubUI.prefab";

    /// The panel of the period at the scene root, not shown yet; nullptr (logged) without the period,
    /// its "event_top.csv" row or the template.
    static EventSubUi* Create(int32_t eventPeriodId);

    /// The event's exchange list.
    void OnExchangeButton();
    /// The event's point rewards.
    void OnRewardButton();
    /// The exchange of the fixed alchemy shop.
    void OnAlchemyButton();

    int32_t EventPeriodId() const { return m_EventPeriodId; }
    const EventSubUi_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    std::optional<InputListenerClass> InputListenerType() const override;

private:
    void OpenExchange(bool alchemy) const;

    EventSubUi_NodeGroup m_NodeGroup;
    int32_t m_EventPeriodId = 0;
};
