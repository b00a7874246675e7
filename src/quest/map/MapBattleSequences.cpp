// The quest map's routines around a battle: the before-battle and after-battle sequences, the route
// rebuilt after a quest without a battle, and the notices once the map is free again.

#include "quest/map/Map.h"

#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "quest/map/AreaBGMManager.h"
#include "quest/map/CharacterView.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/menus/ReleaseEpisode.h"
#include "quest/routes/EpisodeCharaAnabasis.h"
#include "quest/routes/EpisodeClear.h"
#include "quest/routes/EpisodePackInfo.h"
#include "quest/routes/EpisodeQuest.h"
#include "quest/routes/ScenarioGroup.h"
#include "scenario/view/Avg.h"
#include "shell/CommonPopup.h"
#include "shell/PopupBase.h"
#include "shell/ProvisionalCharacters.h"
#include "shell/TutorialSteps.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/SaveReleaseEpisodeInfo.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/CutinInfoManager.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Problems in these routines are logged as warnings and the sequence goes on, so that missing data
// does not leave the map waiting.
void Warn(const std::string& message) { engine::Log(engine::LogLevel::Warning, "quest map: " + message); }

/// The quest group of the battle record's quest and the scenario group its episode's pack gives it.
struct SequenceQuest {
    // Null when the record's quest could not be traced up to an episode; when set, its master is
    // set too.
    std::shared_ptr<SaveQuestGroup> group;
    std::shared_ptr<const ScenarioGroup> scenario;

    /// The story text when the group plays its scenes; none when it has none or skips them.
    std::optional<std::string> Story(const std::optional<std::string>& (ScenarioGroup::*text)() const) const {
        // A missing scenario, an unresolved quest and a set skip flag all come out as "no story",
        // so callers test just the returned optional.
        if (!scenario || !group || group->ReadScenarioSkipFlag()) return std::nullopt;
        return (*scenario.*text)();
    }
};

// Climbs from the battle record's quest to its group and then to the episode through the parent
// links. The shared pointers in the result keep the group alive over the many frames a sequence
// lasts.
SequenceQuest TakeSequenceQuest() {
    const int32_t questId = TemporaryData::BattleData().QuestId();
    const auto& quests = SaveData::QuestList();
    const auto quest = quests.find(questId);
    SequenceQuest taken;
    taken.group = quest != quests.end() && quest->second ? quest->second->parent.lock() : nullptr;
    const std::shared_ptr<SaveQuestEpisode> episode = taken.group ? taken.group->parent.lock() : nullptr;
    // All four are checked together because BeforeBattleSequence reads group->master with no test
    // of its own; a partly linked quest is therefore handed back as no group at all.
    if (!taken.group || !taken.group->master || !episode || !episode->master) {
        Warn(fmt::format("the battle's quest {} is not in the progress tree", questId));
        taken.group = nullptr;
        return taken;
    }
    taken.scenario = EpisodePackInfo(episode->master->id()).GetScenarioGroupFromQuestGroup(taken.group->master->id());
    return taken;
}

/// Plays the story scene under the popup root until the view has gone; a view that cannot be made
/// counts as a scene that has ended.
engine::Routine PlayStory(std::string text, bool bgmChange, bool animated) {
    const engine::Ref<Avg> view = Avg::Create(std::move(text), bgmChange);
    // The reference turns empty once the view is destroyed, which is also what ends the wait
    // below.
    if (!view) co_return;
    if (animated) view->Appear();
    else view->AppearImmediately();
    while (view) co_await engine::NextFrame{};
}

/// Shows the view and waits until it has gone.
engine::Routine ShowUntilGone(engine::Ref<ViewBase> view) {
    if (!view) co_return;
    view->Appear();
    while (view) co_await engine::NextFrame{};
}

/// The common message window with the node, closed by its OK button.
engine::Routine ShowInformation(CommonPopupMiddleNode node) {
    // No null test is needed: an empty reference ends the loop before its first wait.
    const engine::Ref<CommonPopup> popup = CommonPopup::Open(node, [](CommonPopup& shown) { shown.Disappear(); });
    while (popup) co_await engine::NextFrame{};
}

// One row per difficulty that has an unlock banner. An unlocked difficulty without a row here
// requests none.
constexpr std::array<std::pair<Difficulty, CutinInfoNode>, 4> DifficultyCutins{{
    {Difficulty::Hard, CutinInfoNode::DifficultyOpenHard},
    {Difficulty::VeryHard, CutinInfoNode::DifficultyopenVeryHard},
    {Difficulty::Extreme, CutinInfoNode::DifficultyOpenExtreme},
    {Difficulty::Ultimate, CutinInfoNode::DifficultyOpenUltimate},
}};
// Seconds between the hidden route's banner leaving the pending state and the release of the
// route's first group.
constexpr float HiddenRouteShowTime = 5;
// Seconds of rest once the route is open and the last banner has gone.
constexpr float HiddenRouteAfterTime = 2;

