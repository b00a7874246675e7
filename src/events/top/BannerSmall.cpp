/*
 * Shows the banners of the current quest events, either as a looping carousel or as one fixed
 * banner, and opens an event's top when a banner is tapped. Selection picks the events by their
 * gate times, and refresh rebuilds the pages from it and chooses the starting stop. Update
 * advances the carousel, and OnAutoScrollFinished resets its timer and dot. A tap sets m_Init,
 * which blocks more taps until the OpenEventTop routine clears it. Preload uses the same selection
 * to load the pictures beforehand.
 */
#include "events/top/BannerSmall.h"

#include "content/AssetBundleCache.h"
#include "content/PicturePreloads.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "events/loginbonus/LoginBonusManager.h"
#include "events/top/BannerSmall_InputListener.h"
#include "events/top/EventTop.h"
#include "quest/map/Map.h"
#include "quest/menus/EpisodeList.h"
#include "shell/ApplicationTime.h"
#include "shell/ScrollPositionFitter.h"
#include "shell/ScrollRectExtra.h"
#include "state/session/TemporaryEventData.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// The first period with the id wins. The pointer leads into the session's list, so use it at once
// and do not keep it.
const net::wire::QuestEventPeriodListData* FirstPeriod(int32_t eventId) {
    const auto& periods = TemporaryEventData::QuestEventPeriodList();
    const auto period =
        std::find_if(periods.begin(), periods.end(), [eventId](const auto& each) { return each.id == eventId; });
    return period == periods.end() ? nullptr : &*period;
}

/// The date the session's lookup reads; none (logged) when it reads none, so that no period is listed
/// or shown ended by a date made up for it.
std::optional<DateTime> BannerSmallDate(const engine::Result<DateTime>& date, bool logged = true) {
    if (date) return *date;
    // Preload turns the warning off; refresh makes the selection again with it on.
    if (logged) engine::Log(engine::LogLevel::Warning, "event banner: " + date.Error() + "; the period is not shown");
    return std::nullopt;
}

}  // namespace

// The id is padded to at least five digits: 42 becomes "00042", while 123456 keeps its six.
// Preload and AddPage both build their paths from this.
std::string BannerSmall::EventBundlePath(int32_t eventId) { return fmt::format("{}{:05}", EVENT_PATH, eventId); }

std::string BannerSmall::PicturePath(int32_t eventId, bool ended) {
    return EventBundlePath(eventId) + "/" + (ended ? BANNER_END_IMAGE_FILENAME : BANNER_SESSION_IMAGE_FILENAME);
}

BannerSmall* BannerSmall::Create(int32_t eventId, bool isScroll) {
    BannerSmall* view = CreateView<BannerSmall>(BundlePath, TemplatePath);
    if (!view) return nullptr;
    view->m_NodeGroup = BannerSmall_NodeGroup(view->GetObject());
    // Both fields must be set before refresh, which reads them to choose between carousel and
    // fixed banner.
    view->m_EventId = eventId;
    view->m_IsScroll = isScroll;
    view->refresh();
    return view;
}

std::vector<BannerSmall*> BannerSmall::FindAll(const engine::Runtime& runtime) {
    std::vector<BannerSmall*> banners;
    for (const engine::Object* root : runtime.Roots())
        for (BannerSmall* banner : root->GetComponentsInChildren<BannerSmall>(true)) banners.push_back(banner);
    return banners;
}

std::optional<InputListenerClass> BannerSmall::InputListenerType() const {
    return InputListenerClass::Of<BannerSmall_InputListener>();
}

engine::Routine BannerSmall::Preload() {
    std::vector<engine::Routine> loads;
    loads.push_back(AssetBundleCache::DecodeTemplatesAsync({BundlePath}));
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    for (const int32_t eventId : Selection(false)) {
        const auto end = TemporaryEventData::GetEndAt(eventId);
        // An event whose end equals the current time counts as ended. AddPage compares the same
        // way, so both pick the same picture unless the end passes in between.
        const bool ended = end && *end <= now;
        loads.push_back(PreloadPictures(EventBundlePath(eventId),
                                        {"/" + std::string(ended ? BANNER_END_IMAGE_FILENAME : BANNER_SESSION_IMAGE_FILENAME)}));
    }
    return LoadSideBySide(std::move(loads));
}

