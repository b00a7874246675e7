/*
 * Runs the quest map's screen: Start builds it from the template, places the character and either
 * reopens the last route map or centres the content. A tap on a symbol saves it, closes the open
 * list and starts a coroutine that pans the content, sends the character walking and opens the
 * next list. The walk runs on its own holder object, so cancelling the pan does not stop it.
 * Lists, buttons and the character are held through references that are tested before use, because
 * they can be destroyed independently of the map.
 */
#include "quest/map/Map.h"

#include "battle/flow/PauseManager.h"
#include "battle/flow/ShadowBehaviour.h"
#include "content/AssetBundleCache.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "quest/entry/QuestEntryForm.h"
#include "quest/map/ChangeCurrentSymbol.h"
#include "quest/map/ContentLocal.h"
#include "quest/map/ExpApGaugeSource.h"
#include "quest/map/Map_InputListener.h"
#include "quest/map/QuestEvents.h"
#include "quest/map/QuestMainMenu.h"
#include "quest/map/QuestMapHeader.h"
#include "quest/map/Symbol.h"
#include "quest/menus/EpisodeCatalog.h"
#include "quest/menus/EpisodeList.h"
#include "quest/menus/EpisodeListButton.h"
#include "quest/routes/EpisodeQuest.h"
#include "quest/routes/MiniChara.h"
#include "script/CharaMotionSpriteResouces.h"
#include "shell/ApplicationTime.h"
#include "shell/ScrollRectExtra.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "shell/scenes/SceneManager.h"
#include "state/PlayerCaches.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/extensions/QuestType.h"

#include <fmt/format.h>

#include <chrono>

namespace {

constexpr const char* StartSymbolName = "sym001";
constexpr auto HelperListLifetime = std::chrono::minutes(30);

void Warn(const std::string& message) { engine::Log(engine::LogLevel::Warning, "quest map: " + message); }

bool PreviousSceneWasBattle() {
    const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
    return scenes && scenes->PrevScene() == SceneList::Scene::Battle;
}

// StartSymbol reads this value when the map is next built. It is written at the tap, so the choice
// is kept even if the walk never finishes.
void SaveCurrentSymbol(int32_t symbolId) {
    PlayerCaches::SetInt(Map::CurrentSymbolKey, symbolId);
    PlayerCaches::Save();
}

// A missing node is logged and answered as nullptr; callers carry on without that part of the map.
engine::Object* Node(const engine::Object& root, const char* path) {
    engine::Object* node = root.Find(path);
    if (!node) Warn(fmt::format("the template lacks \"{}\"", path));
    return node;
}

}  // namespace

Map* Map::Instance(const engine::Runtime& runtime) {
    engine::Object* object = runtime.Find(ObjectName);
    return object ? object->GetComponent<Map>() : nullptr;
}

std::optional<InputListenerClass> Map::InputListenerType() const { return InputListenerClass::Of<Map_InputListener>(); }

MiniChara* Map::MiniCharacter() const { return m_MiniCharacter.Get(); }

// A finished tween counts as no move, so the stored id may stay behind after the glide without
// being reset.
std::optional<engine::TweenId> Map::CameraMove() const {
    if (!m_CameraMove || !GetRuntime().Tweens().IsRunning(*m_CameraMove)) return std::nullopt;
    return m_CameraMove;
}

engine::Vector3 Map::SymbolIconPosition(const engine::Object& symbol) {
    engine::Vector3 position = symbol.Position();
    const engine::Object* icon = symbol.Find("Icon");
    const auto* rect = icon ? icon->GetComponent<engine::RectTransform>() : nullptr;
    // With an icon 100 high the point lies SymbolStandHeight - 50 above the symbol's position;
    // without an icon rect it lies the full SymbolStandHeight above it.
    position.y += SymbolStandHeight - (rect ? rect->LocalRect().height / 2 : 0);
    return position;
}

