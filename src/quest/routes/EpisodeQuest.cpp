/*
 * Shows one episode's route map on the world map and runs it from opening to closing.
 * Create(master) removes the previous view, derives the pack name, has the other Create hang the
 * view under its world symbol and checks the template against the episode. Start prepares the
 * layout, framed or open, and launches e(), the coroutine that fades the world symbols out, waits
 * for End and puts the map back. QuestClearEnd sets End and picks the symbol the figure goes to. A
 * single static Ref names the current view. HasTemplateError and HasRoutes read m_Episode
 * unchecked, so it must be set before them.
 */
#include "quest/routes/EpisodeQuest.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Tintable.h"
#include "quest/map/AreaBGMManager.h"
#include "quest/map/ChangeCurrentSymbol.h"
#include "quest/map/ContentLocal.h"
#include "quest/map/EpisodeSymbol.h"
#include "quest/map/Map.h"
#include "quest/map/QuestMapHeader.h"
#include "quest/map/Symbol.h"
#include "quest/map/TestPosFix.h"
#include "quest/menus/ReleaseEpisode.h"
#include "quest/routes/DrawSymbolToSymbol.h"
#include "quest/routes/EpisodeRoute.h"
#include "quest/routes/MicroMapEffectRoot.h"
#include "quest/routes/MiniChara.h"
#include "quest/routes/NodeNames.h"
#include "shell/PopupBase.h"
#include "shell/ScrollRectExtra.h"
#include "shell/scenes/SceneManager.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/AlphaUtility.h"
#include "ui/ConstantLossScale.h"
#include "ui/StateAnimationBehaviour.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// A function-local static is built at first use, so it does not depend on the initialisation order
// of other globals.
engine::Ref<EpisodeQuest>& Current() {
    static engine::Ref<EpisodeQuest> current;
    return current;
}

// Logs at Error level, despite its name.
void Warn(const std::string& message) { engine::Log(engine::LogLevel::Error, "route map: " + message); }

using node_names::DecimalNumber;
using node_names::Parts;

/// The one master group of the id; nullptr when none or several have it.
std::shared_ptr<const MasterQuestGroup> GroupOf(int32_t id) {
    std::shared_ptr<const MasterQuestGroup> found;
    for (const auto& group : MasterData::questGroup()) {
        if (group->id() != id) continue;
        if (found) return nullptr;
        found = group;
    }
    return found;
}

engine::Object* SymbolRoot(const engine::Runtime& runtime) {
    engine::Object* map = runtime.Find(Map::ObjectName);
    return map ? map->Find(Map::SymbolRootPath) : nullptr;
}

engine::Object* ContentsRoot(const engine::Runtime& runtime) {
    engine::Object* map = runtime.Find(Map::ObjectName);
    return map ? map->FindDescendant("ContentsRoot") : nullptr;
}

engine::Object* FirstRouteNode(const engine::Object& view) {
    for (engine::Object* child : view.Children())
        if (child->Name().starts_with("route")) return child;
    return nullptr;
}

// A null target is ignored, so callers can pass the result of a Find straight in. The fade starts
// from the alpha of the Tintable it finds, which lets a fade that interrupts another go on from
// the present value instead of jumping; without a Tintable it starts from 1.
void FadeTo(engine::Object* target, float alpha, float time) {
    if (!target) return;
    engine::TweenSettings settings;
    settings.duration = time;
    const auto* tint = target->GetComponentInChildren<engine::Tintable>(true);
    target->GetRuntime().Tweens().Fade(*target, tint ? tint->Alpha() : 1, alpha, settings);
}

// Goes depth first in child order and also searches below a match, so nested nodes of the same
// name are all found. The root itself is not tested, and results are added to what the vector
// already holds.
void CollectNamed(engine::Object& root, std::string_view name, std::vector<engine::Object*>& found) {
    for (engine::Object* child : root.Children()) {
        if (child->Name() == name) found.push_back(child);
        CollectNamed(*child, name, found);
    }
}

// Null symbols and nodes without a Button are passed over, which lets e() run this over all the
// world symbols.
void SetButtonEnabled(engine::Object* symbol, bool enabled) {
    if (auto* button = symbol ? symbol->GetComponent<engine::Button>() : nullptr) button->SetEnabled(enabled);
}

}  // namespace

EpisodeQuest* EpisodeQuest::Instance() { return Current().Get(); }

void EpisodeQuest::Reset() { Current() = nullptr; }

// "sc01" gives the prefix followed by "Main/Pack_sc01", "c05" goes to Character and "e02" to
// Event. A name with another beginning gets an empty kind, so its path continues with "/Pack_"
// right after the prefix.
std::string EpisodeQuest::PackBundlePath(std::string_view fileName) {
    const char* kind = fileName.starts_with("sc") ? "Main"
                       : fileName.starts_with("c") ? "Character"
                       : fileName.starts_with("e") ? "Event"
                                                   : "";
    return fmt::format("{}{}/Pack_{}", PackPrefix, kind, fileName);
}

std::optional<int32_t> EpisodeQuest::NumberPart(std::string_view name, std::string_view prefix) {
    // The first part with the prefix decides: "Order_bgm12" asked for "bgm" gives 12, while
    // "Order_bgmx_bgm3" gives nothing, because later parts are not tried.
    for (const std::string_view part : Parts(name))
        if (part.starts_with(prefix)) return DecimalNumber(part.substr(prefix.size()));
    return std::nullopt;
}

