/*
 * Opens an event's top screen, keeps its countdown and looks after the map banner while it is up.
 * StartEventTopRequest takes the static flag, stops the banners and asks the server, except for
 * key events, which open at once. The answer is stored first, then Create builds the top from the
 * static event id. Once shown, the top may bring up the notice and the joining character. Its
 * destruction returns the banner and clears the flag; a start that fails goes through Abandon
 * instead.
 */
#include "events/top/EventTop.h"

#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/TweenRunner.h"
#include "events/top/BannerSmall.h"
#include "events/top/CharacterProvisional.h"
#include "events/top/EventInfo.h"
#include "events/top/EventSubUi.h"
#include "events/top/EventTopDecode.h"
#include "events/top/EventTopRules.h"
#include "events/top/EventTop_InputListener.h"
#include "net/ResponseData.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/map/QuestMapHeader.h"
#include "quest/menus/EventEpisodeList.h"
#include "shell/ApplicationTime.h"
#include "shell/ViewNodeLookup.h"
#include "state/SaveData.h"
#include "state/session/TemporaryEventData.h"

#include <string>

// These are static because they are needed before a top exists: the flag covers the time from the
// press, through the request, to the top's destruction.
bool EventTop::m_Exec = false;
int32_t EventTop::m_EventId = 0;
QuestEventType EventTop::m_QuestEventType = QuestEventType::NotEvent;

namespace {

// The order must match the values of EventTimeUnit, which UpdateTimeText uses as an index into the
// nodes built from these names.
constexpr std::array<const char*, 4> EventTopUnitNames{"Ref_Days", "Ref_Hours", "Ref_Minutes", "Ref_Seconds"};
constexpr const char* EventTopTimeLimitPath = "Ref_Offset/Ref_Event/Ref_Text_TimeLimit/";

void EventTopSetActive(const engine::Ref<engine::Object>& node, bool active) {
    if (engine::Object* object = node.Get()) object->SetActive(active);
}

void EventTopLog(const std::string& line) { engine::Log(engine::LogLevel::Warning, "EventTop: " + line); }

/// The placed child sits at its holder's origin with unit scale; without a holder it stays at the root.
void EventTopPlace(engine::Object* child, const engine::Ref<engine::Object>& holder) {
    if (!child || !holder) return;
    child->SetParent(holder.Get(), false);
    child->SetLocalPosition({});
    child->SetLocalScale(engine::Vector3::One());
}

QuestMapHeader* EventTopMapHeader() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<QuestMapHeader>() : nullptr;
}

// Without a runtime the list is empty, so loops over it do nothing.
std::vector<BannerSmall*> EventTopBanners() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? BannerSmall::FindAll(*runtime) : std::vector<BannerSmall*>{};
}

// Banners that do not scroll are left alone.
void EventTopStopScrollingBanners() {
    for (BannerSmall* banner : EventTopBanners())
        if (banner->IsScroll()) banner->SetStop(true);
}

}  // namespace

