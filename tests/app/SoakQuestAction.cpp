// A quest fought as a player fights it: home's quest button, a symbol's episode list or event 1's top
// (the seed picks while the event runs), a playable episode, a battle icon of its route map, the entry form's start, the stories and the walk, the battle
// on automatic play, the results, the follow offer, the after-battle sequence, and home again.
#include "SoakActions.h"

#include "SoakLedger.h"
#include "SoakQuestScreens.h"
#include "SoakScreens.h"

#include "ClientApp.h"
#include "content/MasterData.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "engine/Button.h"
#include "engine/Runtime.h"
#include "events/top/EventTop.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/map/Map.h"
#include "quest/map/Symbol.h"
#include "quest/menus/EpisodeChoice.h"
#include "quest/menus/EpisodeList.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/menus/EpisodeListPage.h"
#include "quest/menus/EventEpisodeListPage.h"
#include "quest/routes/EpisodeQuest.h"
#include "script/CharaFollowObject.h"
#include "shell/ApplicationTime.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneList.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"

#include <optional>

namespace app_test {
namespace {

using Scene = SceneList::Scene;

/// The symbol of the main story's first episodes.
constexpr std::int32_t SoakQuestSymbol = 1;

/// The battle icon of the group on the open route map; nullptr while it has none.
engine::Object* SoakBattleIcon(engine::Runtime& runtime, std::int32_t groupId) {
    EpisodeQuest* route = EpisodeQuest::Instance();
    const Map* map = Map::Instance(runtime);
    if (!route || !map || !route->IsOpenEnd() || map->IsMoving()) return nullptr;
    const engine::Object* point = route->QuestGroupSymbol(groupId);
    const engine::Object* layer = point ? map->GetObject().FindDescendant("Popup") : nullptr;
    for (engine::Object* candidate : layer ? layer->Children() : std::vector<engine::Object*>{}) {
        const auto* follower = candidate->GetComponent<CharaFollowObject>();
        const engine::Object* followed = follower ? follower->Following() : nullptr;
        if (followed && (followed == point || followed->IsChildOf(*point)) && candidate->GetComponent<engine::Button>())
            return candidate;
    }
    return nullptr;
}

/// Whether the player has cleared a quest of the group.
bool SoakGroupCleared(SoakPlay& play, std::int32_t groupId) {
    for (const auto& quest : MasterData::quest())
        if (quest->quest_group_id() == groupId && play.Ledger().QuestCleared(quest->id())) return true;
    return false;
}

/// Whether an episode of event 1 may be played: in its period on the client's clock, its story
/// unlocked.
bool SoakEventRuns() {
    for (const auto& [id, episode] : SaveData::QuestEpisodeList())
        if (episode && episode->master && episode->GetQuestEventPeriodId() == SoakEvent && episode->IsDuringPeriod() &&
            EpisodeChoice::Playable(*episode->master))
            return true;
    return false;
}

class SoakQuestAction final : public SoakAction {
public:
    std::string Name() const override { return "fight a quest"; }
    std::vector<std::string> Paths() const override { return {"quest/start", "quest/end"}; }
    bool Available(SoakPlay& play) const override {
        return play.Ledger().ActionPoints(Talvane::ApplicationTime::GetApplicationTime()) >= 5;
    }