EpisodeQuest* EpisodeQuest::Create(const MasterQuestEpisode& master) {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    // The old view has to be gone before the new one is built, hence DestroyImmediate. Its spot
    // hangs under the map's AreaRect and not under the view, so it is destroyed separately, and so
    // is whatever is left in the four content nodes. The next icon is opened here because e()
    // closes it at the start and opens it again only near its end, which a view removed at this
    // point may not have reached.
    if (EpisodeQuest* old = Instance()) {
        if (Map* map = Map::Instance(*runtime)) map->OpenNextIcon();
        if (engine::Object* spot = old->RouteSpot.Get()) runtime->DestroyImmediate(*spot);
        runtime->DestroyImmediate(old->GetObject());
        if (engine::Object* contents = ContentsRoot(*runtime))
            for (const char* name : {"Popup", "Route", "Effect", "Next"})
                if (engine::Object* node = contents->Find(name))
                    for (engine::Object* child : node->Children()) runtime->DestroyImmediate(*child);
        Reset();
    }
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(master.id());
    const std::shared_ptr<::SaveQuestEpisode> episode = found != episodes.end() ? found->second : nullptr;
    std::string name = episode ? episode->ToPackFileName() : std::string();
    // The prefix comes off because PackBundlePath adds it again: "Pack_sc01" is passed on as
    // "sc01".
    if (name.starts_with("Pack_")) name.erase(0, 5);
    if (name.empty()) Warn(fmt::format("ERROR QUEST {}", master.id()));
    EpisodeQuest* view = Create(name);
    if (!view) return nullptr;
    view->m_Episode = episode;
    // The episode is tested first because HasTemplateError reads it unchecked. A rejected view is
    // destroyed at once and forgotten, so Instance() does not hand it out.
    if (!episode || view->HasTemplateError()) {
        runtime->DestroyImmediate(view->GetObject());
        Reset();
        return nullptr;
    }
    // With episode rewards in the battle result the map opens without a back button. Start and
    // SetUpFramed read the flag, so it must be set before they run.
    if (!TemporaryData::BattleData().AfterProcess().EpisodeRewards().empty()) view->IsEnableBackButton = false;
    return view;
}

EpisodeQuest* EpisodeQuest::Create(const std::string& fileName) {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* symbols = runtime ? SymbolRoot(*runtime) : nullptr;
    // The last part of the file name is the name of the world symbol: "sc01_sym5" looks for
    // "sym5". The search comes before the view is created, so an unknown symbol leaves nothing to
    // clean up.
    const std::string_view symbolName = Parts(fileName).back();
    engine::Object* symbol = symbols && symbols->Name() == symbolName ? symbols
                             : symbols                              ? symbols->FindDescendant(symbolName)
                                                                    : nullptr;
    if (!symbol) {
        Warn(fmt::format("no world symbol \"{}\" for \"{}\"", symbolName, fileName));
        return nullptr;
    }
    auto* view = AssetBundleCache::CreateView<EpisodeQuest>(PackBundlePath(fileName), TemplateName);
    if (!view) return nullptr;
    engine::Object& object = view->GetObject();
    std::string name = object.Name();
    // Cuts the seven characters of the suffix that instantiating adds: "Pack(Clone)" becomes
    // "Pack".
    if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
    object.SetName(name);
    // The node's name picks the picture: "Bg_Pic07" loads the bundle at BgPicturePrefix followed
    // by "07". The first such child is the one that counts; the loop ends after it even when its
    // bundle could not be borrowed.
    if (engine::Object* mask = object.Find("Bg/PopupFrame_Mask"))
        for (engine::Object* child : mask->Children()) {
            if (!child->Name().starts_with("Bg_Pic")) continue;
            const std::string picture = BgPicturePrefix + child->Name().substr(6);
            if (AssetBundleCache::LendAssetBundle(picture, *view)) {
                if (auto* image = child->GetComponent<engine::Image>())
                    image->SetSprite(AssetBundleCache::GetSprite(picture + "/image.png"));
            } else {
                Warn(fmt::format("no background picture \"{}\"", picture));
            }
            break;
        }
    // Zero offset and unit scale put the view exactly on its symbol, whatever the template stored.
    // GetContentPos relies on this when it takes the parent's position for the view's.
    object.SetParent(symbol, false);
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalScale(engine::Vector3::One());
    // Registered last, so that each of the earlier returns leaves the current view as it was.
    Current() = view;
    view->FileName = fileName;
    return view;
}

// Checks what later code takes for granted: a number behind "route" in each route node's name,
// exactly one group on route 0, which SetUpRoutes appends to each route as its end, and in the
// framed layout the start icon over which SetUpFramed places the start image. The first problem
// found is logged and ends the check.
bool EpisodeQuest::HasTemplateError() const {
    const engine::Object& object = GetObject();
    for (engine::Object* child : object.Children()) {
        if (!child->Name().starts_with("route")) continue;
        const auto n = DecimalNumber(std::string_view(child->Name()).substr(5));
        if (!n || *n < 0) {
            Warn(fmt::format("\"{}\": the route node \"{}\" is not \"route\" and a number", FileName, child->Name()));
            return true;
        }
    }
    const auto ends = std::count_if(m_Episode->children.begin(), m_Episode->children.end(),
                                    [](const auto& group) { return group->master->route_no() == 0; });
    if (ends != 1) {
        Warn(fmt::format("\"{}\": the episode has {} groups without a route, not one", FileName, ends));
        return true;
    }
    if (IsInMap() && !object.Find("route1/start/Icon")) {
        Warn(fmt::format("\"{}\": the framed template has no start icon", FileName));
        return true;
    }
    return false;
}