EventTop_NodeGroup::EventTop_NodeGroup(const engine::Object& root)
    : Event(root.Find("Ref_Offset/Ref_Event")),
      EventBoard(root.Find("Ref_Offset/Ref_Event/Ref_Board")),
      EventSubUI(root.Find("Ref_Offset/Ref_Event/Ref_EventSubUI")),
      InfoButton(FindNodeComponent<engine::Button>(root, "Ref_Offset/Ref_Event/Ref_InfoButton")),
      InfoArrow(root.Find("Ref_Offset/Ref_Event/Ref_InfoButton/Ref_button_info_switch_arrow")),
      EventExpire(root.Find("Ref_Offset/Ref_Event/Ref_Event_Expire")),
      TimeLimit(root.Find("Ref_Offset/Ref_Event/Ref_Text_TimeLimit")),
      TimeExpire(root.Find(std::string(EventTopTimeLimitPath) + "Ref_Text_Expire")),
      Shinma(root.Find("Ref_Offset/Ref_Shinma")),
      ShinmaBoard(root.Find("Ref_Offset/Ref_Shinma/Ref_Board")),
      ShinmaSubUI(root.Find("Ref_Offset/Ref_Shinma/Ref_EventSubUI")),
      Key(root.Find("Ref_Offset/Ref_Key")),
      KeyBoard(root.Find("Ref_Offset/Ref_Key/Ref_Board")),
      CloseButton(FindNodeComponent<engine::Button>(root, "Ref_Offset/Ref_Common/Ref_CloseButton")),
      EpisodeList(root.Find("Ref_Offset/Ref_Common/Ref_EpisodeList")) {
    // Fills both arrays at the same index: i = 1 gives "Ref_Hours" for the unit and
    // "Ref_Hours/Ref_Number" for its number, both below the time limit path.
    for (std::size_t i = 0; i < EventTopUnitNames.size(); ++i) {
        const std::string unit = std::string(EventTopTimeLimitPath) + EventTopUnitNames[i];
        Units[i] = root.Find(unit);
        UnitNumbers[i] = FindNodeComponent<engine::Text>(root, unit + "/Ref_Number");
    }
}

// A press while a request runs or a top is open is ignored. The flag is taken before anything
// else, so each way out without a top has to give it back through Abandon.
void EventTop::StartEventTopRequest(int32_t eventId, QuestEventType type) {
    if (m_Exec) return;
    m_Exec = true;
    EventTopStopScrollingBanners();
    m_EventId = eventId;
    m_QuestEventType = type;
    // A key event needs no answer from the server, so its top is built here and now.
    if (type == QuestEventType::KeyEvent) {
        if (EventTop* top = KeyEventCreate()) {
            top->Appear();
            return;
        }
        Abandon();
        return;
    }
    auto indicator = NetworkIndicator::Create("event/eventTop", net::WriteRecord(net::wire::EventTopRequest{eventId}));
    engine::Runtime* runtime = engine::Runtime::Current();
    // The decode starts alongside the request to use the waiting time. The actions hold it by Ref,
    // as it may be gone when the answer arrives, and they either finish or drop it.
    const engine::Ref<EventTopDecode> decode = runtime ? EventTopDecode::Start(*runtime, eventId) : nullptr;
    indicator->SetSuccessAction([eventId, type, decode](NetworkIndicator& done) {
        const net::wire::ResponseData* data = done.ReceivedData();
        if (!data) {
            if (EventTopDecode* running = decode.Get()) running->Drop();
            return Abandon();
        }
        if (EventTopDecode* running = decode.Get()) running->Finish();
        // The answer and the points must be stored before the top is built: the sub panel reads
        // the points while it is created, and OnAfterAppear reads the answer.
        TemporaryEventData::EventTop() = data->EventTop;
        SaveData::SetQuestPoint(eventId, data->EventTop.EventPoint);
        OnEventTopSuccess(eventId, type);
    });
    // A failed request builds no top that would clear the flag on its destruction. A retry the
    // player asks for may still succeed; its answer then opens the top after all, reading its templates.
    indicator->SetErrorAction([decode](NetworkIndicator&) {
        if (EventTopDecode* running = decode.Get()) running->Drop();
        Abandon();
    });
    // Both actions are set before the indicator appears, so no outcome can be missed.
    indicator->Appear();
}

// The id and type come from the request itself, not from the statics: a failure clears the flag,
// so another event may have been requested before this answer came. If a top already exists, the
// answer opens no second one.
void EventTop::OnEventTopSuccess(int32_t eventId, QuestEventType type) {
    if (Find()) return;
    m_Exec = true;
    // After a failure the banners turned again; the answer of its retry holds them once more.
    EventTopStopScrollingBanners();
    m_EventId = eventId;
    m_QuestEventType = type;
    if (EventTop* top = Create()) {
        top->Appear();
        return;
    }
    Abandon();
}