std::vector<int32_t> BannerSmall::Selection(bool logged) {
    const DateTime now = Talvane::ApplicationTime::GetApplicationTime();
    // Keyed by sort number, so each number holds one event: if ids 10 and 12 both have sort_no 3,
    // the later one in the period list replaces the other.
    std::map<int32_t, int32_t> bySortNo;
    for (const auto& period : TemporaryEventData::QuestEventPeriodList()) {
        // A sort number of 0 keeps a period out of the banners.
        if (period.sort_no == 0) continue;
        const auto gateOpen = BannerSmallDate(TemporaryEventData::GetGateOpen(period.id), logged);
        // The close is read only after the open was readable, so a period failing on both is
        // warned about once.
        const auto gateClose =
            gateOpen ? BannerSmallDate(TemporaryEventData::GetGateClose(period.id), logged) : std::nullopt;
        // The opening time is included and the closing time is not: a gate from 10:00 to 12:00 is
        // listed at 10:00 and no longer at 12:00.
        if (!gateClose || *gateOpen > now || *gateClose <= now) continue;
        // A listed period shows its picture by its end, which must read as well.
        if (BannerSmallDate(TemporaryEventData::GetEndAt(period.id), logged)) bySortNo[period.sort_no] = period.id;
    }
    return InSortOrder(bySortNo);
}

// Returns null only when the page template is missing. If the end date, bundle or picture cannot
// be had, the page is still returned with the picture it has from the template, so the event keeps
// its place.
engine::Object* BannerSmall::AddPage(int32_t eventId) const {
    engine::Object* page =
        AssetBundleCache::GetInstantiatedTemplate(BANNER_CONTENT_PREFAB, m_NodeGroup.ScrollContent.Get());
    if (!page) return nullptr;
    const auto end = BannerSmallDate(TemporaryEventData::GetEndAt(eventId));
    if (!end) return page;
    const bool ended = *end <= Talvane::ApplicationTime::GetApplicationTime();
    // The event bundle is only read here; nobody borrows it.
    if (const auto loaded = AssetBundleCache::LoadAssetBundle(EventBundlePath(eventId)); !loaded.Ok()) {
        engine::Log(engine::LogLevel::Warning, "event banner: " + loaded.Error());
        return page;
    }
    const std::string picture = PicturePath(eventId, ended);
    auto sprite = AssetBundleCache::GetSprite(picture);
    if (!sprite) {
        engine::Log(engine::LogLevel::Warning, "event banner: no picture " + picture);
        return page;
    }
    if (auto* image = page->GetComponent<engine::Image>()) image->SetSprite(std::move(sprite));
    return page;
}

void BannerSmall::refresh() {
    std::vector<int32_t> events = Selection();
    // The old entries go before the new ones are laid, so repeated refreshes do not pile up pages.
    carousel_.DestroyEntries();
    if (events.empty()) {
        if (engine::Object* top = m_NodeGroup.Top.Get()) top->SetActive(false);
        return;
    }
    // A loop needs at least two events; a single event in scroll mode is laid out without one.
    const bool loop = m_IsScroll && events.size() >= 2;
    // A fixed banner keeps only its own event, and the list becomes empty if that event is not in
    // the selection.
    if (!m_IsScroll) std::erase_if(events, [this](int32_t id) { return id != m_EventId; });
    ScrollPositionFitter* fitter = Lay(events, loop, BANNER_PAGER_PREFAB);
    if (fitter && loop) {
        // The index in the list is shifted by FirstBannerStop. With events 7, 9 and 12 and
        // m_EventId 9, the index is 1 and the stop is 1 + FirstBannerStop; an m_EventId of 0
        // starts on the first banner.
        const auto start = std::find(events.begin(), events.end(), m_EventId);
        // An event not shown starts on stop 0, which the loop carries onto the last banner.
        const int stop = m_EventId == 0 ? FirstBannerStop
                         : start == events.end() ? 0
                                                 : static_cast<int>(start - events.begin()) + FirstBannerStop;
        engine::Object* content = m_NodeGroup.ScrollContent.Get();
        const auto* rect = m_NodeGroup.ScrollView->GetComponent<engine::RectTransform>();
        if (content && rect) content->SetLocalPosition({-rect->SizeDelta().x, 0, 0});
        fitter->ScrollToStopPositionImmediately(stop);
        // The dot follows the stop the fitter reports after the jump, not the one requested.
        carousel_.LightDot(fitter->CurrentStopPositionIndexX());
    }
    // This comes after the pages are laid, because the listener has to attach to the new ones.
    if (auto* listener = dynamic_cast<BannerSmall_InputListener*>(GetInputListener())) listener->AddButton();

    // The rest pins a fixed banner in place: no pager, no horizontal dragging and no fitter moving
    // the content.
    if (m_IsScroll) return;
    if (engine::Object* pager = m_NodeGroup.Pager.Get()) pager->SetActive(false);
    if (engine::Object* view = m_NodeGroup.ScrollView.Get()) {
        if (auto* scroll = view->GetComponent<ScrollRectExtra>()) scroll->SetHorizontal(false);
        view->SetLocalScale(engine::Vector3::One());
    }
    if (fitter) fitter->SetEnabled(false);
}