// A child named "Bg" marks the framed layout. Position, scale, icons, back button and parts of e()
// all branch on this answer.
bool EpisodeQuest::IsInMap() const { return GetObject().Find("Bg") != nullptr; }

// False when the episode consists of its end group alone; SetUpRoutes then gives that group to
// each route node.
bool EpisodeQuest::HasRoutes() const {
    return std::any_of(m_Episode->children.begin(), m_Episode->children.end(),
                       [](const auto& group) { return group->master->route_no() != 0; });
}

void EpisodeQuest::Start() {
    ViewBase::Start();
    engine::Runtime& runtime = GetRuntime();
    // World symbols stop taking input here; OnDestroy turns it on again, whichever way the view
    // goes.
    if (Symbol* symbols = Symbol::Instance()) symbols->SetAllRaycast(false);
    MiniChara* chara = MiniChara::Instance();
    if (chara) {
        // A display id of 0 means the episode brings no figure of its own. The framed layout then
        // falls back to the leader, and the open one leaves the figure as it is.
        if (const int32_t display = m_Episode ? m_Episode->GetCharaDisplayId() : 0) chara->SetCharacter(display);
        else if (IsInMap()) chara->SetLeader(false);
    }
    if (!IsInMap()) {
        engine::Object* map = runtime.Find(Map::ObjectName);
        // This button belongs to the scene and is only borrowed, which is why e() destroys
        // BackButton in the framed layout alone, where SetUpFramed has made one for the view.
        BackButton = map ? (map->Name() == SceneBackButtonName ? map : map->FindDescendant(SceneBackButtonName)) : nullptr;
        if (BackButton) BackButton->SetActive(IsEnableBackButton);
    } else {
        SetUpFramed();
    }
    // e() and its helpers reach the start and end points through the EpisodeRoute components added
    // here, so this must come before the coroutine starts.
    if (m_Episode) SetUpRoutes();
    SetUpIcons();
    SetUpOrder();
    StartEnumerator(e());
}

void EpisodeQuest::SetUpFramed() {
    engine::Object& object = GetObject();
    engine::Runtime& runtime = GetRuntime();
    // Removes the whole object that carries a ChangeCurrentSymbol, not just the component, and
    // looks under all roots of the runtime, since such objects need not belong to this view.
    for (engine::Object* root : runtime.Roots())
        for (ChangeCurrentSymbol* walk : root->GetComponentsInChildren<ChangeCurrentSymbol>(true))
            runtime.Destroy(walk->GetObject());
    if (MiniChara* chara = MiniChara::Instance()) {
        // Hidden for now; e() places the figure on its point and then fades it in.
        AlphaUtility::AlphaObj(&chara->GetObject(), 0);
        chara->InSymbol = object.Parent();
    }
    object.SetLocalPosition({0, -44, 0});
    // When the button is not wanted none is made and BackButton stays empty, a case that
    // EnableBackButton and e() both check.
    if (IsEnableBackButton) {
        BackButton = AssetBundleCache::GetInstantiatedTemplate(BackButtonTemplate, &object);
        if (BackButton) {
            BackButton->SetLocalScale(engine::Vector3::One());
            BackButton->SetLocalPosition({446, 238, 0});
        }
    }
    if (engine::Object* image = AssetBundleCache::GetInstantiatedTemplate(StartImageTemplate, &object)) {
        // The image is first laid over the icon in world coordinates and then lowered by 27 local
        // units. In the other order the world position would overwrite the offset.
        if (engine::Object* icon = object.Find("route1/start/Icon")) image->SetPosition(icon->Position());
        image->SetLocalPosition(image->LocalPosition() - engine::Vector3{0, 27, 0});
        image->SetLocalScale(engine::Vector3::One());
    }
}

void EpisodeQuest::SetUpRoutes() {
    const bool hasRoutes = HasRoutes();
    std::shared_ptr<SaveQuestGroup> endGroup;
    for (const auto& group : m_Episode->children)
        if (group->master->route_no() == 0) endGroup = group;
    bool first = true;
    for (engine::Object* node : GetObject().Children()) {
        if (!node->Name().starts_with("route")) continue;
        const int32_t n = DecimalNumber(std::string_view(node->Name()).substr(5)).value_or(0);
        std::vector<std::shared_ptr<SaveQuestGroup>> groups;
        // Takes the visible groups of the node's route number in episode order; the end group is
        // appended below as the last entry. In an episode with routes, a node left without visible
        // groups is hidden and gets no EpisodeRoute, so Routes() does not list it. In one without
        // routes each node keeps the end group alone.
        if (hasRoutes)
            for (const auto& group : m_Episode->children)
                if (group->master->route_no() == n && group->IsVisible()) groups.push_back(group);
        if (hasRoutes && groups.empty()) {
            AlphaUtility::AlphaObj(node, 0);
            continue;
        }
        auto& route = node->AddComponent<EpisodeRoute>();
        route.FullOpen = FullOpen;
        groups.push_back(endGroup);
        route.QuestGroupList = std::move(groups);
        // With routes, just the first node that has visible groups gets EndDraw, because the
        // routes share one end. Without routes the flag stays true for each node.
        route.EndDraw = first;
        if (hasRoutes) first = false;
    }
}

