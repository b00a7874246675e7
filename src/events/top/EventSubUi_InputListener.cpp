/*
 * Binds the four buttons of the sub panel to three handlers, the exchange handler serving both
 * groups.
 */
#include "events/top/EventSubUi_InputListener.h"

#include "engine/Button.h"
#include "events/top/EventSubUi.h"

void EventSubUi_InputListener::SetUp() {
    const engine::Ref<EventSubUi> sub = GetComponent<EventSubUi>();
    if (!sub) return;
    const EventSubUi_NodeGroup& nodes = sub->NodeGroup();
    // A missing button is skipped. The click action copies the Ref and the member pointer, because
    // the parameters of this helper are gone by the time of a click.
    const auto bind = [&](const engine::Ref<engine::Button>& button, void (EventSubUi::*action)()) {
        if (engine::Button* target = button.Get())
            AddClickListener(*target, [sub, action] {
                if (sub) (sub.Get()->*action)();
            });
    };
    bind(nodes.ExchangeButton, &EventSubUi::OnExchangeButton);
    bind(nodes.RewardButton, &EventSubUi::OnRewardButton);
    bind(nodes.ElementExchangeButton, &EventSubUi::OnExchangeButton);
    bind(nodes.AlchemyButton, &EventSubUi::OnAlchemyButton);
}