// Glides the content so that the symbol comes to the middle, or to a fixed distance from it when
// offset is set. Answers nullopt, and moves nothing, for a symbol that has no "Content" ancestor.
std::optional<engine::TweenId> Map::SetContentsMove(engine::Object& ToSym, bool offset) {
    engine::Object* content = ToSym.FindAncestor("Content");
    if (!content) {
        Warn(fmt::format("\"{}\" lies outside the content", ToSym.Name()));
        return std::nullopt;
    }
    const engine::Vector3 at = ToSym.LocalPosition();
    // The content moves against the symbol's own position, scaled by the zoom: without the offset,
    // a symbol at (200, -100) sends the content to (-200 * ContentZoom, 100 * ContentZoom).
    const engine::Vector3 to{-((offset ? OffsetSelectSymbolX : 0) + at.x) * ContentZoom,
                             -((offset ? OffsetSelectSymbolY : 0) + at.y) * ContentZoom, content->LocalPosition().z};
    engine::TweenSettings settings;
    settings.duration = ContentMoveTime;
    return content->GetRuntime().Tweens().Value(
        *content, content->LocalPosition(), to, settings,
        [target = engine::Ref<engine::Object>(content)](engine::Vector3 step) {
            if (target) target->SetLocalPosition(step);
        });
}

// Jumps to the x and y that SetContentsMove reaches without its offset, but sets z to 0 instead of
// keeping it. An unknown symbol leaves the content alone.
void Map::SetFocus(int32_t symbolId) {
    engine::Object* symbol = SymbolOf(symbolId);
    if (!symbol || !content_) return;
    const engine::Vector3 at = symbol->LocalPosition();
    content_->SetLocalPosition({-ContentZoom * at.x, -ContentZoom * at.y, 0});
}

engine::Object* Map::SymbolOf(int32_t symbolId) const {
    if (!symbolRoot_) return nullptr;
    for (engine::Object* child : symbolRoot_->Children())
        if (Symbol::IdOf(child->Name()) == symbolId) return child;
    return nullptr;
}

void Map::SetUpCamera() {
    engine::Object* eye = GetRuntime().Find(engine::Camera::MainCameraName);
    if (!eye) {
        Warn("the scene has no \"MainCamera\"; the map is drawn as an overlay");
        return;
    }
    eye_ = eye;
    // Saved before the camera object is moved below, since RestoreCamera puts it back here.
    eyeWas_ = eye->Position();
    auto* camera = eye->GetComponent<engine::Camera>();
    // addedCamera_ is set only when the map adds the component itself, so RestoreCamera does not
    // destroy a camera that belongs to the scene.
    if (!camera) addedCamera_ = camera = &eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(CameraOrthographicSize);
    eye->SetPosition({ScreenCenterX, ScreenCenterY, eyeWas_.z});
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->PlaceOnCamera();
}

void Map::RestoreCamera() {
    if (engine::Camera* camera = addedCamera_.Get()) GetRuntime().Destroy(*camera);
    if (engine::Object* eye = eye_.Get()) eye->SetPosition(eyeWas_);
    // With both references cleared, a second call does nothing.
    addedCamera_ = nullptr;
    eye_ = nullptr;
}