void EpisodeQuest::SetUpIcons() {
    const bool framed = IsInMap();
    std::vector<engine::Object*> icons;
    CollectNamed(GetObject(), "Icon", icons);
    for (engine::Object* icon : icons) {
        auto* fix = icon->GetComponent<TestPosFix>();
        // The two layouts want opposite things: framed icons lose their TestPosFix, while in the
        // open layout each icon has one, added if need be, with its scaling switched off. Open
        // icons whose sprite name begins with "icon_point" also get a ConstantLossScale of 1.
        if (framed) {
            if (fix) GetRuntime().DestroyImmediate(*fix);
            continue;
        }
        if (!fix) fix = &icon->AddComponent<TestPosFix>();
        fix->DisableScale = true;
        const auto* image = icon->GetComponent<engine::Image>();
        if (image && image->GetSprite() && image->GetSprite()->Name().starts_with("icon_point"))
            icon->AddComponent<ConstantLossScale>().SetScale(1);
    }
    // The figure outlives this view, so its fixes are switched off rather than removed; OnDestroy
    // switches them on again.
    if (framed)
        if (MiniChara* chara = MiniChara::Instance())
            for (TestPosFix* fix : chara->GetObject().GetComponentsInChildren<TestPosFix>(true)) fix->DisablePos = true;
}

void EpisodeQuest::SetUpOrder() {
    for (engine::Object* child : GetObject().Children()) {
        // The first child whose name begins with "Order" ends the search. Its scale is handed to
        // the figure, and its name may carry the music: "Order_bgm12" chooses number 12.
        if (!child->Name().starts_with("Order")) continue;
        if (MiniChara* chara = MiniChara::Instance()) chara->GetObject().SetLocalScale(child->LocalScale());
        if (const auto number = NumberPart(child->Name(), "bgm")) {
            bgmNo = *number;
            ChooseMusic();
        } else if (child->Name().find("_bgm") != std::string::npos) {
            Warn(fmt::format("\"{}\": \"{}\" names no music number", FileName, child->Name()));
        }
        return;
    }
}

void EpisodeQuest::ChooseMusic() {
    const Map* map = Map::Instance(GetRuntime());
    // The track starts now only if the map has IsChangeEpisodeBGM set. In either case the number
    // stays in bgmNo and the lock is set.
    if (map && map->IsChangeEpisodeBGM) PlayEpisodeSymbolBGM();
    IsLockBGM = true;
}

