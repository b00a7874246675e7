/*
 * Builds the sub panel of an event top and opens the screens behind its buttons. The template
 * holds two groups, and Create hides the one that does not fit the period's kind. Only the
 * ordinary group is filled, with treasure icons, the user's points and the points to the next
 * reward. The button handlers work from the period id that Create stored.
 */
#include "events/top/EventSubUi.h"

#include "content/MasterEventTop.h"
#include "content/MasterExchange.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "events/top/EventSubUi_InputListener.h"
#include "events/top/EventTopRules.h"
#include "events/top/EventTreasureIcon.h"
#include "events/top/PointReward.h"
#include "roster/exchange/ExchangeList.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"

#include <string>

namespace {

void EventSubUiSetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

void EventSubUiSetText(const engine::Ref<engine::Text>& text, int64_t value) {
    if (engine::Text* node = text.Get()) node->SetText(std::to_string(value));
}

}  // namespace

EventSubUi_NodeGroup::EventSubUi_NodeGroup(const engine::Object& root)
    : Event(root.Find("Ref_Event")),
      ElementBattle(root.Find("Ref_ElementBattleEvent")),
      PointText(FindNodeComponent<engine::Text>(root, "Ref_Event/Ref_Point/Ref_Text_Point/Ref_Text_Point")),
      NextPointText(FindNodeComponent<engine::Text>(root, "Ref_Event/Ref_Point_Next/Ref_Text_Point_Next/Ref_Text_Point_Next")),
      TreasureHolder(root.Find("Ref_Event/Ref_Treasure/Ref_EventTreasureIcon")),
      ExchangeButton(FindNodeComponent<engine::Button>(root, "Ref_Event/Ref_Button/Ref_ExchangeButton")),
      RewardButton(FindNodeComponent<engine::Button>(root, "Ref_Event/Ref_Button/Ref_RewardButton")),
      ElementExchangeButton(FindNodeComponent<engine::Button>(root, "Ref_ElementBattleEvent/Ref_Button/Ref_ExchangeButton")),
      AlchemyButton(FindNodeComponent<engine::Button>(root, "Ref_ElementBattleEvent/Ref_Button/Ref_AlchemyButton")) {}

// Both lookups come before the view is made, so a period that lacks either one leaves nothing in
// the scene. The user's points are read from SaveData, which must therefore hold the current total
// before this call.
EventSubUi* EventSubUi::Create(int32_t eventPeriodId) {
    const auto type = EventTopRules::PeriodType(eventPeriodId);
    const auto row = EventTopRules::FindEventTop(eventPeriodId);
    if (!type || !row) {
        engine::Log(engine::LogLevel::Warning,
                    "EventSubUi: period " + std::to_string(eventPeriodId) + " lacks its period or event_top.csv row");
        return nullptr;
    }
    EventSubUi* sub = CreateView<EventSubUi>(BundlePath, TemplatePath);
    if (!sub) return nullptr;
    sub->m_EventPeriodId = eventPeriodId;
    sub->m_NodeGroup = EventSubUi_NodeGroup(sub->GetObject());
    const EventSubUi_NodeGroup& nodes = sub->m_NodeGroup;
    // The element battle group has only buttons, so the panel is finished once the ordinary group
    // is hidden.
    if (!EventTopRules::HasOrdinarySubPanel(*type)) {
        EventSubUiSetActive(nodes.Event, false);
        return sub;
    }
    EventSubUiSetActive(nodes.ElementBattle, false);
    for (const int32_t materialId : EventTopRules::TreasureIds(*row)) {
        EventTreasureIcon* icon = EventTreasureIcon::Create(materialId);
        // An icon that cannot be created is skipped; the other treasures are still shown.
        if (!icon) continue;
        icon->Appear();
        if (engine::Object* holder = nodes.TreasureHolder.Get()) {
            // The icon takes its place relative to the holder, and its local scale is then set to
            // one whatever the template gave it.
            icon->GetObject().SetParent(holder, false);
            icon->GetObject().SetLocalScale(engine::Vector3::One());
        }
    }
    const int32_t total = SaveData::GetQuestPoint(eventPeriodId);
    EventSubUiSetText(nodes.PointText, total);
    // The second number is worked out from the total and the period's thresholds, not taken from
    // the server's answer, so the two texts agree with each other.
    EventSubUiSetText(nodes.NextPointText, EventTopRules::NextPoints(total, EventTopRules::PointThresholds(eventPeriodId)));
    return sub;
}

// Both exchange buttons and the alchemy button end here; the flag alone decides which exchange row
// is looked up. Without a row the press is logged and opens nothing.
void EventSubUi::OpenExchange(bool alchemy) const {
    const auto exchange = EventTopRules::ExchangeFor(m_EventPeriodId, alchemy);
    if (!exchange) {
        engine::Log(engine::LogLevel::Warning,
                    "EventSubUi: no exchange row for the button of period " + std::to_string(m_EventPeriodId));
        return;
    }
    // A list that cannot be created leaves the panel as it is.
    if (ExchangeList* list = ExchangeList::Create(*exchange)) list->Appear();
}

void EventSubUi::OnExchangeButton() { OpenExchange(false); }

void EventSubUi::OnAlchemyButton() { OpenExchange(true); }

// The rewards belong to the same period as the points shown on the panel.
void EventSubUi::OnRewardButton() {
    if (PointReward* rewards = PointReward::Create(m_EventPeriodId)) rewards->Appear();
}

std::optional<InputListenerClass> EventSubUi::InputListenerType() const {
    return InputListenerClass::Of<EventSubUi_InputListener>();
}