// The order matters. TakeBattleRecord fills the session before RestoreRouteMap reads the episode
// from it, the symbol root is found before handlers are attached and the start symbol is looked
// up, and the character is placed before the content is centred on it.
void Map::Start() {
    ViewBase::Start();
    engine::Runtime& runtime = GetRuntime();
    engine::Object& root = GetObject();
    SetUpCamera();
    if (engine::Object* players = runtime.Find("ActionScriptPlayers"))
        for (engine::Object* child : players->Children())
            if (child->Name() == "ActionScriptPlayer") runtime.Destroy(*child);
    if (CharaMotionSpriteResouces* sprites = CharaMotionSpriteResouces::GetInstance()) sprites->Clean();
    ShadowBehaviour::SetMaterialName("");
    TakeBattleRecord();

    AppearImmediately();
    TemporaryData::QuestData().QuestMapStartAt = Talvane::ApplicationTime::GetApplicationTime();
    if (Talvane::SceneManager* scenes = Talvane::SceneManager::Instance())
        scenes->FadeFinish([self = engine::Ref<Map>(this)] {
            if (self) self->m_FadeInFinished = true;
        });
    if (engine::Object* gauge = GetExpApGaugeSource().Create()) gauge->SetParent(root.FindDescendant("Ref_ExpApGaugeNode"), false);

    symbolRoot_ = Node(root, SymbolRootPath);
    content_ = Node(root, ContentPath);
    if (auto* scroll = root.GetComponentInChildren<ScrollRectExtra>(true)) scroll->SetEnabled(true);
    if (engine::Object* scrollView = Node(root, ScrollViewPath))
        if (auto* scroll = scrollView->GetComponent<ScrollRectExtra>()) {
            // Dragging the map or tapping it beside a symbol closes the open list. The action
            // holds a tested reference, so a late event does not reach a destroyed map.
            const auto close = [self = engine::Ref<Map>(this)] {
                if (self) self->CloseEpisodeList();
            };
            scroll->onBeginDrag().Add(close);
            scroll->onPointerClick().Add(close);
        }
    AddSymbolHandlers();
    UpdateSymbolVisible();
    if (engine::Object* icon = marks_.NextIcon())
        if (auto* animator = icon->GetComponent<engine::Animator>()) animator->Play("Idle");
    if (engine::Object* probe = root.FindDescendant("RefPosDM")) probe->AddComponent<ContentLocal>();
    else Warn("the template lacks \"RefPosDM\"");

    bool fellBack = false;
    // fellBack reports that the saved symbol could not be used; it also decides below whether a
    // route map may be reopened.
    engine::Object* start = StartSymbol(fellBack);
    engine::Object* figure = nullptr;
    engine::Object* chara = Node(root, MiniCharaPath);
    if (chara) {
        m_MiniCharacter = &chara->AddComponent<MiniChara>();
        if (start) chara->SetPosition(SymbolIconPosition(*start));
        // Marks the character as standing here already, so that a tap on this symbol opens its
        // list without a walk.
        m_MiniCharacter->InSymbol = start;
        figure = m_MiniCharacter->SetLeader(true);
    }
    // After a fallback, RestoreRouteMap is not even called, whatever episode the session holds.
    // When it succeeds, both the centring and the ordinary header are skipped.
    if (!fellBack && RestoreRouteMap()) {
        // The route map the player left is open again, already framed.
    } else if (content_) {
        // Without a figure the character's own object is centred.
        engine::Object* centred = figure ? figure : chara;
        if (centred) {
            const engine::Vector3 at = centred->Position();
            const engine::Vector3 content = content_->Position();
            // The content is shifted by the character's distance from the screen centre: a figure
            // 120 to the right of it moves the content 120 to the left. z is kept.
            content_->SetPosition({content.x - (at.x - ScreenCenterX), content.y - (at.y - ScreenCenterY), content.z});
        }
        CreateHeader();
    }
    IsChangeEpisodeBGM = true;

    const bool afterBattle = PreviousSceneWasBattle();
    // The helper list is requested again once it is 30 minutes old, or after a battle at any age.
    // A list 29 minutes old is kept, and the events are then initialised directly.
    if (Talvane::ApplicationTime::GetApplicationTime() >= SaveData::LastHelperListUpdateTime() + HelperListLifetime ||
        afterBattle)
        StartHelperListRequest();
    else
        QuestEventInit();
    if (afterBattle) {
        // A retired battle is booked as failed before the after-battle sequence starts, so the
        // sequence finds the session already updated.
        if (TemporaryData::QuestData().isRetired) TemporaryData::QuestData().BattleFaildUpdate();
        StartAfterBattleSequence(false);
    } else {
        StartNoticeSequence();
    }
}

// Creates the header, hangs it on its node and stores it without showing it. CreateHeader then
// shows it at once, while RestoreHeader adds the banner strip first and lets it appear with its
// transition.
QuestMapHeader* Map::MakeHeader() {
    QuestMapHeader* made = QuestMapHeader::Create();
    if (!made) return nullptr;
    made->GetObject().SetParent(GetObject().FindDescendant("QuestMapHeaderNode"), false);
    header = made;
    return made;
}

