// A new player's quests through the whole client against the development server, with frames and taps
// only: home, the quest map, a symbol's episode list, the route map, the entry form, the story scenes
// and the walk, the battle on automatic play, the results, the after-battle sequence back on the map,
// the next episode's quest, and a restarted client that keeps what the quests gave.
//
// With CORE_LOOP_SCREENSHOTS naming a folder, the road saves a picture of each of its screens there.
#include "BattleRoadFixture.h"

#include "battle/flow/AutoUI.h"
#include "battle/party/AutoPanelAction.h"
#include "content/AssetBundleCache.h"
#include "content/Difficulty.h"
#include "content/MasterData.h"
#include "content/MasterQuest.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "gacha/GachaDirector.h"
#include "home/MainMenu.h"
#include "home/MainMenuRightArea.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/entry/QuestEntryFormDifficultyButton.h"
#include "quest/entry/QuestEntryFormPartyListItem.h"
#include "quest/map/Map.h"
#include "quest/menus/EpisodeChoice.h"
#include "quest/menus/EpisodeList.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/menus/EpisodeListPage.h"
#include "quest/menus/ReleaseEpisode.h"
#include "quest/map/Symbol.h"
#include "quest/results/QuestResult.h"
#include "roster/growth/CharaExtend.h"
#include "roster/growth/CharaExtendForSkill.h"
#include "quest/results/QuestResultDropPage.h"
#include "quest/results/QuestResultExpGauge.h"
#include "quest/routes/EpisodeCharaAnabasis.h"
#include "quest/routes/EpisodeClear.h"
#include "quest/routes/EpisodeQuest.h"
#include "quest/routes/MiniChara.h"
#include "scenario/view/Avg.h"
#include "script/CharaFollowObject.h"
#include "shell/Badge.h"
#include "shell/PopupBase.h"
#include "shell/scenes/SceneManager.h"
#include "shell/scenes/Title.h"
#include "state/SaveData.h"
#include "state/SaveItem.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveFriendDetail.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/BattleBackupFile.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/CutinInfoManager.h"
#include "ui/PartyRole.h"
#include "ui/Thum205x205.h"
#include "ui/ThumNodes.h"

#include <fmt/format.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Scene = SceneList::Scene;

/// Frames between two taps on a story scene.
constexpr int CoreLoopStoryTapFrames = 15;

/// One quest of the road: where it is chosen, what it costs and what its clear opens.
struct CoreLoopQuest {
    int32_t symbol;
    int32_t episode;
    int32_t group;
    int32_t quest;
    /// The character the quest lends as a guest; 0 for none.
    int32_t guest;
    /// The clear finishes the episode: its rewards follow the battle.
    bool clearsEpisode;
    /// The clear unlocks the group's Hard quest: its cut-in follows.
    bool unlocksHard;
    /// The group's pack has all three story scenes (before and after the walk, after the battle), and
    /// the quest drops items.
    bool stories;
    bool drops;
    /// The episode the released-episode notice names after the clear; 0 for none.
    int32_t released;
    /// The episode whose button the symbol's list shows playable after the episode's clear.
    int32_t opens;
};

/// What the mirror holds of the player, to compare before and after a quest.
struct CoreLoopMirror {
    int32_t ap = 0;
    int32_t playerExp = 0;
    std::map<int32_t, int32_t> characterExp;
    std::map<int32_t, int32_t> items;
    bool cleared = false;