    SoakOutcome Play(SoakPlay& play) override {
        engine::Runtime& runtime = play.App().Runtime();
        SoakQuestScreens screens;
        if (const std::optional<SoakOutcome> ended = screens.OpenTheMap(play)) return *ended;
        // The seed picks the event's story while its period runs, else the main story.
        if (SoakEventRuns() && play.Random().Percent(50)) {
            play.Note("event " + std::to_string(SoakEvent));
            if (const std::optional<SoakOutcome> chosen = ChooseEventEpisode(play, screens)) return *chosen;
        } else if (!EpisodeQuest::Instance()) {
            if (const std::optional<SoakOutcome> chosen = ChooseEpisode(play, screens)) return *chosen;
        }
        const auto route = [] { return EpisodeQuest::Instance(); };
        if (!screens.Between(play, [&] { return route() && route()->IsOpenEnd() && SoakMapIdle(runtime); }, "the route map"))
            return SoakInterrupted(play);
        const std::int32_t episode = route()->SaveQuestEpisode()->master->id();
        play.Frames(30);
        std::vector<std::int32_t> groups, notCleared;
        for (const auto& group : MasterData::questGroup())
            if (group->quest_episode_id() == episode && SoakBattleIcon(runtime, group->id())) {
                groups.push_back(group->id());
                if (!SoakGroupCleared(play, group->id())) notCleared.push_back(group->id());
            }
        if (groups.empty()) return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
        // The player plays the story on: a battle not cleared yet comes first.
        if (!notCleared.empty()) groups = notCleared;
        const std::int32_t group = groups[play.Random().Below(groups.size())];
        play.Note("group " + std::to_string(group));
        if (!play.Tap(*SoakBattleIcon(runtime, group))) return SoakStuck(play, "the battle icon lies covered");
        QuestEntryForm* form = nullptr;
        if (!screens.Between(play,
                             [&] {
                                 form = QuestEntryForm::Instance(runtime);
                                 return form && form->HasStartedAppear() && !form->IsRunningAppearEnumeartor() &&
                                        form->NodeGroup().StartButton;
                             },
                             "the entry form"))
            return SoakInterrupted(play);
        // The form opens on the difficulty chosen last; one above the rank's AP or outside the quest's
        // limits keeps its start shut and says why.
        if (!SoakPressable(form->NodeGroup().StartButton.Get())) {
            const QuestEntryForm_NodeGroup::CannotChallengeInfoNodes& why = form->NodeGroup().CannotChallengeInfo;
            const bool lackOfAp = why.LackOfApText && why.LackOfApText->ActiveInHierarchy();
            if (!lackOfAp && !(why.QuestLimitText && why.QuestLimitText->ActiveInHierarchy()))
                return SoakStuck(play, "the entry form's start is shut without a reason shown");
            play.Note(lackOfAp ? "the form lacks the AP" : "the form's quest limit");
            if (!SoakPress(play, form->NodeGroup().CloseButton, "the form's close")) return SoakInterrupted(play);
            return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
        }
        const auto quest = form->SelectedQuest();
        if (!quest || !play.Ledger().MayStart(quest->id(), Talvane::ApplicationTime::GetApplicationTime())) {
            if (!SoakPress(play, form->NodeGroup().CloseButton, "the form's close")) return SoakInterrupted(play);
            return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
        }
        play.Frames(15);
        if (!SoakPress(play, form->NodeGroup().StartButton, "the quest's start")) return SoakInterrupted(play);
        if (!screens.Between(play, [&] { return SoakOnScene(play, static_cast<int>(Scene::Battle)); }, "the battle scene"))
            return SoakInterrupted(play);
        if (const std::optional<SoakOutcome> fought = screens.Fight(play)) return *fought;
        if (const std::optional<SoakOutcome> back = screens.BackOnTheMap(play)) return *back;
        return SoakGoHome(play) ? SoakOutcome::Done : SoakInterrupted(play);
    }

private:
    /// From the quest map: event 1's top, a playable episode of its list tapped (one not cleared yet
    /// first), which closes the top and opens the episode's route map; an outcome when the action ends
    /// there.
    static std::optional<SoakOutcome> ChooseEventEpisode(SoakPlay& play, SoakQuestScreens& screens) {
        if (const std::optional<SoakOutcome> ended = screens.OpenEventTop(play)) return ended;
        std::vector<EpisodeListButton*> playable;
        screens.Between(
            play,
            [&] {
                playable.clear();
                const EventTop* top = SoakEventTopAtRest();
                const auto* page = top ? top->GetObject().GetComponentInChildren<EventEpisodeListPage>() : nullptr;
                const engine::Object* content = page ? page->NodeGroup().ScrollContent.Get() : nullptr;
                for (EpisodeListButton* button : content ? content->GetComponentsInChildren<EpisodeListButton>() : std::vector<EpisodeListButton*>{})
                    if (button->MasterQuestEpisode() && button->NodeGroup().ButtonArea && EpisodeChoice::Playable(*button->MasterQuestEpisode()) &&
                        play.Reachable(*button->NodeGroup().ButtonArea))
                        playable.push_back(button);
                return !playable.empty();
            },
            "a playable episode of the event");
        if (play.Left()) return SoakOutcome::Left;
        if (playable.empty()) return SoakStuck(play, "no playable episode of the event");
        if (const std::optional<SoakOutcome> tapped = TapEpisode(play, playable)) return tapped;
        if (!play.Await([] { return !SoakReadyPopup<EventTop>(); }, "the event's top closed")) return SoakInterrupted(play);
        return std::nullopt;
    }