void Map::CreateHeader() {
    if (QuestMapHeader* made = MakeHeader()) made->AppearImmediately();
}

// Answers false, with nothing changed on the map, when the session has no episode or no route map
// can be made for it. Otherwise the content's position and the view node's scale are taken from
// the route map, so that the map behind it matches.
bool Map::RestoreRouteMap() {
    const std::shared_ptr<const MasterQuestEpisode> episode = TemporaryData::QuestData().episode();
    EpisodeQuest* routeMap = episode ? EpisodeQuest::Create(*episode) : nullptr;
    if (!routeMap) return false;
    routeMap->FullOpen = true;
    if (content_) content_->SetLocalPosition(routeMap->GetContentPos());
    if (engine::Object* viewNode = GetObject().Find("ViewNode")) viewNode->SetLocalScale(routeMap->GetViewNodeScale());
    if (EpisodeListButton* button = EpisodeListButton::Create(*episode, EpisodeCatalogForm::ChallengeableList, nullptr)) {
        // Placed on the node first, so that the glide has no way to go.
        if (const engine::Object* node = GetObject().FindDescendant("SelectedEpisodeNode"))
            button->GetObject().SetPosition(node->Position());
        SetSelectedEpisodeButton(*button);
    }
    return true;
}

void Map::RestoreHeader() {
    QuestMapHeader* made = MakeHeader();
    if (!made) return;
    AddBannerStrip(*made, 0);
    made->Appear();
}

// Copies the group and episode of the quest just fought into the quest session. Does nothing
// unless the previous scene was the battle and a quest id is set.
void Map::TakeBattleRecord() const {
    TemporaryBattleData& battle = TemporaryData::BattleData();
    if (!PreviousSceneWasBattle() || battle.QuestId() == 0) return;
    const auto& quests = SaveData::QuestList();
    const auto quest = quests.find(battle.QuestId());
    // The parents are weak pointers, so each step up the progress tree may come back null.
    const std::shared_ptr<SaveQuestGroup> group =
        quest != quests.end() && quest->second ? quest->second->parent.lock() : nullptr;
    const std::shared_ptr<SaveQuestEpisode> episode = group ? group->parent.lock() : nullptr;
    // All or nothing: unless the group, the episode and both their masters are there, the session
    // keeps its previous ids.
    if (!group || !group->master || !episode || !episode->master) {
        Warn(fmt::format("the battle's quest {} is not in the progress tree", battle.QuestId()));
        return;
    }
    TemporaryQuestData& session = TemporaryData::QuestData();
    session.quest_group_id = group->master->id();
    session.episode_id = episode->master->id();
    session.ReleaseRouteFirstSaveQuestGroup = battle.AfterProcess().FirstQuestGroupInUnlockedRoute();
}

void Map::AddSymbolHandlers() {
    if (!symbolRoot_) return;
    for (engine::Object* symbol : symbolRoot_->Children()) {
        const std::optional<int32_t> id = Symbol::IdOf(symbol->Name());
        auto* button = symbol->GetComponent<engine::Button>();
        // Children whose name carries no symbol id, or which have no button, get no handler.
        if (!id || !button) continue;
        button->OnClick().Add([self = engine::Ref<Map>(this), target = engine::Ref<engine::Object>(symbol), id = *id] {
            if (self && target) self->OnSymbolClick(id, *target);
        });
    }
}

// Finds the symbol saved last, or "sym001" when that one is missing or switched off. With nothing
// saved the lookup uses id 0. fellBack stays true even when "sym001" is missing too and the result
// is nullptr.
engine::Object* Map::StartSymbol(bool& fellBack) const {
    engine::Object* symbol = symbolRoot_ ? symbolRoot_->Find(Symbol::NameOf(PlayerCaches::GetInt(CurrentSymbolKey, 0))) : nullptr;
    fellBack = !symbol || !symbol->ActiveSelf();
    if (fellBack) symbol = symbolRoot_ ? symbolRoot_->Find(StartSymbolName) : nullptr;
    if (!symbol) Warn("the map has no \"sym001\"");
    return symbol;
}