// Undoes the start: new presses are accepted again and the banners are released.
void EventTop::Abandon() {
    m_Exec = false;
    for (BannerSmall* banner : EventTopBanners()) {
        banner->SetStop(false);
        banner->SetInit(false);
    }
}

bool EventTop::Exec() { return m_Exec; }

int32_t EventTop::EventId() { return m_EventId; }

QuestEventType EventTop::RequestedType() { return m_QuestEventType; }

// Searches the scene instead of keeping a pointer, so a destroyed top cannot be returned.
EventTop* EventTop::Find() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? runtime->FindObjectOfType<EventTop>() : nullptr;
}

void EventTop::Reset() {
    m_Exec = false;
    m_EventId = 0;
    m_QuestEventType = QuestEventType::NotEvent;
}

// The part shared by both kinds of top. The period is checked before the view is made, and the
// nodes are collected before the episode list, which needs its holder from them.
EventTop* EventTop::CreateBase() {
    if (!EventTopRules::FindPeriod(m_EventId)) {
        EventTopLog("no period " + std::to_string(m_EventId) + " in the session's list; no top");
        return nullptr;
    }
    EventTop* top = CreateView<EventTop>(BundlePath, TemplatePath);
    if (!top) return nullptr;
    top->m_NodeGroup = EventTop_NodeGroup(top->GetObject());
    top->PlaceEpisodeList();
    return top;
}

void EventTop::PlaceEpisodeList() {
    EventEpisodeList* list = EventEpisodeList::Create(m_EventId, m_QuestEventType);
    // The top still opens without its episode list.
    if (!list) return;
    list->Appear();
    EventTopPlace(&list->GetObject(), m_NodeGroup.EpisodeList);
}

// Unlike Create, this asks for no event_top.csv row and makes no sub panel; the board goes into
// the key group, the only one of the three left visible.
EventTop* EventTop::KeyEventCreate() {
    EventTop* top = CreateBase();
    if (!top) return nullptr;
    const EventTop_NodeGroup& nodes = top->m_NodeGroup;
    engine::Object* board = AssetBundleCache::GetEventBoard(m_EventId, *top);
    EventTopSetActive(nodes.Event, false);
    EventTopSetActive(nodes.Shinma, false);
    EventTopPlace(board, nodes.KeyBoard);
    top->StartEnumerator(top->PopUpBannerCreate());
    return top;
}

// Needs both the event_top.csv row and the period. The row is checked first, while there is still
// nothing to take down. A sub panel that cannot be created does not stop the top.
EventTop* EventTop::Create() {
    if (!EventTopRules::FindEventTop(m_EventId)) {
        EventTopLog("no event_top.csv row for period " + std::to_string(m_EventId) + "; no top");
        return nullptr;
    }
    EventTop* top = CreateBase();
    if (!top) return nullptr;
    const EventTop_NodeGroup& nodes = top->m_NodeGroup;
    engine::Object* board = AssetBundleCache::GetEventBoard(m_EventId, *top);
    EventSubUi* sub = EventSubUi::Create(m_EventId);
    engine::Object* subObject = sub ? &sub->GetObject() : nullptr;
    // The list's kind, not the caller's.
    switch (EventTopRules::LayoutOf(EventTopRules::PeriodType(m_EventId).value_or(QuestEventType::NotEvent))) {
    case EventTopLayout::Key:
        EventTopSetActive(nodes.Event, false);
        EventTopSetActive(nodes.Shinma, false);
        EventTopPlace(board, nodes.KeyBoard);
        break;
    case EventTopLayout::ElementBattle:
        EventTopSetActive(nodes.Event, false);
        EventTopSetActive(nodes.Key, false);
        EventTopPlace(board, nodes.ShinmaBoard);
        EventTopPlace(subObject, nodes.ShinmaSubUI);
        break;
    case EventTopLayout::Ordinary:
        EventTopSetActive(nodes.Shinma, false);
        EventTopSetActive(nodes.Key, false);
        EventTopPlace(board, nodes.EventBoard);
        EventTopPlace(subObject, nodes.EventSubUI);
        break;
    case EventTopLayout::Unplaced:
        // No layout of its own: the ordinary one, board and sub panel in its holders.
        EventTopSetActive(nodes.Shinma, false);
        EventTopSetActive(nodes.Key, false);
        EventTopPlace(board, nodes.EventBoard);
        EventTopPlace(subObject, nodes.EventSubUI);
        break;
    }
    if (sub) sub->Appear();
    // Sets the countdown at once, so the template's placeholder texts are not seen before the
    // first Update.
    top->UpdateTimeText();
    top->StartEnumerator(top->PopUpBannerCreate());
    return top;
}

