#pragma once
// The event screens and event data the quest screens use. The events folder sits above the quest
// screens and registers its screens at start-up; until then nothing opens. The periods and the pending
// event link are the session's event holder's.

#include "content/QuestEventType.h"
#include "engine/Routine.h"
#include "net/RewardRecords.h"
#include "net/WireTypes.h"
#include "state/SeamRegistration.h"

#include <cstdint>
#include <optional>
#include <string>

class EventListItem;
class ViewBase;

class QuestEvents {
public:
    using PeriodList = net::wire::List<net::wire::QuestEventPeriodListData>;
    /// The size of a period's banner in an event list entry.
    static constexpr float BannerWidth = 422;
    static constexpr float BannerHeight = 124;

    virtual ~QuestEvents() = default;
    /// Asks for the top screen of the event period.
    virtual void StartEventTopRequest(int32_t /*eventPeriodId*/, QuestEventType /*type*/) {}
    /// The small event banner of the period, not shown yet and without parent; nullptr for no banner.
    virtual ViewBase* CreateBannerSmall(int32_t /*eventPeriodId*/, bool /*autoScroll*/) { return nullptr; }
    /// Decodes what the map header's scrolling banner would read now, on worker threads, one step per
    /// frame; none without banners.
    virtual std::optional<engine::Routine> BannerSmallPreload() { return std::nullopt; }
    /// The event periods of the user data received at login (TemporaryEventData).
    virtual const PeriodList& QuestEventPeriodList() const;
    /// Closes the event top holding the view and hands the event banner back to the map header; by
    /// default the nearest popup above the view disappears.
    virtual void CloseEventTop(ViewBase& inside);
    /// The list entry of the period, not shown yet and without parent; by default a plain entry
    /// whose root carries its button.
    virtual EventListItem* CreateEventListItem(int32_t eventPeriodId);
    /// Shows the event points a cleared event quest brought over the results popup.
    virtual void CreateEventQuestResult(const net::wire::EventPoint& /*eventPoint*/, bool /*admissionFlag*/,
                                        int32_t /*pointRewardListCount*/) {}
    /// Shows the notice that the cleared quest's event has ended.
    virtual void CreateEventQuestResultExpire() {}
    /// The event an in-app link asks the quest map to open: "attribute_boss_battle" or a decimal event
    /// period id; empty when none (TemporaryEventData).
    virtual const std::string& BannaerLinkQuestEvent() const;
    virtual void SetBannaerLinkQuestEvent(std::string link);
};

/// nullptr restores the default; the implementation must outlive its registration.
inline void SetQuestEvents(QuestEvents* events) { SeamRegistration<QuestEvents>::Set(events); }
inline QuestEvents& GetQuestEvents() { return SeamRegistration<QuestEvents>::Get(); }