Map::EventPopStatus Map::SymbolEventStatus(int32_t symbolId) {
    for (const auto& [id, episode] : SaveData::QuestEpisodeList()) {
        if (!episode || !episode->master || episode->master->map_symbol_id() != symbolId) continue;
        switch (episode->GetEventType()) {
        case QuestEventType::EvilGodEvent: return EventPopStatus::evilGod;
        case QuestEventType::KeyEvent: return EventPopStatus::key;
        // This break leaves only the switch, so the search goes on through the symbol's ordinary
        // episodes. The first key or evil-god episode in list order decides.
        default: break;
        }
    }
    return EventPopStatus::nomal;
}

void Map::OnSymbolClick(int32_t symbolId, engine::Object& symbol) {
    // While the route map is up, a tap is dropped before the symbol is saved.
    if (ws == WorldStatus::route) return;
    SaveCurrentSymbol(symbolId);
    // A tap on the symbol of the open list only closes it.
    const EpisodeList* open = OpenedEpisodeList();
    // Has to be settled before CloseEpisodeList, which clears the reference to the open list. With
    // the list of symbol 5 open, a tap on 5 gives false and a tap on 7 gives true.
    const bool move = !open || open->GetSymbolId() != symbolId;
    CloseEpisodeList();
    const EventPopStatus status = SymbolEventStatus(symbolId);
    if (move) MoveAndOpenNextEpisode(symbol, status, EpisodeListTab::NotSelected);
    // Runs for a tap that merely closes a list as well, so the tutorial is not left waiting.
    if (GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeSecondHarf)) GetTutorialWait().Release();
}

void Map::MoveAndOpenEpisode(int32_t symbolId, QuestType questType) {
    // Unlike a tap, which cuts off a running move and starts a new one, this call is refused while
    // a move is under way.
    if (ws == WorldStatus::route || IsMoving()) return;
    SaveCurrentSymbol(symbolId);
    CloseEpisodeList();
    engine::Object* symbol = symbolRoot_ ? symbolRoot_->Find(Symbol::NameOf(symbolId)) : nullptr;
    if (!symbol) {
        Warn(fmt::format("no symbol {} to move to", symbolId));
        return;
    }
    const auto type = static_cast<int32_t>(questType);
    // Quest types 1 to 3 become the tab of the same number, so the two enums must keep these
    // values in step. Other values, such as 0 or 4, select no tab.
    const EpisodeListTab tab = type >= 1 && type <= 3 ? static_cast<EpisodeListTab>(type) : EpisodeListTab::NotSelected;
    MoveAndOpenNextEpisode(*symbol, SymbolEventStatus(symbolId), tab);
}

ViewBase::Enumerator Map::MoveAndOpenNextEpisode(engine::Object& ToSym, EventPopStatus eventStatus,
                                                 EpisodeListTab defaultTab) {
    // The handle is kept so that CloseEpisodeList can cancel the routine.
    m_MoveToSymbolEnumerator = StartEnumerator(ISymbolToSymbol(&ToSym, eventStatus, defaultTab));
    return m_MoveToSymbolEnumerator;
}

// Takes the symbol as a reference object rather than a plain one, since a coroutine can outlive
// the caller's variables.
engine::Routine Map::ISymbolToSymbol(engine::Ref<engine::Object> ToSym, EventPopStatus eventStatus,
                                     EpisodeListTab defaultTab) {
    if (!ToSym) co_return;
    m_symbol_id = Symbol::IdOf(ToSym->Name()).value_or(0);
    m_CameraMove = SetContentsMove(*ToSym, true);
    if (NeedsWalkTo(*ToSym)) {
        engine::Object& holder = GetRuntime().CreateObject(WalkHolderName);
        holder.AddComponent<ChangeCurrentSymbol>();
        // ChangeCurrentSymbol takes its holder's parent as the target when it starts, so the
        // holder must be under the symbol before then.
        holder.SetParent(ToSym.Get(), false);
        charaMove = &holder;
    }
    // The list is created while the content is still gliding; the routine stays alive until the
    // glide ends, so the move counts as running for that long.
    CreateEpisodeList(*ToSym, defaultTab, eventStatus);
    while (CameraMove()) co_await engine::NextFrame{};
}