// Lifts a scrolling banner from the map to the popup root, so that it is drawn with the popups
// while the top is open. PopUpBannerDisappear takes it back.
engine::Routine EventTop::PopUpBannerCreate() {
    m_BannerSmallObject = {};
    for (;;) {
        const QuestMapHeader* header = EventTopMapHeader();
        // The banner is moved only when the header has finished appearing, as its position is not
        // final before that. Without a header there is nothing to wait for.
        if (!header || !header->IsRunningAppearEnumeartor()) break;
        co_await engine::NextFrame{};
    }
    for (BannerSmall* banner : EventTopBanners()) {
        banner->SetInit(false);
        if (!banner->IsScroll()) continue;
        m_BannerSmallObject = banner;
        engine::Object& object = banner->GetObject();
        // It keeps its place on the screen: the map's canvas is drawn through the camera and the popup
        // root's over the screen, so the same point lies at other world coordinates in each.
        const engine::Vector3 world = object.Position();
        // The screen point must be taken under the old canvas, before the parent changes; the same
        // call after SetParent uses the new canvas to turn that point back into world coordinates.
        // The depth is carried over unchanged.
        const engine::Vector2 screen = engine::Canvas::ScreenMapOf(object).ToScreen({world.x, world.y});
        object.SetParent(PopupBase::ParentNode(), false);
        const engine::Vector2 lifted = engine::Canvas::ScreenMapOf(object).ToWorld(screen);
        object.SetPosition({lifted.x, lifted.y, world.z});
    }
}

void EventTop::PopUpBannerDisappear() {
    BannerSmall* banner = m_BannerSmallObject.Get();
    if (!banner) return;
    // Cleared first, so a second call finds no banner and returns.
    m_BannerSmallObject = {};
    engine::Object& object = banner->GetObject();
    object.SetPosition({});
    // Without the header (the scene is going) the banner stays where it is and goes with the scene.
    QuestMapHeader* header = EventTopMapHeader();
    if (engine::Object* position = header ? header->NodeGroup().BannerPosition.Get() : nullptr) {
        // The banner goes back under the header's banner node, at that node's origin.
        object.SetParent(position, false);
        object.SetLocalPosition({});
    }
    if (const auto banners = EventTopBanners(); !banners.empty()) banners.front()->SetStop(false);
}

// The ended state is read from the node that UpdateTimeText switches, so it is as recent as the
// last update. A template without that node never counts as expired.
bool EventTop::IsExpired() const {
    const engine::Object* expire = m_NodeGroup.EventExpire.Get();
    return expire && expire->ActiveSelf();
}

void EventTop::Update() {
    PopupBase::Update();
    if (const engine::Object* group = m_NodeGroup.TimeLimit.Get(); group && group->ActiveSelf()) UpdateTimeText();
}

