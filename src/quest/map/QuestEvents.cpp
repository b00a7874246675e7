/*
 * Default behaviour behind GetQuestEvents while no other implementation is registered: periods and
 * the pending link come straight from TemporaryEventData, so a link set here is what the map reads
 * later.
 */
#include "quest/map/QuestEvents.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/menus/EventListItem.h"
#include "shell/PopupBase.h"
#include "state/session/TemporaryEventData.h"

#include <utility>

const QuestEvents::PeriodList& QuestEvents::QuestEventPeriodList() const {
    return TemporaryEventData::QuestEventPeriodList();
}

const std::string& QuestEvents::BannaerLinkQuestEvent() const { return TemporaryEventData::BannaerLinkQuestEvent(); }

void QuestEvents::SetBannaerLinkQuestEvent(std::string link) {
    TemporaryEventData::BannaerLinkQuestEvent() = std::move(link);
}

// The search starts at the parent, so a view that is itself a popup closes the one around it and
// not itself; a view without a parent closes nothing.
void QuestEvents::CloseEventTop(ViewBase& inside) {
    const engine::Object* parent = inside.GetObject().Parent();
    if (PopupBase* top = parent ? parent->GetComponentInParent<PopupBase>() : nullptr) top->Disappear();
}

// Yields nullptr when no runtime is current. The button sits on the entry's root, and the period
// id is set before the caller gets the item.
EventListItem* QuestEvents::CreateEventListItem(int32_t eventPeriodId) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    engine::Object& entry = runtime->CreateObject("EventListItem");
    entry.AddComponent<engine::RectTransform>().SetSizeDelta({BannerWidth, BannerHeight});
    entry.AddComponent<engine::Image>();
    entry.AddComponent<engine::Button>();
    auto& item = entry.AddComponent<EventListItem>();
    item.SetEventPeriodId(eventPeriodId);
    return &item;
}