// Also cleans up: walks to other symbols are ended by destroying their holders, which stops the
// character where it is. The answer is false when a walk to this symbol is already under way or
// when the character, not walking, stands on it.
bool Map::NeedsWalkTo(const engine::Object& ToSym) {
    bool anyWalk = false;
    bool walksThere = false;
    if (symbolRoot_)
        for (engine::Object* symbol : symbolRoot_->Children())
            for (engine::Object* holder : symbol->Children()) {
                if (holder->Name() != WalkHolderName) continue;
                anyWalk = true;
                if (symbol == &ToSym) walksThere = true;
                else GetRuntime().Destroy(*holder);
            }
    // During a walk InSymbol is out of date and must not be asked. If the character left A for B
    // and A is tapped, InSymbol still says A, yet the walk to B has just been stopped and a walk
    // back is needed.
    if (anyWalk) return !walksThere;
    return !(m_MiniCharacter && m_MiniCharacter->InSymbol.Get() == &ToSym);
}

void Map::UpdateSymbolVisible() {
    if (engine::Object* symbols = symbolRoot_.Get()) marks_.UpdateSymbolVisible(*symbols);
}

void Map::RefreshMiniCharacter() {
    if (MiniChara* chara = m_MiniCharacter.Get()) chara->SetLeader(true);
}

bool Map::CatalogOpen() const { return GetRuntime().FindObjectOfType<EpisodeCatalog>() != nullptr; }

// Counts a list that is still disappearing, as long as it hangs on the node. The catalogue is
// looked for in the whole scene instead.
bool Map::AnyListOpen() const {
    const engine::Object* lists = GetObject().FindDescendant("EpisodeListNode");
    return (lists && lists->ChildCount() > 0) || CatalogOpen();
}

// Opens the ordinary episode list right here, but for a key or evil-god symbol asks the
// server-side event top for its page instead.
void Map::CreateEpisodeList(engine::Object& Sym, EpisodeListTab tab, EventPopStatus eventStatus) {
    if (eventStatus == EventPopStatus::nomal) {
        // Only the catalogue stops an ordinary list. The previous list may still be on the node
        // while it disappears, so the node's children are not counted here.
        if (CatalogOpen()) return;
        EpisodeList* list = EpisodeList::Create(Sym, tab);
        if (!list) return;
        m_EpisodeList = list;
        engine::Object& object = list->GetObject();
        object.SetParent(GetObject().FindDescendant("EpisodeListNode"), true);
        // The parent is changed with the world placement kept, so position and scale are then set
        // to put the list exactly on the node.
        object.SetLocalPosition({});
        object.SetLocalScale(engine::Vector3::One());
        list->Appear();
        CloseNextIcon(false);
        return;
    }
    // The event pages are stricter: any child left on the list node, an open catalogue or an open
    // main menu ends the call without a request.
    if (AnyListOpen() || GetQuestMainMenu().IsOpen()) return;
    if (eventStatus == EventPopStatus::key)
        GetQuestEvents().StartEventTopRequest(KeyEventPeriodId, QuestEventType::KeyEvent);
    else
        GetQuestEvents().StartEventTopRequest(EvilGodEventPeriodId, QuestEventType::EvilGodEvent);
}