// Shows exactly one of the four units, or the ended text. Everything is hidden first and the
// fitting nodes are then switched on, so a change from hours to minutes leaves no old unit behind.
void EventTop::UpdateTimeText() {
    const EventTop_NodeGroup& nodes = m_NodeGroup;
    const auto end = TemporaryEventData::GetEndAt(m_EventId);
    EventTopSetActive(nodes.EventExpire, false);
    if (!end) {
        // Without an end that reads, the top shows neither a made-up time nor the ended state; the
        // hidden countdown is not updated again.
        EventTopLog(end.Error() + "; no countdown");
        EventTopSetActive(nodes.TimeLimit, false);
        return;
    }
    const EventTimeLeft left = EventTopRules::TimeLeft(*end - Talvane::ApplicationTime::GetApplicationTime());
    for (const auto& unit : nodes.Units) EventTopSetActive(unit, false);
    EventTopSetActive(nodes.TimeExpire, false);
    if (left.unit == EventTimeUnit::Expired) {
        EventTopSetActive(nodes.TimeExpire, true);
        EventTopSetActive(nodes.EventExpire, true);
        // An ended event offers no notice any more; nothing here shows the button again.
        if (engine::Button* info = nodes.InfoButton.Get()) info->GetObject().SetActive(false);
        return;
    }
    // Expired has returned above, so the value left is one of the four units and a valid index.
    const auto index = static_cast<std::size_t>(left.unit);
    EventTopSetActive(nodes.Units[index], true);
    if (engine::Text* number = nodes.UnitNumbers[index].Get()) number->SetText(std::to_string(left.number));
}

// Chooses what follows the opening. On a first visit to a running event the notice appears; if a
// character joined as well, that view waits until the notice has closed. A character who joined
// without a notice, or whose notice could not be created, is shown at once. Evil god and key
// events show neither.
void EventTop::OnAfterAppear() {
    const auto type = EventTopRules::PeriodType(m_EventId);
    if (!type || *type == QuestEventType::EvilGodEvent || *type == QuestEventType::KeyEvent) return;
    const auto& answer = TemporaryEventData::EventTop();
    // No stored answer means there is nothing to decide by.
    if (!answer) return;
    EventInfo* info = answer->IsFirstVisit && !IsExpired() ? EventInfo::Create(m_EventId) : nullptr;
    if (answer->IsJoined) {
        if (info)
            info->AddAfterDisappearAction([](ViewBase&) { EventInfoOnAfterDisapper(); });
        else
            EventInfoOnAfterDisapper();
    }
    // Appears last, when the follow-up action is already attached.
    if (info) info->Appear();
}

void EventTop::EventInfoOnAfterDisapper() {
    if (CharacterProvisional* join = CharacterProvisional::Create(m_EventId)) join->Appear();
}

void EventTop::OnEventInfoButton() {
    if (engine::Object* arrow = m_NodeGroup.InfoArrow.Get()) {
        engine::TweenRunner& tweens = GetRuntime().Tweens();
        // A press during a turn starts no second one: begun at 90 degrees, it would end at 270 and
        // leave the arrow askew. Full turns go from 0 to 180, then from 180 to 360.
        if (!tweens.IsTweening(*arrow)) {
            const float from = arrow->LocalEulerZ();
            engine::TweenSettings settings;
            settings.duration = ArrowTurnSeconds;
            // The arrow may be destroyed before the tween ends, so each step tests it again.
            const engine::Ref<engine::Object> turned = arrow;
            tweens.Value(*arrow, from, from + 180.0f, settings, [turned](float degrees) {
                if (engine::Object* object = turned.Get()) object->SetLocalEulerZ(degrees);
            });
        }
    }
    // The notice opens on each press, even while the arrow is still turning.
    if (EventInfo* info = EventInfo::Create(m_EventId)) info->Appear();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(InfoSe);
}

void EventTop::OnCloseButton() {
    // Further presses during the closing animation have no effect.
    if (!IsRunningDisappearEnumeartor()) Disappear();
}

void EventTop::OnBackKey() {
    // With the notice or another popup in front, the key is not meant for the top.
    if (IsNeareset()) OnCloseButton();
}

// Runs however the top goes away, so the banner is returned and the flag freed without relying on
// the close button. Until then, StartEventTopRequest ignores presses, even during the closing
// animation.
void EventTop::OnDestroy() {
    PopUpBannerDisappear();
    m_Exec = false;
    PopupBase::OnDestroy();
}

std::optional<InputListenerClass> EventTop::InputListenerType() const {
    return InputListenerClass::Of<EventTop_InputListener>();
}