void EpisodeQuest::PlayEpisodeSymbolBGM() const {
    // Zero stands for no music chosen, and then the area's music is left running. Otherwise the
    // area manager is disabled before the track starts, and e() enables and refreshes it when the
    // view closes.
    if (bgmNo == 0) return;
    if (AreaBGMManager* music = AreaBGMManager::Instance()) music->SetEnabled(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(bgmNo, BgmFadeTime);
}

std::vector<EpisodeRoute*> EpisodeQuest::Routes() const { return GetObject().GetComponentsInChildren<EpisodeRoute>(true); }

// Looks at the first route node in child order, not at the first entry of Routes(). If SetUpRoutes
// hid that node the result is null although other routes exist, so callers have to check it.
EpisodeRoute* EpisodeQuest::FirstRoute() const {
    engine::Object* node = FirstRouteNode(GetObject());
    return node ? node->GetComponent<EpisodeRoute>() : nullptr;
}

// The end point counts only if its name begins with "sym", as world symbols are named. An end
// inside the layout, or a map without routes, gives the symbol the view hangs under.
engine::Object* EpisodeQuest::EndSymbol() const {
    const std::vector<EpisodeRoute*> routes = Routes();
    engine::Object* end = routes.empty() ? nullptr : routes.front()->EndSymbol.Get();
    return end && end->Name().starts_with("sym") ? end : GetObject().Parent();
}

void EpisodeQuest::EnableButtonStartEnd(bool enable) const {
    if (EpisodeRoute* route = FirstRoute()) {
        SetButtonEnabled(route->StartSymbol.Get(), enable);
        SetButtonEnabled(route->EndSymbol.Get(), enable);
    }
}

void EpisodeQuest::EnableBackButton(bool flag) const {
    if (engine::Object* button = BackButton.Get()) button->SetActive(flag);
}

// Also true without any route, since all_of holds for an empty list.
bool EpisodeQuest::IsOpenEnd() const {
    const std::vector<EpisodeRoute*> routes = Routes();
    return std::all_of(routes.begin(), routes.end(), [](const EpisodeRoute* route) { return route->OpenEnd(); });
}

// Group 0 and a group that no marker carries both give the start of the first listed route, so an
// unknown id still leads to a place on the map. The result is null when there are no routes.
engine::Object* EpisodeQuest::QuestGroupSymbol(int32_t groupId) const {
    const std::vector<EpisodeRoute*> routes = Routes();
    engine::Object* start = routes.empty() ? nullptr : routes.front()->StartSymbol.Get();
    if (groupId == 0) return start;
    engine::Log(engine::LogLevel::Debug, fmt::format("route map: the point of group {}", groupId));
    for (const EpisodeSymbol* marker : GetObject().GetComponentsInChildren<EpisodeSymbol>(true))
        if (marker->MasterQuestGroup && marker->MasterQuestGroup->id() == groupId) return &marker->GetObject();
    return start;
}

std::optional<std::vector<engine::Vector3>> EpisodeQuest::Vector3InSymbolToSymbol(int32_t group_id, int32_t prev) const {
    const engine::Object* from = QuestGroupSymbol(prev);
    const engine::Object* to = QuestGroupSymbol(group_id);
    const std::vector<EpisodeRoute*> routes = Routes();
    std::optional<std::vector<engine::Object*>> nodes;
    // Keeps the first list found, asking with true before false. The target group's own route is
    // tried ahead of the others: route number 2 asks routes[1], and the bounds test above the call
    // skips route 0 and numbers beyond the list.
    const auto ask = [&](const EpisodeRoute& route) {
        for (const bool all : {true, false})
            if (!nodes) nodes = route.NodeListInSymbolToSymbol(from, to, all);
    };
    const auto group = GroupOf(group_id);
    const int32_t r = group ? group->route_no() : 0;
    if (r > 0 && static_cast<std::size_t>(r) <= routes.size()) ask(*routes[r - 1]);
    // The flag is the outer loop, so all routes are asked with true before one is asked with
    // false. An empty optional means that no route joins the two points, which is not the same as
    // an empty list.
    for (const bool all : {true, false})
        for (const EpisodeRoute* route : routes)
            if (!nodes) nodes = route->NodeListInSymbolToSymbol(from, to, all);
    if (!nodes) return std::nullopt;
    std::vector<engine::Vector3> positions;
    positions.reserve(nodes->size());
    // These positions are in the local space of the Symbol object; SetMiniCharaPos shows how to
    // turn one into a world position with TransformPoint.
    for (const engine::Object* node : *nodes) positions.push_back(Symbol::SymbolLocalPos(*node));
    return positions;
}

bool EpisodeQuest::IsPrevQuestGroup(int32_t prevGroupId, int32_t groupId) {
    if (groupId <= 0) return false;
    const auto group = GroupOf(groupId);
    if (!group) return false;
    // Without a previous group the question is whether this group opens its route: the first
    // master row with the same episode and route must be the group itself. The end group on route
    // 0 never opens one.
    if (prevGroupId < 1) {
        if (group->route_no() == 0) return false;
        for (const auto& other : MasterData::questGroup())
            if (other->quest_episode_id() == group->quest_episode_id() && other->route_no() == group->route_no())
                return other->id() == groupId;
        return false;
    }
    const auto previous = GroupOf(prevGroupId);
    if (!previous) return false;
    // Groups that follow each other on a route have consecutive ids, so 101 comes before 102 but
    // not before 103.
    if (group->route_no() == previous->route_no() && groupId == prevGroupId + 1) return true;
    // The end group can follow the last group of any route. A group is the last of its route when
    // the next id lies on another: with 103 on route 1 and 104 on route 2, 103 leads to the end.
    // If there is no single group 104 the answer is false.
    if (group->route_no() == 0 && previous->route_no() != 0) {
        const auto after = GroupOf(prevGroupId + 1);
        return after && after->route_no() != previous->route_no();
    }
    return false;
}

namespace {

/// The nodes that frame an open layout: the points, starts and ends, and the view itself.
struct Extent {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

Extent FrameExtent(const engine::Object& view) {
    Extent extent;
    // Lets the first framing node set all four bounds, so the box does not start out stretched to
    // 0. The view itself is a framing node, so its own position is part of the extent as well.
    bool any = false;
    for (const engine::RectTransform* rect : view.GetComponentsInChildren<engine::RectTransform>(true)) {
        const engine::Object& node = rect->GetObject();
        const bool framing = &node == &view || node.Name().starts_with("p") || node.Name().starts_with("start") ||
                             node.Name().starts_with("end");
        if (framing) {
            const engine::Vector3 at = node.LocalPosition();
            extent.minX = any ? std::min(extent.minX, at.x) : at.x;
            extent.maxX = any ? std::max(extent.maxX, at.x) : at.x;
            extent.minY = any ? std::min(extent.minY, at.y) : at.y;
            extent.maxY = any ? std::max(extent.maxY, at.y) : at.y;
            any = true;
        }
    }
    return extent;
}

/// The character of the episode in the progress tree; none when the tree lacks it.
std::optional<int32_t> CharaIdOf(int32_t episodeId) {
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto found = episodes.find(episodeId);
    if (found == episodes.end() || !found->second) return std::nullopt;
    return found->second->GetCharaId();
}

}  // namespace

engine::Vector3 EpisodeQuest::GetContentPos() const {
    const engine::Object* parent = GetObject().Parent();
    const engine::Vector3 P = parent ? parent->LocalPosition() : engine::Vector3{};
    // Moving the content by the negated, zoomed position of the symbol brings the symbol to the
    // origin, where the framed layout is meant to appear.
    if (IsInMap()) return {-Map::ContentZoom * P.x, -Map::ContentZoom * P.y, 0};
    const Extent extent = FrameExtent(GetObject());
    const float left = Map::ContentZoom * (P.x + extent.minX);
    const float right = Map::ContentZoom * (P.x + extent.maxX);
    const float bottom = Map::ContentZoom * (P.y + extent.minY);
    const float top = Map::ContentZoom * (P.y + extent.maxY);
    // Half the negated sum of two opposite edges is the negated middle: edges at -100 and 300 have
    // their middle at 100 and give -100, which shifts that middle to 0. Layouts at least 500 high
    // and 700 wide then go another 50 down.
    engine::Vector3 position{-0.5f * (left + right), -0.5f * (bottom + top), 0};
    if (top - bottom >= 500 && right - left >= 700) position.y -= 50;
    return position;
}

engine::Vector3 EpisodeQuest::GetViewNodeScale() const {
    if (IsInMap()) return {FramedScale, FramedScale, 1};
    const Extent extent = FrameExtent(GetObject());
    // The scale is the one at which the layout, with 300 added to each dimension, fits into 1136
    // by 640, the tighter dimension deciding. A layout 836 wide and 340 high gives 1. Large ones
    // are capped at 0.6: 1000 by 700 gives 0.64 and so 0.6, while 1000 by 980 gives 0.5 and keeps
    // it. The result is then held between MinScale and FramedScale.
    const float height = Map::ContentZoom * extent.maxY - Map::ContentZoom * extent.minY;
    const float width = Map::ContentZoom * extent.maxX - Map::ContentZoom * extent.minX;
    const float m = std::min(640 / (height + 300), 1136 / (width + 300));
    const float scale = std::clamp(height >= 500 && width >= 700 && m >= 0.6f ? 0.6f : m, MinScale, FramedScale);
    return {scale, scale, 1};
}

// Sets ScaleRev when the next point lies to the left of the figure in world space, so the figure
// must already stand at its place. Nothing changes for the last point of the first route or for a
// point that is not on it.
void EpisodeQuest::FaceNext(const engine::Object& point) const {
    MiniChara* chara = MiniChara::Instance();
    EpisodeRoute* route = FirstRoute();
    if (!chara || !route) return;
    const auto& list = route->SymbolList;
    const auto at = std::find_if(list.begin(), list.end(), [&](const auto& symbol) { return symbol.Get() == &point; });
    if (at == list.end() || at + 1 == list.end() || !*(at + 1)) return;
    if ((at + 1)->Get()->Position().x < chara->GetObject().Position().x) chara->ScaleRev = true;
}

void EpisodeQuest::SetMiniCharaPos() {
    MiniChara* chara = MiniChara::Instance();
    Symbol* symbols = Symbol::Instance();
    const TemporaryQuestData& session = TemporaryData::QuestData();
    engine::Object* point = nullptr;
    // A fully opened map with a stored episode puts the figure back where the session left it.
    // After a battle the group comes from the battle result instead: the one set out from if the
    // player retired, otherwise the destination. In other cases the figure stands at the start of
    // the first route.
    const bool restored = FullOpen && session.episode();
    if (restored) {
        int32_t group = session.quest_group_id;
        const Talvane::SceneManager* scenes = Talvane::SceneManager::Instance();
        if (scenes && scenes->PrevScene() == SceneList::Scene::Battle) {
            const TemporaryBattleAfterProcess& after = TemporaryData::BattleData().AfterProcess();
            group = session.isRetired ? after.EpisodeMapOriginationQuestGroupId() : after.EpisodeMapDestinationQuestGroupId();
        }
        point = QuestGroupSymbol(group);
    } else if (EpisodeRoute* route = FirstRoute()) {
        point = route->StartSymbol.Get();
    }
    if (!point) return;
    if (chara) {
        engine::Object& object = chara->GetObject();
        // SymbolLocalPos is relative to the Symbol object and has to be transformed to world
        // space; without that object the point's own world position serves. FaceNext reads the
        // figure's position, so it follows the move.
        engine::Vector3 at = symbols ? symbols->GetObject().TransformPoint(Symbol::SymbolLocalPos(*point)) : point->Position();
        at.z = 0;
        object.SetPosition(at);
        chara->UpdatePrevPos();
        FaceNext(*point);
    }
    if (!restored) return;
    // On a restored map, music named by the point replaces what SetUpOrder chose: that ran in
    // Start, while e() gets here at least one frame later.
    if (const auto number = NumberPart(point->Name(), "bgm")) {
        bgmNo = *number;
        ChooseMusic();
    }
}

void EpisodeQuest::QuestClearEnd() {
    // e() looks at this flag between frames, so the target chosen below is in place before the
    // coroutine sees it.
    End = true;
    EndTarget = nullptr;
    EpisodeListOpen = false;
    const auto master = m_Episode ? m_Episode->master : nullptr;
    engine::Object* symbols = SymbolRoot(GetRuntime());
    const auto symbolOf = [&](int32_t id) { return symbols ? symbols->Find(Symbol::NameOf(id)) : nullptr; };
    const QuestType type = master ? master->QuestType() : QuestType::Unknown;
    if (type == QuestType::Event) {
        EndTarget = EndSymbol();
    } else if (type == QuestType::Chara || type == QuestType::Main) {
        // The next episode has the same type and the following id, so 12 leads to 13. A character
        // episode must also share its character, and its symbol must be active in the hierarchy.
        // For a main episode the symbol is taken without that test and may be null, in which case
        // the fallback below finds the target.
        for (const auto& other : MasterData::questEpisode()) {
            if (other->QuestType() != type || other->id() != master->id() + 1) continue;
            if (type == QuestType::Chara && CharaIdOf(other->id()) != m_Episode->GetCharaId()) continue;
            engine::Object* symbol = symbolOf(other->map_symbol_id());
            if (type == QuestType::Main || (symbol && symbol->ActiveInHierarchy())) {
                EndTarget = symbol;
                EpisodeListOpen = true;
            }
            break;
        }
    }
    if (EndTarget) return;
    const Map* map = Map::Instance(GetRuntime());
    // The fallback is the map's next symbol, where the episode list opens too if the latest main
    // episode is of this type. Without a next symbol the figure ends at this view's own end
    // symbol.
    if (engine::Object* next = map ? map->NextSymbol() : nullptr) {
        EndTarget = next;
        const auto latest = std::find_if(MasterData::questEpisode().begin(), MasterData::questEpisode().end(), [&](const auto& row) {
            return row->id() == TemporaryData::QuestData().GetLatestMainEisodeId();
        });
        if (latest != MasterData::questEpisode().end() && (*latest)->QuestType() == type) EpisodeListOpen = true;
    } else {
        EndTarget = EndSymbol();
    }
}

namespace {

// A null target counts as finished, so the waits in e() also end when the content has gone.
bool IsTweening(const engine::Object* target) { return target && target->GetRuntime().Tweens().IsTweening(*target); }

void TweenScale(engine::Object* target, engine::Vector3 to, float time, engine::Ease ease) {
    if (!target) return;
    engine::TweenSettings settings;
    settings.duration = time;
    settings.ease = ease;
    // The tween may outlive its target, so each step goes through a Ref and is skipped once the
    // object is gone.
    target->GetRuntime().Tweens().Value(*target, target->LocalScale(), to, settings,
                                        [ref = engine::Ref<engine::Object>(target)](engine::Vector3 step) {
                                            if (ref) ref->SetLocalScale(step);
                                        });
}

engine::Object* FirstNamed(engine::Object* root, std::string_view name) {
    if (!root) return nullptr;
    return root->Name() == name ? root : root->FindDescendant(name);
}

}  // namespace

// Covers the view's whole life: the opening up to the wait for End, then the closing, which undoes
// the opening step by step and destroys the view. The figure, the content, the view node and the
// scroll area do not belong to the view, so they are held in Refs that can be tested after a wait.
engine::Routine EpisodeQuest::e() {
    engine::Object& object = GetObject();
    engine::Runtime& runtime = GetRuntime();
    const bool framed = IsInMap();
    Map* map = Map::Instance(runtime);
    MiniChara* chara = MiniChara::Instance();
    const engine::Ref<MiniChara> charaRef = chara;
    if (framed && chara) chara->CheckBGMInSymbol = true;
    // Holds for a closing without QuestClearEnd, which sets its own value.
    EpisodeListOpen = true;
    if (map) map->CloseNextIcon(true);

    const engine::Ref<engine::Object> content = FirstNamed(object.FindAncestor("Content") ? object.FindAncestor("Content") : &object, "Content");
    engine::Object* contentsRoot = object.FindAncestor("ContentsRoot");
    engine::Object* symbolRoot = FirstNamed(content.Get(), "Symbol");
    engine::Object* routeNode = FirstNamed(content.Get(), "Route");
    const engine::Ref<engine::Object> viewNode = object.FindAncestor("ViewNode");
    engine::Object* popupNode = FirstNamed(content.Get(), "Popup");
    const engine::Ref<engine::Object> shadow = chara ? chara->Shadow.Get() : nullptr;
    std::vector<engine::Ref<engine::Object>> kept;
    if (EpisodeRoute* route = FirstRoute()) kept = {route->StartSymbol, route->EndSymbol};
    const auto isKept = [&](const engine::Object* symbol) {
        // The symbol the view hangs under and the two ends of the first route stay visible while
        // the other world symbols fade. The closing part uses the same test, so the symbols faded
        // out are the ones faded in again.
        return symbol == object.Parent() ||
               std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k.Get() == symbol; });
    };
    ScrollRectExtra* scroll = viewNode ? viewNode->GetComponentInChildren<ScrollRectExtra>(true) : nullptr;
    const engine::Ref<ScrollRectExtra> scrollRef = scroll;
    if (scroll) scroll->SetEnabled(false);
    if (QuestMapHeader* header = map ? map->Header() : nullptr) header->Disappear();
    // A framed view grows out of its symbol from scale zero; with FullOpen it is there at full
    // size from the start.
    if (framed && !FullOpen) {
        object.SetLocalScale({0, 0, 0});
        TweenScale(&object, engine::Vector3::One(), 0.3f, engine::Ease::easeOutExpo);
    }
    engine::Object* area = contentsRoot ? contentsRoot->Find("AreaRect") : nullptr;
    RouteSpot = AssetBundleCache::GetInstantiatedTemplate(RouteSpotTemplate, area);
    if (engine::Object* spot = RouteSpot.Get()) {
        spot->SetLocalPosition({0, 0, 0});
        spot->SetLocalScale(engine::Vector3::One());
        spot->SetSiblingIndex(3);
        // FadeTo starts from the present alpha, so the spot has to be set to 0 first to rise to
        // SpotAlpha.
        engine::TweenRunner::SetSubtreeAlpha(*spot, 0);
        FadeTo(spot, SpotAlpha, 0.3f);
    }
    co_await engine::NextFrame{};

    SetMiniCharaPos();
    EnableButtonStartEnd(false);
    // The list is taken once and used again at closing, so the symbols restored are the ones
    // changed here. The loop switches off the buttons of the kept symbols as well.
    const std::vector<engine::Object*> worldSymbols = symbolRoot ? symbolRoot->Children() : std::vector<engine::Object*>{};
    for (engine::Object* symbol : worldSymbols) {
        if (!isKept(symbol)) {
            FadeTo(symbol->Find("Icon"), 0, 0.1f);
            FadeTo(symbol->Find("Label"), 0, 0.1f);
        }
        SetButtonEnabled(symbol, false);
    }
    // Brings the layout into view within a second by moving the content and scaling the view node;
    // a fully opened map skips this. Both keep their own z, as the helpers return fixed values of
    // 0 and 1 there.
    if (!FullOpen && content && viewNode) {
        const engine::Vector3 to = GetContentPos();
        engine::TweenSettings settings;
        settings.duration = 1;
        const engine::Vector3 from = content->LocalPosition();
        runtime.Tweens().Value(*content, from, {to.x, to.y, from.z}, settings, [content](engine::Vector3 step) {
            if (content) content->SetLocalPosition(step);
        });
        const engine::Vector3 scale = GetViewNodeScale();
        TweenScale(viewNode.Get(), {scale.x, scale.y, viewNode->LocalScale().z}, 1, engine::Ease::easeOutCirc);
    }
    co_await engine::WaitSeconds(0.3f);

    if (framed && charaRef) {
        MiniChara::Fade(charaRef->GetObject(), 1, 0.3f);
        FadeTo(shadow.Get(), 0, 0.3f);
    }
    // The default destination is the symbol the view hangs under.
    EndTarget = object.Parent();
    while (IsTweening(content.Get())) co_await engine::NextFrame{};
    co_await engine::WaitSeconds(1);
    while (!End) co_await engine::NextFrame{};

    if (map)
        if (ContentLocal* local = ContentLocal::Instance(runtime)) local->LocalPosReset();
    if (framed)
        if (engine::Object* button = BackButton.Get()) runtime.Destroy(*button);
    TemporaryData::QuestData().episode_id = 0;
    if (map) map->RestoreHeader();
    if (framed && charaRef) MiniChara::Fade(charaRef->GetObject(), 0, 0.1f);
    if (charaRef) charaRef->SetLeader(true);
    const std::vector<EpisodeRoute*> routes = Routes();
    for (EpisodeRoute* route : routes) route->CloseNextIcon(true);
    if (MicroMapEffectRoot* effects = MicroMapEffectRoot::Instance()) effects->ResetAllEffect();
    if (map) map->CloseSelectedEpisodeButton();
    for (engine::Object* symbol : worldSymbols) {
        if (!isKept(symbol)) {
            // Setting the whole symbol to 0 gives the two fades below their starting point, since
            // FadeTo begins at the alpha it finds.
            AlphaUtility::AlphaObj(symbol, 0);
            FadeTo(symbol->Find("Icon"), 1, 0.3f);
            FadeTo(symbol->Find("Label"), 1, 0.3f);
        }
        SetButtonEnabled(symbol, true);
    }
    if (contentsRoot)
        for (DrawSymbolToSymbol* arc : contentsRoot->GetComponentsInChildren<DrawSymbolToSymbol>(true)) arc->FadeOut = true;
    FadeTo(RouteSpot.Get(), 0, 0.3f);
    FadeTo(&object, 0, 0.3f);
    if (EpisodeRoute* route = FirstRoute()) route->FadeEndSymbol();
    if (EndTarget) Map::SetContentsMove(*EndTarget, true);
    TweenScale(viewNode.Get(), engine::Vector3::One(), 0.3f, engine::Ease::easeOutExpo);
    // Popups still open are told to destroy themselves when their motion ends, before "Out" is
    // started, so they can finish leaving on their own.
    if (popupNode)
        for (engine::Object* popup : popupNode->Children())
            if (auto* animation = popup->GetComponent<StateAnimationBehaviour>()) {
                animation->SetIsMotionEndDestroy(true);
                animation->SetMotion("Out");
            }
    if (charaRef && EndTarget) {
        engine::Object& figure = charaRef->GetObject();
        if (Symbol* symbols = Symbol::Instance())
            figure.SetPosition(symbols->GetObject().TransformPoint(Symbol::SymbolLocalPos(*EndTarget)));
        MiniChara::Fade(figure, 1, 0.2f);
    }
    for (EpisodeRoute* route : routes) route->Close();
    co_await engine::WaitSeconds(0.1f);

    if (framed) {
        FadeTo(shadow.Get(), 0, 0.2f);
        co_await engine::WaitSeconds(0.1f);
    }
    // The counterpart of CloseNextIcon at the start of the opening.
    if (map) map->OpenNextIcon();
    co_await engine::WaitSeconds(0.1f);

    if (charaRef) charaRef->GetObject().SetLocalScale({0.8f, 0.8f, 1});
    EnableButtonStartEnd(true);
    if (EpisodeRoute* route = FirstRoute()) route->SetEndSymbolActive();
    if (routeNode)
        for (engine::Object* child : routeNode->Children()) runtime.Destroy(*child);
    if (AreaBGMManager* music = AreaBGMManager::Instance()) {
        music->SetEnabled(true);
        music->Refresh();
    }
    if (charaRef) {
        charaRef->InSymbol = EndTarget;
        charaRef->CheckBGMInSymbol = false;
    }
    engine::Object* popups = PopupBase::ParentNode();
    // A ReleaseEpisode popup already under the popup root takes precedence, and the episode list
    // is then not opened.
    const bool releasedShown = popups && popups->GetComponentInChildren<ReleaseEpisode>(true);
    if (map && EpisodeListOpen && !releasedShown) map->OpenEpisodeList(m_Episode.get());
    BackButton = nullptr;
    while (IsTweening(content.Get())) co_await engine::NextFrame{};
    // Scrolling comes back only after the content has stopped, so that dragging and the tween do
    // not move it at the same time.
    if (scrollRef) scrollRef->SetEnabled(true);
    if (engine::Object* spot = RouteSpot.Get()) runtime.Destroy(*spot);
    // Must stay last, as nothing may use the view after it; OnDestroy does the remaining cleanup.
    runtime.Destroy(object);
}

void EpisodeQuest::OnDestroy() {
    BackButton = nullptr;
    RouteSpot = nullptr;
    EndTarget = nullptr;
    if (Symbol* symbols = Symbol::Instance()) symbols->SetAllRaycast(true);
    // The slot is cleared only if it still names this view, so a newer one keeps its place. For
    // the same reason the figure gets its usual 0.8 scale back only when no view is current;
    // otherwise the scale set by the newer view's order node would be lost.
    if (Instance() == this) Reset();
    if (MiniChara* chara = MiniChara::Instance()) {
        if (!Instance()) chara->GetObject().SetLocalScale({0.8f, 0.8f, 1});
        for (TestPosFix* fix : chara->GetObject().GetComponentsInChildren<TestPosFix>(true)) fix->DisablePos = false;
    }
    ViewBase::OnDestroy();
}