// Cancels a running move and lets the open list disappear. The content stays where the glide had
// brought it, and a character already walking goes on, because its walk belongs to the holder
// object.
void Map::CloseEpisodeList() {
    if (IsMoving()) {
        ClearEnumerator(m_MoveToSymbolEnumerator);
        if (m_CameraMove) GetRuntime().Tweens().Stop(*m_CameraMove);
        m_CameraMove.reset();
    }
    // A list that is already disappearing is left alone, so it does not get a second
    // after-disappear action.
    if (EpisodeList* list = m_EpisodeList.Get(); list && !list->IsRunningDisappearEnumeartor()) {
        list->AddAfterDisappearAction([self = engine::Ref<Map>(this)](ViewBase&) {
            // Another list may have opened meanwhile; the icon stays away for it.
            const engine::Object* lists = self ? self->GetObject().FindDescendant("EpisodeListNode") : nullptr;
            // The closing list is still a child of the node at this moment, so a count of 1 means
            // it was the last one; with a newer list open the count is 2.
            if (lists && lists->ChildCount() == 1) self->OpenNextIcon();
        });
        list->Disappear();
    }
    // Cleared at once, although the list may still be on screen. OpenedEpisodeList then answers
    // nullptr, and a further tap on the same symbol opens a new list.
    m_EpisodeList = nullptr;
}

EpisodeList* Map::OpenedEpisodeList() const { return m_EpisodeList.Get(); }

// Opens the list for the symbol the character stands on, without panning or walking; the episode
// merely selects the tab and the kind of event. Nothing opens when the character has no symbol.
void Map::OpenEpisodeList(const SaveQuestEpisode* episode) {
    EpisodeListTab tab = EpisodeListTab::NotSelected;
    EventPopStatus status = EventPopStatus::nomal;
    // A null episode, or one without a master, becomes Unknown here, so the Event case can use the
    // pointer without testing it.
    switch (episode && episode->master ? episode->master->QuestType() : QuestType::Unknown) {
    case QuestType::Main: tab = EpisodeListTab::MainQuest; break;
    case QuestType::Chara: tab = EpisodeListTab::CharacterEpisode; break;
    case QuestType::Event:
        tab = EpisodeListTab::Event;
        if (episode->GetEventType() == QuestEventType::KeyEvent) status = EventPopStatus::key;
        else if (episode->GetEventType() == QuestEventType::EvilGodEvent) status = EventPopStatus::evilGod;
        break;
    default: break;
    }
    engine::Object* symbol = m_MiniCharacter ? m_MiniCharacter->InSymbol.Get() : nullptr;
    if (symbol) CreateEpisodeList(*symbol, tab, status);
}

// Makes this the one selected button and destroys the one before it. The same button may be passed
// again, as SelectedButtonGlide does, and is then kept.
void Map::SetSelectedEpisodeButton(EpisodeListButton& episodeButton) {
    EpisodeListButton* previous = m_SelectedEpisodeButton.Get();
    if (previous && previous != &episodeButton) GetRuntime().Destroy(previous->GetObject());
    m_SelectedEpisodeButton = &episodeButton;
    engine::Object& object = episodeButton.GetObject();
    // The world position is kept when the parent changes, so the glide starts from where the
    // button was on screen.
    object.SetParent(GetObject().FindDescendant("SelectedEpisodeNode"), true);
    object.SetLocalScale(engine::Vector3::One());
    if (engine::Object* next = episodeButton.NodeGroup().NextIcon.Get()) next->SetActive(false);
    StartEnumerator(SelectedButtonGlide(&episodeButton));
}

// Slides the button to its node's origin and then shows its condition. The button may be destroyed
// during any of the waits, hence the repeated tests.
engine::Routine Map::SelectedButtonGlide(engine::Ref<EpisodeListButton> button) {
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    const auto moving = [&button, &tweens] { return button && tweens.IsTweening(button->GetObject()); };
    // Another tween is still moving the button, and two of them would both write its position. So
    // this routine waits, starts over through SetSelectedEpisodeButton, which launches a fresh
    // glide, and ends.
    if (moving()) {
        while (moving()) co_await engine::NextFrame{};
        if (button) SetSelectedEpisodeButton(*button);
        co_return;
    }
    if (!button) co_return;
    engine::Object& object = button->GetObject();
    engine::TweenSettings settings;
    settings.duration = SelectedButtonTime;
    settings.ease = engine::Ease::easeOutCirc;
    const engine::Vector3 from = object.LocalPosition();
    // The target is the node's origin with the button's z kept: from (240, -80, 5) it goes to (0,
    // 0, 5). A button already at the origin has no visible way to go.
    tweens.Value(object, from, {0, 0, from.z}, settings, [target = engine::Ref<engine::Object>(&object)](engine::Vector3 at) {
        if (target) target->SetLocalPosition(at);
    });
    while (moving()) co_await engine::NextFrame{};
    if (!button) co_return;
    button->AppearCondition();
    while (button && button->IsRunningAppearConditionEnumerator()) co_await engine::NextFrame{};
}