/// Whether the banner queue still has the hidden route's banner to come.
bool HiddenRouteCutinPending() {
    const CutinInfoManager* cutins = CutinInfoManager::Instance();
    // A banner that is already the current one no longer counts as pending. With a difficulty
    // banner showing and the hidden route's held behind it the result is true; it turns false when
    // the latter comes up or is dropped.
    return cutins && cutins->CurrentCutinInfo() != CutinInfoNode::HiddenRouteOpen && cutins->HoldsCutin(CutinInfoNode::HiddenRouteOpen);
}

bool AnyCutinShown() {
    const CutinInfoManager* cutins = CutinInfoManager::Instance();
    return cutins && cutins->CurrentCutinInfo() != CutinInfoNode::None;
}

bool RouteStillOpening() {
    // No route map counts as finished, otherwise the wait on this would never end.
    const EpisodeQuest* route = EpisodeQuest::Instance();
    return route && !route->IsOpenEnd();
}

void EnableAreaBGM(AreaBGMManager* bgm, bool enabled) {
    if (bgm) bgm->SetEnabled(enabled);
}

}  // namespace

engine::Object* Map::ButtonNullfication() const { return GetObject().FindDescendant("ButtonNullfication"); }

// The blocker goes up before the routine is started and stays up through it; without a battle,
// AfterBattleSequence takes it down at its very end.
void Map::StartBeforeBattleSequence() {
    if (engine::Object* blocker = ButtonNullfication()) blocker->SetActive(true);
    StartEnumerator(BeforeBattleSequence());
}

void Map::StartAfterBattleSequence(bool noBattleQuest) { StartEnumerator(AfterBattleSequence(noBattleQuest)); }

void Map::StartNoticeSequence() { StartEnumerator(NoticeSequence()); }

void Map::ResetRoute() {
    // The session's episode decides which route is built, not the quest in the battle record.
    const std::shared_ptr<const MasterQuestEpisode> episode = TemporaryData::QuestData().episode();
    if (!episode) {
        Warn("no episode in the session to rebuild the route of");
        return;
    }
    if (EpisodeQuest* route = EpisodeQuest::Create(*episode)) route->FullOpen = true;
}

engine::Routine Map::BeforeBattleSequence() {
    // Held as a reference and tested at each use, since the manager may go away during the waits.
    const engine::Ref<AreaBGMManager> bgm = AreaBGMManager::Instance();
    EnableAreaBGM(bgm.Get(), false);
    const SequenceQuest quest = TakeSequenceQuest();

    if (auto text = quest.Story(&ScenarioGroup::BeforeAnabasis)) co_await PlayStory(std::move(*text), true, true);
    // The walk is optional: without one the two stories simply follow each other.
    if (EpisodeCharaAnabasis::IsCreate()) {
        if (bgm) bgm->Refresh();
        if (Avg* left = GetRuntime().FindObjectOfType<Avg>()) left->Disappear();
        const engine::Ref<EpisodeCharaAnabasis> walk = EpisodeCharaAnabasis::Create();
        while (walk) co_await engine::NextFrame{};
    }
    if (auto text = quest.Story(&ScenarioGroup::AfterAnabasis)) co_await PlayStory(std::move(*text), true, true);

    // A quest missing from the tree was started by the entry form all the same: its battle goes on.
    if (!quest.group || quest.group->master->HasBattle()) {
        TemporaryData::BattleData().QuestContinueCountClear();
        if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance()) scenes->NextScene(SceneList::Scene::Battle);
        co_return;
    }
    // The route must exist before the after-battle routine starts, because that one looks it up to
    // enable its back button or to end the quest clear.
    ResetRoute();
    StartAfterBattleSequence(true);
}