void BannerSmall::Update() {
    ViewBase::Update();
    if (!m_IsScroll) return;
    // Clearing the time while the login bonus is open makes the wait start afresh once it closes.
    // m_Stop below only pauses, leaving the time as it was.
    if (LoginBonusManager::IsOpen()) {
        carousel_.ClearScrollTime();
        return;
    }
    if (carousel_.BannerObject().size() < 2 || m_Stop) return;
    if (ScrollPositionFitter* fitter = m_NodeGroup.Fitter()) carousel_.Step(*fitter, GetRuntime().DeltaTime());
}

void BannerSmall::OnAutoScrollFinished() {
    if (!m_IsScroll) return;
    AssetBundleCache::GetInstantiatedTemplate(BANNER_PARTICLE_PREFAB, m_NodeGroup.Top.Get());
    // The wait for the next scroll counts from the end of this one.
    carousel_.ClearScrollTime();
    if (ScrollPositionFitter* fitter = m_NodeGroup.Fitter()) carousel_.LightDot(fitter->CurrentStopPositionIndexX());
}

void BannerSmall::OnBannerButton(int32_t eventId) {
    // Taps are ignored while an earlier one is still opening its event top.
    if (m_Init) return;
    if (Map* map = Map::Instance(GetRuntime())) map->CloseEpisodeList();
    const net::wire::QuestEventPeriodListData* period = FirstPeriod(eventId);
    if (!period) engine::Log(engine::LogLevel::Warning, fmt::format("event banner: no period {}", eventId));
    // A missing period is only logged; the request still goes out with event type 0.
    const int32_t eventType = period ? period->event_type : 0;
    if (EventTop::Exec()) {
        // This return comes before m_Init is set, so tapping the event already showing does not
        // block later taps.
        if (EventTop::EventId() == eventId) return;
        // The shown top is only asked to leave; OpenEventTop waits until it has gone. One already
        // disappearing is not asked twice.
        if (EventTop* shown = EventTop::Find(); shown && !shown->IsRunningDisappearEnumeartor()) shown->Disappear();
    }
    if (EpisodeList* list = GetRuntime().FindObjectOfType<EpisodeList>(); list && !list->IsRunningDisappearEnumeartor())
        list->Disappear();
    m_Init = true;
    ClearEnumerator(m_OpenEventTop);
    m_OpenEventTop = StartEnumerator(OpenEventTop(engine::Ref<BannerSmall>(this), eventId, eventType));
    // A later refresh of the carousel starts on the event tapped last.
    m_EventId = eventId;
}

// The parameters are taken by value, so they live in the coroutine's frame across the waits. The
// first wait lets the previous top finish before the new request starts.
engine::Routine BannerSmall::OpenEventTop(engine::Ref<BannerSmall> self, int32_t eventId, int32_t eventType) {
    while (EventTop::Exec()) co_await engine::NextFrame{};
    EventTop::StartEventTopRequest(eventId, static_cast<QuestEventType>(eventType));
    // A request that fails opens no top that would clear the flag; the banners would take no more taps.
    while (EventTop::Exec()) co_await engine::NextFrame{};
    // The banner may have been destroyed during the waits, so the ref is tested before the flag is
    // cleared.
    if (self) self->SetInit(false);
}