void Map::CloseSelectedEpisodeButton() {
    EpisodeListButton* button = m_SelectedEpisodeButton.Get();
    if (!button) return;
    engine::Runtime& runtime = GetRuntime();
    engine::TweenSettings settings;
    settings.duration = SelectedButtonTime;
    settings.ease = engine::Ease::linear;
    engine::Object& object = button->GetObject();
    // The button is destroyed when the fade has finished. The reference is tested because
    // SetSelectedEpisodeButton may have destroyed the button in the meantime.
    runtime.Tweens().Fade(object, 1, 0, settings, [target = engine::Ref<engine::Object>(&object), &runtime] {
        if (target) runtime.Destroy(*target);
    });
}

void Map::OpenNextIcon() {
    if (symbolRoot_) marks_.OpenNextIcon(*symbolRoot_);
}

void Map::CloseNextIcon(bool fast) {
    if (symbolRoot_) marks_.CloseNextIcon(*this, *symbolRoot_, fast);
}

// The camera belongs to the scene and not to the map, so the changes of SetUpCamera are undone
// here. The tutorial object is likewise looked up in the scene and destroyed by hand.
void Map::OnDestroy() {
    RestoreCamera();
    charaMove = nullptr;
    m_SelectedEpisodeButton = nullptr;
    marks_.Clear();
    ViewBase::OnDestroy();
    if (engine::Object* tutorial = GetRuntime().Find("Tutorial_Map")) GetRuntime().Destroy(*tutorial);
    PauseManager::ClearAll();
}

// Opens the entry form with an invisible board behind it that keeps taps from the map. When no
// form can be created, nothing else is changed.
void Map::OpenQuestEntryForm(std::shared_ptr<const MasterQuestGroup> questGroup) {
    engine::Object* node = GetObject().FindDescendant("QuestEntryFormNode");
    QuestEntryForm* form = QuestEntryForm::Create(std::move(questGroup), node);
    if (!form) return;
    if (const EpisodeQuest* route = EpisodeQuest::Instance()) route->EnableBackButton(false);

    engine::Object& blocker = GetRuntime().CreateObject("TouchBlockBoard", form->GetObject().Parent());
    blocker.AddComponent<engine::RectTransform>().SetSizeDelta({1136, 640});
    auto& image = blocker.AddComponent<engine::Image>();
    image.SetSprite(AssetBundleCache::PrimitiveSprite());
    // Alpha 0 keeps the board unseen, while its image still gives it an area that receives
    // touches.
    image.SetColor({0, 0, 0, 0});
    // Taking over the form's index puts the board directly below it: with the form at 2, the board
    // becomes 2 and the form moves to 3, so the form itself still gets its taps.
    blocker.SetSiblingIndex(form->GetObject().SiblingIndex());

    engine::Object* nullification = GetObject().FindDescendant("ButtonNullfication");
    if (nullification) nullification->SetActive(true);
    const engine::Ref<engine::Object> heldBlocker = &blocker;
    const engine::Ref<engine::Object> heldNullification = nullification;
    // Undoes the board and the nullification object once the form has disappeared. Both are held
    // by reference, since either may be destroyed with the map before that.
    form->AddAfterDisappearAction([heldBlocker, heldNullification](ViewBase&) {
        if (engine::Object* board = heldBlocker.Get()) board->GetRuntime().Destroy(*board);
        if (engine::Object* off = heldNullification.Get()) off->SetActive(false);
    });
    form->Appear();
}
