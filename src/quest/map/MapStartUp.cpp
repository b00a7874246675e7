// What the quest map does as its scene starts besides building the map: the support-friend
// candidates, the event an in-app link asked for with the header's event banner strip, and the map
// tutorials.
#include "quest/map/Map.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/FriendRecords.h"
#include "net/ResponseData.h"
#include "net/WireEnums.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "quest/map/QuestEvents.h"
#include "quest/map/QuestMapHeader.h"
#include "script/TvActionScript.h"
#include "shell/ApplicationTime.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/possession/PossessionOverwrites.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace {

/// The link word of the attribute boss battle, and the event period it opens.
constexpr const char* AttributeBossBattleLink = "attribute_boss_battle";
// Compared with the entry ids of QuestEventPeriodList in HandleBannerLink, just like an id parsed
// from a numeric link.
constexpr int32_t AttributeBossBattlePeriodId = 10;

/// The event period the link names; none (logged) for a text that is neither the boss battle's word
/// nor a decimal number.
std::optional<int32_t> LinkedEventPeriodId(const std::string& link) {
    if (link == AttributeBossBattleLink) return AttributeBossBattlePeriodId;
    int32_t id = 0;
    const char* end = link.data() + link.size();
    // from_chars skips no blanks and stops at the first character that is no digit, so the test
    // for the end is what rejects "12a", while "12" gives 12. An empty text or a number beyond
    // int32_t comes back as an error and takes the same path to the warning.
    const auto [at, error] = std::from_chars(link.data(), end, id);
    if (error == std::errc{} && at == end) return id;
    engine::Log(engine::LogLevel::Warning, "quest map: the event link \"" + link + "\" names no event; dropped");
    return std::nullopt;
}

/// The first count rows of the list, or all of them when there are fewer.
net::wire::List<net::wire::FriendDetail> FirstRows(const net::wire::List<net::wire::FriendDetail>& rows, int32_t count) {
    // The clamp to zero must come before the cast: a count of -1 cast directly would become a huge
    // size_t and take the whole list.
    const std::size_t taken = std::min(rows.size(), static_cast<std::size_t>(std::max(count, 0)));
    return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(taken)};
}

}  // namespace

void Map::StartHelperListRequest() {
    net::wire::FriendListRequest body;
    body.limit = HelperListLimit;
    body.offset = 0;
    // The two targets are combined into one value, so a single answer brings both lists that
    // OnHelperListRequestSuccess reads.
    body.target = static_cast<int32_t>(net::wire::FriendListTarget::FollowListOrderLoginAt) |
                  static_cast<int32_t>(net::wire::FriendListTarget::RecommendList);
    body.option = static_cast<int32_t>(net::wire::FriendListOption::ExceptAccompanied);
    auto indicator = NetworkIndicator::Create("friend/list", net::WriteRecord(body));
    // The answer may arrive after the map is gone; the captured Ref is then empty and the answer
    // is ignored.
    indicator->SetSuccessAction([self = engine::Ref<Map>(this)](NetworkIndicator& done) {
        if (!self) return;
        if (const net::wire::ResponseData* answer = done.ReceivedData()) self->OnHelperListRequestSuccess(*answer);
    });
    indicator->Appear();
}

void Map::OnHelperListRequestSuccess(const net::wire::ResponseData& answer) {
    const auto followed = FirstRows(answer.FollowListOrderLoginAt, HelperFollowCount);
    // Recommended rows fill the places the followed ones leave. Were the limit 30, 12 followed
    // rows would leave room for 18.
    const auto recommended =
        FirstRows(answer.RecommendList, HelperListLimit - static_cast<int32_t>(followed.size()));
    // Cleared once, ahead of both calls, so that the candidates of an earlier answer are gone
    // before the followed and then the recommended rows go in.
    SaveData::HelperUserList().clear();
    PossessionOverwrites::OverwriteHelperUserList(followed);
    PossessionOverwrites::OverwriteHelperUserList(recommended);
    SaveData::LastHelperListUpdateTime() = Talvane::ApplicationTime::GetApplicationTime();
    // The banner strip and the pending link wait for this answer; nothing else in the success path
    // starts them.
    QuestEventInit();
}