    /// One of the playable episodes' buttons tapped, an episode not cleared yet first, as the story goes
    /// on; an outcome when the button lies covered.
    static std::optional<SoakOutcome> TapEpisode(SoakPlay& play, std::vector<EpisodeListButton*> playable) {
        std::vector<EpisodeListButton*> notCleared;
        for (EpisodeListButton* button : playable) {
            const auto& episodes = SaveData::QuestEpisodeList();
            const auto saved = episodes.find(button->MasterQuestEpisode()->id());
            if (saved == episodes.end() || !saved->second || !saved->second->IsCleared()) notCleared.push_back(button);
        }
        if (!notCleared.empty()) playable = notCleared;
        EpisodeListButton* chosen = playable[play.Random().Below(playable.size())];
        if (!play.Tap(*chosen->NodeGroup().ButtonArea)) return SoakStuck(play, "the episode's button lies covered");
        return std::nullopt;
    }

    /// A playable episode of the symbol's main list opened on its route map; an outcome when the
    /// action ends there.
    static std::optional<SoakOutcome> ChooseEpisode(SoakPlay& play, SoakQuestScreens& screens) {
        engine::Runtime& runtime = play.App().Runtime();
        Map* map = Map::Instance(runtime);
        EpisodeList* list = map->OpenedEpisodeList();
        if (!list || list->GetSymbolId() != SoakQuestSymbol) {
            engine::Object* symbol = map->GetObject().Find(std::string(Map::SymbolRootPath) + "/" + Symbol::NameOf(SoakQuestSymbol));
            if (!symbol) return SoakStuck(play, "the map has no first symbol");
            engine::Object* touch = symbol->Find("Touch");
            if (!play.Tap(touch ? *touch : *symbol)) return SoakStuck(play, "the symbol lies covered");
            if (!screens.Between(play,
                                 [&] {
                                     list = map->OpenedEpisodeList();
                                     return list && list->GetSymbolId() == SoakQuestSymbol && list->HasStartedAppear() &&
                                            !list->IsRunningAppearEnumeartor() && !map->IsMoving();
                                 },
                                 "the symbol's episode list"))
                return SoakInterrupted(play);
        }
        if (list->Tab() != EpisodeListTab::MainQuest) {
            if (!play.Tap(*list->NodeGroup().InactiveTabs[EpisodeListTab::MainQuest])) return SoakStuck(play, "the main tab lies covered");
            if (!screens.Between(play, [&] { return list->Tab() == EpisodeListTab::MainQuest; }, "the main tab"))
                return SoakInterrupted(play);
        }
        std::vector<EpisodeListButton*> playable;
        screens.Between(
            play,
            [&] {
                playable.clear();
                const auto* page = runtime.FindObjectOfType<EpisodeListPage>();
                for (EpisodeListButton* button : page ? page->ListItems() : std::vector<EpisodeListButton*>{})
                    if (button->MasterQuestEpisode() && button->HasStartedAppear() && !button->IsRunningAppearEnumeartor() &&
                        EpisodeChoice::Playable(*button->MasterQuestEpisode()))
                        playable.push_back(button);
                return !playable.empty();
            },
            "a playable episode");
        if (play.Left()) return SoakOutcome::Left;
        if (playable.empty()) return SoakStuck(play, "no playable episode");
        return TapEpisode(play, playable);
    }
};

}  // namespace

std::unique_ptr<SoakAction> SoakQuestFight() { return std::make_unique<SoakQuestAction>(); }

}  // namespace app_test