    static CoreLoopMirror Take(int32_t questId) {
        CoreLoopMirror mirror;
        mirror.ap = SaveData::User()->ActionPoint;
        mirror.playerExp = SaveData::User()->Experience;
        for (const auto& character : SaveData::CharacterList()) mirror.characterExp[character->id] = character->exp;
        for (const auto& item : SaveData::ItemList()) mirror.items[item->ItemId] = item->Number;
        const auto quest = SaveData::QuestList().find(questId);
        mirror.cleared = quest != SaveData::QuestList().end() && quest->second->cleared;
        return mirror;
    }
};

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class CoreLoopInClientTest : public app_test::BattleRoadFixture {
protected:
    // The festival's episodes wait for the event's reward character, which a new player gets only by
    // joining the event: the first clear releases no episode of it.
    static constexpr CoreLoopQuest FirstQuest{1, 1, 1, 1, 10001, true, true, true, true, 0, 2};
    static constexpr CoreLoopQuest SecondQuest{1, 2, 3, 4, 0, false, false, false, false, 0, 2};

    /// A picture of the screen under the name, when the environment names a folder for them.
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("CORE_LOOP_SCREENSHOTS");
        if (!folder || !*folder) return;
        const double start = ThreadCpuMilliseconds();
        std::filesystem::create_directories(folder);
        SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
        harnessCpu += ThreadCpuMilliseconds() - start;
    }
    /// The server's log, read on this thread without counting it as the client's time.
    nlohmann::json LoggedRequests() {
        const double start = ThreadCpuMilliseconds();
        nlohmann::json requests = Requests();
        harnessCpu += ThreadCpuMilliseconds() - start;
        return requests;
    }

    /// From the home scene the main menu's quest-map button; the quest map shown.
    void OpenQuestMap() {
        const auto* manager = Talvane::SceneManager::Instance();
        MainMenu* menu = manager && manager->MainMenu() ? manager->MainMenu()->GetComponent<MainMenu>() : nullptr;
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->RightArea(), nullptr);
        engine::Button& button = *menu->RightArea()->NodeGroup().QuestButton;
        ASSERT_TRUE(StepUntil([&] { return button.Interactable() && button.GetObject().ActiveInHierarchy(); }));
        app->Step(15);
        TapOn(button.GetObject());
        ASSERT_TRUE(ReachScene(Scene::QuestMap)) << "the quest-map button opens the quest map";
        ASSERT_NE(Map::Instance(app->Runtime()), nullptr);
    }

    /// The map takes taps: nothing blocks it, nothing moves and no popup is open.
    bool IsMapIdle() const {
        const Map* map = Map::Instance(app->Runtime());
        const engine::Object* blocker = map ? map->GetObject().Find("ButtonNullfication") : nullptr;
        const engine::Object* popups = PopupBase::ParentNode();
        const engine::Object* errors = PopupBase::ErrorParentNode();
        return map && map->FadeInFinished() && !map->IsMoving() && (!blocker || !blocker->ActiveSelf()) &&
               (!popups || popups->Children().empty()) && (!errors || errors->Children().empty());
    }
    bool MapIdle() {
        return StepUntil([&] { return IsMapIdle(); });
    }

    /// The symbol's list open on the MainQuest tab; the symbol is tapped unless its list is open.
    EpisodeList* OpenMainQuestList(int32_t symbolId) {
        Map* map = Map::Instance(app->Runtime());
        EpisodeList* open = map ? map->OpenedEpisodeList() : nullptr;
        if (open && open->GetSymbolId() == symbolId) return ShowMainQuestTab(*open);
        engine::Object* symbol = map ? map->GetObject().Find(std::string(Map::SymbolRootPath) + "/" + Symbol::NameOf(symbolId)) : nullptr;
        EXPECT_NE(symbol, nullptr) << "the map has symbol " << symbolId;
        if (!symbol) return nullptr;
        engine::Object* touch = symbol->Find("Touch");
        TapOn(touch ? *touch : *symbol);
        if (HasFatalFailure()) return nullptr;
        EpisodeList* list = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            list = map->OpenedEpisodeList();
            return list && list->GetSymbolId() == symbolId && list->HasStartedAppear() && !list->IsRunningAppearEnumeartor() &&
                   !map->IsMoving();
        })) << "the tap opens the symbol's list";
        return list ? ShowMainQuestTab(*list) : nullptr;
    }
    EpisodeList* ShowMainQuestTab(EpisodeList& list) {
        if (list.Tab() != EpisodeListTab::MainQuest) {
            const engine::Object* tab = list.NodeGroup().InactiveTabs[EpisodeListTab::MainQuest].Get();
            EXPECT_NE(tab, nullptr);
            if (!tab) return nullptr;
            TapOn(*tab);
            EXPECT_TRUE(StepUntil([&] { return list.Tab() == EpisodeListTab::MainQuest; }));
        }
        return &list;
    }

    /// The shown button of the episode on the open list's page; nullptr when it never came.
    EpisodeListButton* EpisodeButton(int32_t episodeId) {
        EpisodeListButton* found = nullptr;
        StepUntil(
            [&] {
                const auto* page = app->Runtime().FindObjectOfType<EpisodeListPage>();
                if (!page) return false;
                for (EpisodeListButton* button : page->ListItems())
                    if (button->MasterQuestEpisode() && button->MasterQuestEpisode()->id() == episodeId &&
                        button->HasStartedAppear() && !button->IsRunningAppearEnumeartor())
                        found = button;
                return found != nullptr;
            },
            30);
        return found;
    }

    /// The route map's battle icon of the group once the route has opened; nullptr when it never came.
    engine::Object* BattleIcon(int32_t groupId) {
        engine::Object* icon = nullptr;
        StepUntil([&] {
            EpisodeQuest* route = EpisodeQuest::Instance();
            const Map* map = Map::Instance(app->Runtime());
            if (!route || !map || !route->IsOpenEnd() || map->IsMoving()) return false;
            const engine::Object* point = route->QuestGroupSymbol(groupId);
            const engine::Object* popup = point ? map->GetObject().FindDescendant("Popup") : nullptr;
            // The icon follows its point from the route's icon layer.
            for (engine::Object* candidate : popup ? popup->Children() : std::vector<engine::Object*>{}) {
                const auto* follower = candidate->GetComponent<CharaFollowObject>();
                const engine::Object* followed = follower ? follower->Following() : nullptr;
                if (followed && (followed == point || followed->IsChildOf(*point))) icon = candidate;
            }
            return icon && icon->GetComponent<engine::Button>() && icon->GetComponentInChildren<Badge>();
        });
        return icon;
    }

    /// Taps through the story scene on the popup root until it has gone; false when none came or it
    /// never ended.
    bool PlayStory() {
        Avg* story = nullptr;
        if (!StepUntil([&] {
                const engine::Object* root = PopupBase::ParentNode();
                return (story = root ? root->GetComponentInChildren<Avg>() : nullptr) != nullptr;
            }))
            return false;
        const engine::Ref<Avg> shown = story;
        for (int frame = 0; frame < 6000 && shown; ++frame) {
            const engine::Object* tapArea = shown->GetObject().Find("TapArea");
            const auto middle = tapArea ? ScreenMiddle(*tapArea) : std::nullopt;
            if (frame % CoreLoopStoryTapFrames == 0 && middle && tapArea->ActiveInHierarchy()) app->Tap(*middle);
            else app->Step();
        }
        return !shown;
    }

    /// What stands on the screen, for failure messages: the popups, the route map and the open list.
    std::string ScreenState() const {
        std::string text = "popups:";
        for (const engine::Object* root : {PopupBase::ParentNode(), PopupBase::ErrorParentNode()})
            if (root)
                for (const engine::Object* child : root->Children()) text += " " + child->Name();
        const Map* map = Map::Instance(app->Runtime());
        const engine::Object* blocker = map ? map->GetObject().Find("ButtonNullfication") : nullptr;
        text += std::string("; route map: ") + (EpisodeQuest::Instance() ? "open" : "none");
        text += std::string("; blocker: ") + (blocker && blocker->ActiveSelf() ? "on" : "off");
        const EpisodeList* list = map ? map->OpenedEpisodeList() : nullptr;
        text += "; list: " + (list ? std::to_string(list->GetSymbolId()) : std::string("none"));
        return text;
    }
    /// The route map's icons and the points they follow, for failure messages.
    std::string RouteIcons() const {
        std::string text;
        const Map* map = Map::Instance(app->Runtime());
        const engine::Object* popup = map ? map->GetObject().FindDescendant("Popup") : nullptr;
        for (const engine::Object* icon : popup ? popup->Children() : std::vector<engine::Object*>{}) {
            const auto* follower = icon->GetComponent<CharaFollowObject>();
            const engine::Object* followed = follower ? follower->Following() : nullptr;
            text += " " + icon->Name() + "->" + (followed ? followed->Path() : std::string("none"));
        }
        if (const EpisodeQuest* route = EpisodeQuest::Instance())
            text += "; episode " + std::to_string(route->SaveQuestEpisode() ? route->SaveQuestEpisode()->master->id() : 0) +
                    (route->IsOpenEnd() ? " open" : " opening");
        return text;
    }
    /// Steps until the condition holds, tapping through story scenes and pressing OK on the
    /// released-episode notice when they come.
    bool StepUntilPastNotices(const std::function<bool()>& condition) {
        int frame = 0;
        return StepUntil([&] {
            const engine::Object* root = PopupBase::ParentNode();
            const Avg* story = root ? root->GetComponentInChildren<Avg>() : nullptr;
            const engine::Object* tapArea = story ? story->GetObject().Find("TapArea") : nullptr;
            const auto middle = tapArea && tapArea->ActiveInHierarchy() ? ScreenMiddle(*tapArea) : std::nullopt;
            if (middle && ++frame % CoreLoopStoryTapFrames == 0) app->Tap(*middle);
            ReleaseEpisode* notice = root ? root->GetComponentInChildren<ReleaseEpisode>() : nullptr;
            if (notice && notice->HasStartedAppear() && !notice->IsRunningAppearEnumeartor() && !notice->IsRunningDisappearEnumeartor())
                notice->OnOkButtonClick();
            return condition();
        });
    }

    /// The logged requests of the path, in order.
    std::vector<nlohmann::json> Sent(const nlohmann::json& requests, const std::string& path) {
        std::vector<nlohmann::json> found;
        for (const auto& request : requests)
            if (request.value("path", "") == path) found.push_back(request);
        return found;
    }
    static nlohmann::json BodyOf(const nlohmann::json& request) {
        return nlohmann::json::parse(request.value("body", ""), nullptr, false);
    }

    /// The road of one quest from the open quest map to the map after its after-battle sequence.
    void PlayQuest(const CoreLoopQuest& road, const std::string& shotPrefix);

    /// Milliseconds of this thread's CPU time spent on pictures and the server's log, not on the client.
    double harnessCpu = 0;
};