// The steps run strictly in turn, each waiting for its view to go. The blocker, the menu button
// and the episode music switch are locked at the start and released only at the end, so an early
// exit added in between would leave the map locked.
engine::Routine Map::AfterBattleSequence(bool noBattleQuest) {
    IsChangeEpisodeBGM = false;
    if (engine::Object* blocker = ButtonNullfication()) blocker->SetActive(true);
    const engine::Ref<AreaBGMManager> bgm = AreaBGMManager::Instance();
    GetQuestMainMenu().SetMenuButtonInteractable(false);
    const SequenceQuest quest = TakeSequenceQuest();
    TemporaryQuestData& session = TemporaryData::QuestData();
    // A reference into the battle record, not a copy: everything read through it has to come
    // before the Clear() near the end.
    const TemporaryBattleAfterProcess& after = TemporaryData::BattleData().AfterProcess();

    // After a battle the scene is there at once, so that it covers the map from its first frame.
    if (auto text = quest.Story(&ScenarioGroup::AfterBattle); text && !session.isRetired)
        co_await PlayStory(std::move(*text), false, noBattleQuest);
    while (!m_FadeInFinished) co_await engine::NextFrame{};

    // Remembered here because the rewards are already cleared when the end of the routine asks for
    // it.
    bool episodeCleared = false;
    // Episode rewards mark a cleared episode. Without them the player stays on the route, so its
    // back button works again.
    if (after.EpisodeRewards().empty()) {
        if (const EpisodeQuest* route = EpisodeQuest::Instance()) route->EnableBackButton(true);
    } else {
        co_await ShowUntilGone(EpisodeClear::Create());
        episodeCleared = true;
    }
    // An id of 0 means that no character view is due.
    if (after.ExtendCharaId() != 0)
        if (ViewBase* view = GetCharacterView().Create(after.ExtendCharaId())) {
            view->GetObject().SetParent(GetRuntime().Find("AfterCanvasRoot"), false);
            co_await ShowUntilGone(view);
        }

    CutinInfoManager* cutins = CutinInfoManager::Instance();
    for (const auto& [difficulty, cutin] : DifficultyCutins)
        if (cutins && after.UnlockedDifficulty() == difficulty) cutins->RequestCutin(cutin);
    if (after.FirstQuestGroupInUnlockedRoute()) {
        if (cutins) cutins->RequestCutin(CutinInfoNode::HiddenRouteOpen);
        // The queue drops a banner whose template is missing; the map must not wait for it then.
        while (HiddenRouteCutinPending()) co_await engine::NextFrame{};
        co_await engine::WaitSeconds(HiddenRouteShowTime);
        // Example: with the banner up at 0 s, the group is released at 5 s. If the route is open
        // at 8 s and the banners were gone at 7 s, the sequence goes on at 10 s.
        session.ReleaseRouteFirstSaveQuestGroup = nullptr;
        while (RouteStillOpening()) co_await engine::NextFrame{};
        while (AnyCutinShown()) co_await engine::NextFrame{};
        co_await engine::WaitSeconds(HiddenRouteAfterTime);
    }
    if (after.LatestMainScenarioHasCleared()) co_await ShowInformation(CommonPopupMiddleNode::QuestCounterStop);
    if (after.AlchemyUnlockQuestHasCleared()) co_await ShowInformation(CommonPopupMiddleNode::AlchemyUnlock);

    IsChangeEpisodeBGM = true;
    // Looked up afresh after the waits above. The plain pointer is good down to QuestClearEnd
    // because nothing in between suspends; a wait added there would need a new lookup.
    EpisodeQuest* route = EpisodeQuest::Instance();
    // A route that holds the music plays its episode's own; the area music then stays off, unless
    // an episode was cleared, which turns it on further down.
    if (route && route->IsLockBGM) route->PlayEpisodeSymbolBGM();
    else EnableAreaBGM(bgm.Get(), true);
    if (bgm) bgm->Refresh();
    // Reset only now, as the story check above reads it; left set, it would suppress the next
    // quest's after-battle story.
    session.isRetired = false;
    TemporaryData::BattleData().AfterProcess().Clear();
    GetQuestMainMenu().SetMenuButtonInteractable(true);
    if (episodeCleared) {
        if (route) route->QuestClearEnd();
        EnableAreaBGM(bgm.Get(), true);
    }
    // NoticeSequence waits for as long as this blocker is active.
    if (engine::Object* blocker = ButtonNullfication()) blocker->SetActive(false);
    StartNoticeSequence();
}

engine::Routine Map::NoticeSequence() {
    // Checked anew each frame. A missing blocker or popup node counts as free, so neither can hold
    // the notices back.
    const auto blocked = [this] {
        const engine::Object* blocker = ButtonNullfication();
        const engine::Object* popups = PopupBase::ParentNode();
        return (blocker && blocker->ActiveSelf()) || (popups && popups->ChildCount() > 0);
    };
    while (blocked()) co_await engine::NextFrame{};

    SaveReleaseEpisodeInfo& released = SaveData::ReleaseEpiosdeInfo();
    // During the tutorial the ids stay stored, for a later run to show.
    if (GetTutorialSteps().IsTutorialEnd() && released.Exists()) {
        // Copied out and cleared before the popup opens, so that the same episodes are not
        // announced twice.
        const std::vector<int32_t> ids = released.Read();
        released.Clear();
        std::vector<std::shared_ptr<const MasterQuestEpisode>> rows;
        const auto& episodes = SaveData::QuestEpisodeList();
        for (const int32_t id : ids) {
            // Stored ids outlive a master change: one the tree lacks is left out.
            const auto episode = episodes.find(id);
            if (episode == episodes.end() || !episode->second || !episode->second->master) {
                Warn(fmt::format("released episode {} is not in the progress tree", id));
                continue;
            }
            rows.push_back(episode->second->master);
        }
        if (!rows.empty()) co_await ShowUntilGone(ReleaseEpisode::Create(rows));
    }
    // Comes after the release popup has gone and does not depend on the tutorial.
    if (GetProvisionalCharacters().IsDeleteCharacter()) co_await ShowUntilGone(GetProvisionalCharacters().Create());
}
