#pragma once
// The quest screens' event port answered by the event screens: the event top, the small banners,
// the real event list entries and the event quest result popups.

#include "quest/map/QuestEvents.h"

class EventTopQuestEvents final : public QuestEvents {
public:
    static constexpr const char* ListItemBundlePath = "Download/UiParts/Pack_EventListItem";
    static constexpr const char* ListItemTemplatePath = "EventListItem.prefab";

    void StartEventTopRequest(int32_t eventPeriodId, QuestEventType type) override;
    ViewBase* CreateBannerSmall(int32_t eventPeriodId, bool autoScroll) override;
    std::optional<engine::Routine> BannerSmallPreload() override;
    /// The event top holding the view disappears and its lifted banner goes back at once; without a
    /// top above the view, the default.
    void CloseEventTop(ViewBase& inside) override;
    /// The entry of the list template with the period's 422 x 124 list picture; nullptr without the
    /// template.
    EventListItem* CreateEventListItem(int32_t eventPeriodId) override;
    void CreateEventQuestResult(const net::wire::EventPoint& eventPoint, bool admissionFlag,
                                int32_t pointRewardListCount) override;
    void CreateEventQuestResultExpire() override;
};