void CoreLoopInClientTest::PlayQuest(const CoreLoopQuest& road, const std::string& shotPrefix) {
    Map* map = Map::Instance(app->Runtime());
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(MapIdle()) << "the map takes taps";
    ASSERT_NO_FATAL_FAILURE(Shoot(shotPrefix + "1_world_map"));

    EpisodeList* list = OpenMainQuestList(road.symbol);
    ASSERT_NE(list, nullptr);
    EpisodeListButton* button = EpisodeButton(road.episode);
    ASSERT_NE(button, nullptr) << "the MainQuest tab shows episode " << road.episode;
    ASSERT_TRUE(EpisodeChoice::Playable(*button->MasterQuestEpisode())) << "episode " << road.episode << " is playable";
    TapOn(*button->NodeGroup().ButtonArea);
    engine::Object* icon = BattleIcon(road.group);
    ASSERT_NE(icon, nullptr) << "the route map opens with the battle icon of group " << road.group << "; " << ScreenState()
                             << "; icons:" << RouteIcons();
    ASSERT_EQ(EpisodeQuest::Instance()->SaveQuestEpisode()->master->id(), road.episode);
    const Badge* badge = icon->GetComponentInChildren<Badge>();
    ASSERT_TRUE(badge->NodeGroup().Text);
    EXPECT_EQ(badge->NodeGroup().Text->GetText(), "1");
    app->Step(30);
    ASSERT_NO_FATAL_FAILURE(Shoot(shotPrefix + "2_route_map"));

    TapOn(*icon);
    QuestEntryForm* form = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        form = QuestEntryForm::Instance(app->Runtime());
        return form && form->HasStartedAppear() && !form->IsRunningAppearEnumeartor() && form->NodeGroup().StartButton &&
               form->NodeGroup().StartButton->Interactable();
    })) << "the battle icon opens the entry form";
    ASSERT_NE(form->SelectedQuest(), nullptr);
    EXPECT_EQ(form->SelectedQuest()->id(), road.quest);
    EXPECT_EQ(form->SelectedQuest()->difficulty(), Difficulty::Normal);
    ASSERT_NE(form->SelectedPartyListItem(), nullptr);
    EXPECT_EQ(form->SelectedPartyListItem()->PartyAttribute(), PartyAttribute::Free_1);
    // The guest's card shows its character under the guest's label.
    std::vector<int32_t> guestCards;
    for (const auto& card : form->SelectedPartyListItem()->MemberCharacterThums()) {
        const auto& entry = card ? card->ReferencedParty() : nullptr;
        if (!entry || entry->GetOwnner() != PartyOwner::Guest) continue;
        const auto character = entry->GetCharacter();
        guestCards.push_back(character ? character->chara_id : 0);
        const engine::Image* label = card->NodeGroup().PartyRoleLabel ? card->NodeGroup().PartyRoleLabel->GetComponent<engine::Image>() : nullptr;
        ASSERT_TRUE(label && label->GetObject().ActiveSelf() && label->GetSprite()) << "the guest's label";
        EXPECT_EQ(label->GetSprite(), AssetBundleCache::GetSprite(thumbnail::SpritePath(thumbnail::PartyRoleLabel, PartyRole::Guest)));
    }
    EXPECT_EQ(guestCards, road.guest ? std::vector<int32_t>{road.guest} : std::vector<int32_t>{})
        << "quest " << road.quest << "'s guest";
    ASSERT_TRUE(form->NodeGroup().GuestUesrText);
    EXPECT_EQ(form->NodeGroup().GuestUesrText->ActiveSelf(), road.guest != 0);
    ASSERT_FALSE(SaveData::HelperUserList().empty()) << "the map's start fetched the support candidates";
    const std::shared_ptr<SaveFriendDetail> helper = SaveData::HelperUserList().front();
    EXPECT_EQ(TemporaryData::QuestData().SelectedFriendDetail(), helper) << "the first support candidate";
    ASSERT_TRUE(form->NodeGroup().FriendUserName);
    EXPECT_EQ(form->NodeGroup().FriendUserName->GetText(), helper->FriendMaster->Name.value_or(""));
    // The starter's Free_1 members the lineup keeps: the guest takes the place of one.
    std::vector<std::string> ownMembers;
    for (const auto& entry : form->SelectedPartyListItem()->GetPartiesIncludedGuest(road.quest))
        if (entry && entry->GetOwnner() != PartyOwner::Guest && entry->user_character_id != 0)
            ownMembers.push_back(std::to_string(entry->user_character_id));
    ASSERT_FALSE(ownMembers.empty()) << "the starter's Free_1 party";
    const auto friendParty = helper->GetParty(TemporaryData::QuestData().SelectedFriendPartyAttribute());
    ASSERT_NE(friendParty, nullptr);
    // The form fades in after its appear sequence.
    app->Step(30);
    ASSERT_NO_FATAL_FAILURE(Shoot(shotPrefix + "3_entry_form"));

    const CoreLoopMirror before = CoreLoopMirror::Take(road.quest);
    EXPECT_FALSE(before.cleared);
    TapOn(form->NodeGroup().StartButton->GetObject());
    ASSERT_TRUE(StepUntil([&] { return QuestEntryForm::Instance(app->Runtime()) == nullptr; })) << "the form goes";
    EXPECT_TRUE(BattleBackupFile::Exists()) << "the battle backup is written";
    {
        const auto starts = Sent(LoggedRequests(), "quest/start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_FALSE(starts[0]["headers"].value("X-MASTER-HASH", "").empty());
        const nlohmann::json body = BodyOf(starts[0]);
        EXPECT_EQ(body["QuestId"], road.quest);
        std::vector<std::string> sentMembers;
        for (const auto& entry : body.value("UserPartyList", nlohmann::json::array()))
            sentMembers.push_back(entry.value("user_character_id", ""));
        EXPECT_EQ(sentMembers, ownMembers) << "the party without the guest";
        ASSERT_TRUE(body["FriendParty"].is_object());
        EXPECT_EQ(body["FriendParty"].value("user_character_id", ""), std::to_string(friendParty->user_character_id));
        EXPECT_EQ(body["FriendSearchId"], std::stoll(helper->FriendMaster->SearchId.value_or("0")));
    }

    // The story before the walk, the walk, the story after it.
    if (road.stories) {
        ASSERT_TRUE(PlayStory()) << "the story before the walk";
        ASSERT_TRUE(StepUntil([&] { return app->Runtime().FindObjectOfType<EpisodeCharaAnabasis>() == nullptr; }));
        ASSERT_TRUE(PlayStory()) << "the story after the walk";
    }
    ASSERT_TRUE(StepUntilPastNotices([&] { return app->ActiveScene() == Scene::Battle && !app->SwitchingScene(); }))
        << "the battle scene; " << ScreenState();

    engine::Runtime& runtime = app->Runtime();
    ASSERT_NO_FATAL_FAILURE(PartyOnTheBoard());
    app->Step(15);
    if (!runtime.FindObjectOfType<AutoPanelAction>()->On()) TapOn(runtime.FindObjectOfType<AutoUI>()->GetObject());
    ASSERT_TRUE(runtime.FindObjectOfType<AutoPanelAction>()->On()) << "the auto button turns automatic play on";
    app->Step(90);
    ASSERT_NO_FATAL_FAILURE(Shoot(shotPrefix + "4_battle_auto"));
    ASSERT_TRUE(StepFramesUntil([] { return State() == Battle::Status::Clear; },
                                FightFrames))
        << "automatic play clears the quest";

    // "quest/end" travels in real time; the results wait for it.
    QuestResult* results = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (results = QuestResult::Instance()) != nullptr; }));
    const QuestResult_NodeGroup& nodes = results->NodeGroup();
    // A member whose level rise passes a skill growth row gets its skill view first, which holds the
    // results until its own OK.
    ASSERT_TRUE(StepUntil([&] {
        if (auto* skill = runtime.FindObjectOfType<CharaExtendForSkill>(); skill && skill->GetInputListener() && skill->NodeGroup().OkButton)
            TapOn(skill->NodeGroup().OkButton->GetObject());
        return nodes.OkButton && nodes.OkButton->GetObject().ActiveInHierarchy();
    })) << "the results offer their OK";
    EXPECT_FALSE(results->GetObject().GetComponentsInChildren<QuestResultExpGauge>().empty()) << "the members' gauges";
    ASSERT_TRUE(nodes.RankGauge);
    EXPECT_GT(nodes.RankGauge->FillAmount(), 0.0f) << "the rank gauge";
    const QuestResultDropPage* drops = nodes.DropPagePosition ? nodes.DropPagePosition->GetComponentInChildren<QuestResultDropPage>() : nullptr;
    ASSERT_NE(drops, nullptr);
    std::size_t dropped = 0;
    for (const auto* group : {&drops->NodeGroup().FirstClearDropGroup, &drops->NodeGroup().TreasureBoxDropGroup, &drops->NodeGroup().BagDropGroup})
        if (group->ThumGridLayoutGroup) dropped += group->ThumGridLayoutGroup->ChildCount();
    EXPECT_EQ(dropped > 0, road.drops) << "the drops";
    app->Step(30);
    ASSERT_NO_FATAL_FAILURE(Shoot(shotPrefix + "5_results"));
    TapOn(nodes.OkButton->GetObject());
    ASSERT_TRUE(ReachScene(Scene::QuestMap)) << "OK leads back to the quest map";
    ASSERT_NO_FATAL_FAILURE(Shoot(shotPrefix + "6_map_after_return"));

    // The after-battle sequence: its story, the episode's rewards, the unlocked Hard.
    if (road.stories) {
        ASSERT_TRUE(PlayStory()) << "the story after the battle";
    }
    if (road.clearsEpisode) {
        EpisodeClear* clear = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (clear = runtime.FindObjectOfType<EpisodeClear>()) != nullptr; }))
            << "the episode-clear rewards";
        const engine::Ref<EpisodeClear> shown = clear;
        // A character new to the roster is revealed by its card first; taps carry the card to its end.
        ASSERT_TRUE(StepUntil([&] {
            if (const GachaDirector* card = runtime.FindObjectOfType<GachaDirector>())
                if (const engine::Object* button = card->GetObject().Find("Button")) TapOn(*button);
            return shown && shown->NodeGroup().OkButton && shown->NodeGroup().OkButton->ActiveInHierarchy();
        }));
        EXPECT_FALSE(shown->Thumbnails().empty());
        TapOn(*shown->NodeGroup().OkButton);
        ASSERT_TRUE(StepUntil([&] { return !shown; }));
    }
    if (road.unlocksHard) {
        ASSERT_TRUE(StepUntil([] {
            const CutinInfoManager* cutins = CutinInfoManager::Instance();
            return cutins && cutins->CurrentCutinInfo() == CutinInfoNode::DifficultyOpenHard;
        })) << "the Hard cut-in";
    }
    if (road.released) {
        // The clear released an episode: its notice keeps the list closed until OK.
        ReleaseEpisode* notice = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            const engine::Object* root = PopupBase::ParentNode();
            notice = root ? root->GetComponentInChildren<ReleaseEpisode>() : nullptr;
            return notice && notice->HasStartedAppear() && !notice->IsRunningAppearEnumeartor();
        })) << "the released-episode notice; " << ScreenState();
        std::vector<int32_t> named;
        for (const EpisodeListButton* row : notice->GetObject().GetComponentsInChildren<EpisodeListButton>())
            if (row->MasterQuestEpisode()) named.push_back(row->MasterQuestEpisode()->id());
        EXPECT_EQ(named, std::vector<int32_t>{road.released});
        ASSERT_TRUE(notice->NodeGroup().OkButton);
        TapOn(*notice->NodeGroup().OkButton);
    }
    if (road.clearsEpisode) {
        // The after-battle sequence has ended once the route map has handed the world map back.
        ASSERT_TRUE(StepUntilPastNotices([&] { return !EpisodeQuest::Instance() && IsMapIdle(); }))
            << "the after-battle sequence ends; " << ScreenState();
        ASSERT_NE(OpenMainQuestList(road.symbol), nullptr);
        EpisodeListButton* next = EpisodeButton(road.opens);
        ASSERT_NE(next, nullptr) << "the list shows episode " << road.opens;
        EXPECT_TRUE(EpisodeChoice::Playable(*next->MasterQuestEpisode())) << "episode " << road.opens << " is playable";
    } else {
        // Without the episode's clear the player stays on its route map. A quest that extended a member
        // shows that member's full view first, which the map waits for.
        ASSERT_TRUE(StepUntilPastNotices([&] {
            if (const CharaExtend* view = runtime.FindObjectOfType<CharaExtend>())
                if (const engine::Object* ok = view->GetObject().FindDescendant("OK")) TapOn(*ok);
            return IsMapIdle();
        })) << "the after-battle sequence ends; " << ScreenState();
        ASSERT_NE(EpisodeQuest::Instance(), nullptr);
        EXPECT_EQ(EpisodeQuest::Instance()->SaveQuestEpisode()->master->id(), road.episode);
    }
    ASSERT_NO_FATAL_FAILURE(Shoot(shotPrefix + "7_map_after_the_sequence"));

    const CoreLoopMirror after = CoreLoopMirror::Take(road.quest);
    EXPECT_TRUE(after.cleared) << "quest " << road.quest << " is cleared";
    const auto& masterQuests = MasterData::quest();
    const auto master = std::find_if(masterQuests.begin(), masterQuests.end(), [&](const auto& row) { return row->id() == road.quest; });
    ASSERT_NE(master, masterQuests.end());
    EXPECT_GE(after.ap, before.ap - (*master)->ap()) << "the quest's points, no more";
    EXPECT_LT(after.ap, before.ap) << "the quest's points are taken";
    EXPECT_GT(after.playerExp, before.playerExp) << "player experience";
    bool grown = false;
    for (const auto& [id, exp] : after.characterExp) grown = grown || exp > before.characterExp.at(id);
    EXPECT_TRUE(grown) << "character experience";
    bool gained = false;
    for (const auto& [id, number] : after.items) {
        const auto had = before.items.find(id);
        gained = gained || number > (had == before.items.end() ? 0 : had->second);
    }
    EXPECT_TRUE(gained || !road.drops) << "items";

    EXPECT_EQ(Sent(LoggedRequests(), "quest/end").size(), 1u);
}

