/*
 * Forwards the quest screens' event calls to the event screens and holds no state of its own.
 * Requests, banners and preloading pass straight through, while list entries and result popups are
 * built here. What cannot be created is passed over: the caller gets nullptr or no popup appears.
 */
#include "events/top/EventTopQuestEvents.h"

#include "content/AssetBundleCache.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "events/top/BannerSmall.h"
#include "events/top/EventQuestResult.h"
#include "events/top/EventQuestResultExpire.h"
#include "events/top/EventTop.h"
#include "quest/menus/EventListItem.h"

void EventTopQuestEvents::StartEventTopRequest(int32_t eventPeriodId, QuestEventType type) {
    EventTop::StartEventTopRequest(eventPeriodId, type);
}

ViewBase* EventTopQuestEvents::CreateBannerSmall(int32_t eventPeriodId, bool autoScroll) {
    return BannerSmall::Create(eventPeriodId, autoScroll);
}

std::optional<engine::Routine> EventTopQuestEvents::BannerSmallPreload() { return BannerSmall::Preload(); }

void EventTopQuestEvents::CloseEventTop(ViewBase& inside) {
    EventTop* top = inside.GetObject().GetComponentInParent<EventTop>();
    if (!top) return QuestEvents::CloseEventTop(inside);
    // A top already on its way out is not told to disappear a second time, but the banner is put
    // back either way.
    if (!top->IsRunningDisappearEnumeartor()) top->Disappear();
    top->PopUpBannerDisappear();
}

EventListItem* EventTopQuestEvents::CreateEventListItem(int32_t eventPeriodId) {
    auto* item = ViewBase::CreateView<EventListItem>(ListItemBundlePath, ListItemTemplatePath);
    if (!item) return nullptr;
    item->SetEventPeriodId(eventPeriodId);
    engine::Object* picture = item->GetObject().Find("Ref_Image");
    engine::Image* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::Log(engine::LogLevel::Warning, "EventListItem: the template has no Ref_Image picture");
        // The entry is still returned, with its period id set, so the list keeps a usable row
        // without the picture.
        return item;
    }
    // The entry itself is passed along with the id. Without a sprite the image keeps what the
    // template gave it.
    if (auto sprite = AssetBundleCache::GetEventListItem422x124(eventPeriodId, *item)) image->SetSprite(std::move(sprite));
    return item;
}

void EventTopQuestEvents::CreateEventQuestResult(const net::wire::EventPoint& eventPoint, bool admissionFlag,
                                                 int32_t pointRewardListCount) {
    // Create only builds the popup; it shows once Appear is called.
    if (EventQuestResult* result = EventQuestResult::Create(eventPoint, admissionFlag, pointRewardListCount)) result->Appear();
}

void EventTopQuestEvents::CreateEventQuestResultExpire() {
    if (EventQuestResultExpire* notice = EventQuestResultExpire::Create()) notice->Appear();
}
