#pragma once
// The top popup of an event period: its board from the event's bundle, its episode list, the sub
// panel with the user's points and the buttons to the exchange and the point rewards, the time left,
// the notice page on the first visit and the join offer. Key events get a reduced top without asking
// the server. One top at a time; the scrolling small banner is lifted above it while it shows.

#include "content/QuestEventType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/PopupBase.h"

#include <array>
#include <cstdint>

class BannerSmall;
class EventInfo;
namespace engine {
class Button;
class Text;
}  // namespace engine

struct EventTop_NodeGroup {
    EventTop_NodeGroup() = default;
    explicit EventTop_NodeGroup(const engine::Object& root);

    engine::Ref<engine::Object> Event;          ///< "Ref_Offset/Ref_Event": scenario and boss events
    engine::Ref<engine::Object> EventBoard;     ///< "Ref_Offset/Ref_Event/Ref_Board"
    engine::Ref<engine::Object> EventSubUI;     ///< "Ref_Offset/Ref_Event/Ref_EventSubUI"
    engine::Ref<engine::Button> InfoButton;     ///< "Ref_Offset/Ref_Event/Ref_InfoButton"
    engine::Ref<engine::Object> InfoArrow;      ///< "…/Ref_InfoButton/Ref_button_info_switch_arrow"
    engine::Ref<engine::Object> EventExpire;    ///< "Ref_Offset/Ref_Event/Ref_Event_Expire"
    engine::Ref<engine::Object> TimeLimit;      ///< "Ref_Offset/Ref_Event/Ref_Text_TimeLimit"
    /// Days, hours, minutes, seconds, each with its number text "Ref_Number".
    std::array<engine::Ref<engine::Object>, 4> Units;
    std::array<engine::Ref<engine::Text>, 4> UnitNumbers;
    engine::Ref<engine::Object> TimeExpire;     ///< "…/Ref_Text_TimeLimit/Ref_Text_Expire"
    engine::Ref<engine::Object> Shinma;         ///< "Ref_Offset/Ref_Shinma": element battles
    engine::Ref<engine::Object> ShinmaBoard;    ///< "Ref_Offset/Ref_Shinma/Ref_Board"
    engine::Ref<engine::Object> ShinmaSubUI;    ///< "Ref_Offset/Ref_Shinma/Ref_EventSubUI"
    engine::Ref<engine::Object> Key;            ///< "Ref_Offset/Ref_Key": key events
    engine::Ref<engine::Object> KeyBoard;       ///< "Ref_Offset/Ref_Key/Ref_Board"
    engine::Ref<engine::Button> CloseButton;    ///< "Ref_Offset/Ref_Common/Ref_CloseButton"
    engine::Ref<engine::Object> EpisodeList;    ///< "Ref_Offset/Ref_Common/Ref_EpisodeList"
};

/// Main thread only.
class EventTop final : public PopupBase {
public:
    static constexpr const char* BundlePath = "Download/UiPopup/Pack_EventTop";
    static constexpr const char* TemplatePath = "EventTop.prefab";
    static constexpr const char* EVENT_PATH = "Download/Event/Pack_ev";
    static constexpr const char* ATTRIBUTE_BOSS_BATTLE_LINK = "attribute_boss_battle";
    static constexpr int32_t ATTRIBUTE_BOSS_BATTLE_ID = 10;
    static constexpr int32_t EVENT_EXCHANGE_ID = 1;
    static constexpr int32_t KEY_EVENT_ID = 6;
    static constexpr const char* InfoSe = "se_cmn_choice";
    /// Seconds the notice button's arrow takes for its half turn.
    static constexpr float ArrowTurnSeconds = 0.5f;

    /// Opens the period's top: at once for a key event, otherwise after "event/eventTop", whose answer
    /// is kept for the session and gives the user's points of the event. Nothing while another top is
    /// being opened or shown. A request that ends without success, or a period or event row that is
    /// missing (logged), opens nothing and lets the next request through. While the request is in
    /// flight the top's templates are decoded on worker threads (EventTopDecode).
    static void StartEventTopRequest(int32_t eventId, QuestEventType type);
    /// True from a request until its top has gone (or the request has failed).
    static bool Exec();
    /// The period of the top being opened or shown.
    static int32_t EventId();
    static QuestEventType RequestedType();
    /// The open top; nullptr when none.
    static EventTop* Find();
    /// The join popup of the current event; the notice's after-disappear action.
    static void EventInfoOnAfterDisapper();
    /// Tests only: no top running.
    static void Reset();

    /// Puts the lifted small banner back on the quest map's header at once and lets it turn again.
    void PopUpBannerDisappear();
    /// Half a turn of the arrow unless it is turning; the notice of the current event.
    void OnEventInfoButton();
    void OnCloseButton();
    void OnBackKey();

    const EventTop_NodeGroup& NodeGroup() const { return m_NodeGroup; }
    /// The banner lifted above the top; nullptr when none.
    BannerSmall* LiftedBanner() const { return m_BannerSmallObject.Get(); }
    /// Whether the countdown shows the ended state.
    bool IsExpired() const;

    std::optional<InputListenerClass> InputListenerType() const override;

protected:
    void Update() override;
    void OnAfterAppear() override;
    void OnDestroy() override;

private:
    /// The reduced top of a key event; nullptr (logged) without the template or the period.
    static EventTop* KeyEventCreate();
    /// The full top after the answer; nullptr (logged) without the template, the period or its row.
    static EventTop* Create();
    static EventTop* CreateBase();
    /// After a top that could not be built or a request that failed: the banners turn again.
    static void Abandon();
    static void OnEventTopSuccess(int32_t eventId, QuestEventType type);
    void PlaceEpisodeList();
    /// The one unit of the time left, or the ended state; without an end date that reads (logged) the
    /// countdown is hidden for good.
    void UpdateTimeText();
    engine::Routine PopUpBannerCreate();

    static bool m_Exec;
    static int32_t m_EventId;
    static QuestEventType m_QuestEventType;

    EventTop_NodeGroup m_NodeGroup;
    engine::Ref<BannerSmall> m_BannerSmallObject;
};