TEST_F(CoreLoopInClientTest, ANewPlayersFirstQuestsRunFromHomeThroughTheBattleBackToTheMapAndARestartKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(FirstStartToHome());
    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(OpenQuestMap());
    Map* map = Map::Instance(app->Runtime());
    ASSERT_NE(map->MiniCharacter(), nullptr);
    ASSERT_TRUE(map->MiniCharacter()->InSymbol);
    EXPECT_EQ(map->MiniCharacter()->InSymbol->Name(), "sym001") << "the map opens on sym001";

    // Episode 2 waits for episode 1's clear.
    {
        const auto& episodes = MasterData::questEpisode();
        const auto second = std::find_if(episodes.begin(), episodes.end(), [](const auto& row) { return row->id() == FirstQuest.opens; });
        ASSERT_NE(second, episodes.end());
        EXPECT_FALSE(EpisodeChoice::Playable(**second)) << "episode " << FirstQuest.opens << " before the first loop";
    }

    const int64_t firstFrame = app->Runtime().FrameCount();
    const double firstCpu = ThreadCpuMilliseconds();
    ASSERT_NO_FATAL_FAILURE(PlayQuest(FirstQuest, "loop1_"));
    const int64_t frames = app->Runtime().FrameCount() - firstFrame;
    const double cpu = ThreadCpuMilliseconds() - firstCpu - harnessCpu;
    engine::Log(engine::LogLevel::Info, fmt::format("core loop: map to map in {} frames, {:.0f} ms CPU", frames, cpu));
    RecordProperty("core_loop_frames", static_cast<int>(frames));
    RecordProperty("core_loop_cpu_ms", static_cast<int>(cpu));
    const auto paths = Paths(Requests());
    const auto friendList = std::find(paths.begin(), paths.end(), "friend/list");
    ASSERT_NE(friendList, paths.end()) << "the map's start fetches the support candidates";
    EXPECT_LT(friendList - paths.begin(), std::find(paths.begin(), paths.end(), "quest/start") - paths.begin());
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "friend/list"), 2) << "at the start and after the battle";

    ClearRequests();
    ASSERT_NO_FATAL_FAILURE(PlayQuest(SecondQuest, "loop2_"));
    const CoreLoopMirror played = CoreLoopMirror::Take(FirstQuest.quest);

    // A new process on the same saved files and the same server.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    Title* title = ReachTitle();
    ASSERT_NE(title, nullptr);
    ASSERT_NO_FATAL_FAILURE(TouchToStart(*title));
    ASSERT_NO_FATAL_FAILURE(ReachHome());
    const CoreLoopMirror restarted = CoreLoopMirror::Take(FirstQuest.quest);
    EXPECT_TRUE(restarted.cleared);
    EXPECT_TRUE(CoreLoopMirror::Take(SecondQuest.quest).cleared);
    EXPECT_GE(restarted.ap, played.ap) << "the points, plus what recovered";
    EXPECT_EQ(restarted.playerExp, played.playerExp);
    EXPECT_EQ(restarted.characterExp, played.characterExp);
    EXPECT_EQ(restarted.items, played.items);
    ASSERT_NO_FATAL_FAILURE(OpenQuestMap());
    ASSERT_TRUE(MapIdle());
    ASSERT_NE(OpenMainQuestList(FirstQuest.symbol), nullptr);
    EpisodeListButton* next = EpisodeButton(FirstQuest.opens);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(EpisodeChoice::Playable(*next->MasterQuestEpisode()));
}

}  // namespace