void Map::AddBannerStrip(QuestMapHeader& onHeader, int32_t eventPeriodId) {
    // The default QuestEvents creates no banner, so the header simply stays without a strip until
    // the event screens are registered.
    ViewBase* banner = GetQuestEvents().CreateBannerSmall(eventPeriodId, true);
    if (!banner) return;
    banner->Appear();
    engine::Object& strip = banner->GetObject();
    strip.SetParent(onHeader.NodeGroup().BannerPosition.Get(), false);
    strip.SetLocalPosition({0, 0, 0});
    strip.SetLocalScale(engine::Vector3::One());
}

void Map::ShowBannerStrip(int32_t eventPeriodId) {
    if (QuestMapHeader* shown = header.Get(); shown && !GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeSecondHarf))
        AddBannerStrip(*shown, eventPeriodId);
}

// Without a link the strip is made for period 0; with one, HandleBannerLink chooses the period.
void Map::QuestEventInit() {
    if (GetQuestEvents().BannaerLinkQuestEvent().empty()) return ShowBannerStrip(0);
    HandleBannerLink(true);
}

void Map::TutorialPopupEnd() {
    if (GetQuestEvents().BannaerLinkQuestEvent().empty()) return;
    HandleBannerLink(false);
}

// Can run twice for one link. QuestEventInit passes true, and while a tutorial popup is up that
// pass stops after the strip with the link still stored; TutorialPopupEnd then passes false and
// carries the same link through to the event top.
void Map::HandleBannerLink(bool waitForTutorial) {
    QuestEvents& events = GetQuestEvents();
    const std::optional<int32_t> eventId = LinkedEventPeriodId(events.BannaerLinkQuestEvent());
    if (!eventId) {
        // A dropped link leaves the map as it is without one.
        events.SetBannaerLinkQuestEvent({});
        if (waitForTutorial) ShowBannerStrip(0);
        return;
    }
    ShowBannerStrip(*eventId);
    // Returns before the link is emptied, because TutorialPopupEnd does nothing when it finds the
    // link empty.
    if (waitForTutorial && m_TutorialPopup) return;
    const auto& periods = events.QuestEventPeriodList();
    const auto period = std::find_if(periods.begin(), periods.end(), [&](const auto& entry) { return entry.id == *eventId; });
    // A number that matches no known period sends no request, yet the link is still used up below.
    if (period != periods.end()) events.StartEventTopRequest(period->id, static_cast<QuestEventType>(period->event_type));
    events.SetBannaerLinkQuestEvent({});
}

void Map::OnAfterAppear() {
    TutorialSteps& tutorial = GetTutorialSteps();
    // The order decides when both tutorials are due: the script is started and the how-to-play
    // popup is not.
    if (tutorial.IsPlayTutorial(TutorialType::EpisodeSecondHarf)) {
        // Raised before the tutorial starts, since HandleBannerLink reads it to hold back the
        // event top.
        m_TutorialPopup = true;
        StartMapTutorialScript();
    } else if (tutorial.IsPlayTutorial(TutorialType::HowToPlayPopup)) {
        m_TutorialPopup = true;
        StartHowToPlayTutorial();
    }
    ViewBase::OnAfterAppear();
}

void Map::StartMapTutorialScript() {
    engine::Runtime& runtime = GetRuntime();
    engine::Object* players = runtime.Find(TvActionScript::PlayersRootName);
    if (!players) engine::Log(engine::LogLevel::Warning, "quest map: the scene has no \"ActionScriptPlayers\"");
    TvActionScript::CreateTutorialPlayer(runtime, players, TutorialScriptName, TutorialScriptSection);
}

void Map::StartHowToPlayTutorial() {
    GetTutorialSteps().OpenMessageWindowPopup(
        SystemMessageType::TutorialEnd,
        [] {
            GetTutorialSteps().TutorialEnd([] {
                const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
                // The callbacks run only as the earlier popups finish, and the active scene may
                // have changed by then; the tutorial goes on only if the quest map is still
                // active.
                if (!scenes || scenes->ActiveScene() != SceneList::Scene::QuestMap) return;
                GetTutorialSteps().PlayTutorial(TutorialType::HowToPlayPopup, [] {
                    GetTutorialSteps().OpenDescriptionOfFunctionPopup(DescriptionOfFunctionType::TutorialDone, {});
                });
            });
        },
        false);
}
