/*
 * Lays out one route of an episode's map as a chain of symbols from its start to its end and draws
 * the arcs between them as far as the player has progressed. Start builds SymbolList and then
 * either draws the reached arcs at once or starts a routine that draws them one after another with
 * a travelling spark. Segment k joins SymbolList[k] to SymbolList[k + 1] and belongs to
 * QuestGroupList[k], and the drawing code relies on that pairing. Each drawn segment is then
 * dressed with effects, a battle or talk icon and, at the frontier of the main story, a "next"
 * marker. The remaining methods fade or remove these decorations when the map closes and hand back
 * the end symbol as it was found.
 */
#include "quest/routes/EpisodeRoute.h"

#include "content/AssetBundleCache.h"
#include "content/MasterData.h"
#include "content/MasterQuestGroup.h"
#include "content/SoundManager.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/TweenRunner.h"
#include "quest/map/AnimatorStatePlay.h"
#include "quest/map/EpisodeSymbol.h"
#include "quest/map/Map.h"
#include "quest/map/TestPosFix.h"
#include "quest/routes/DrawSymbolToSymbol.h"
#include "quest/routes/EpisodeQuest.h"
#include "script/CharaFollowObject.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "shell/Badge.h"
#include "shell/TutorialSteps.h"
#include "shell/TutorialWait.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"
#include "ui/AlphaUtility.h"
#include "ui/ConstantLossScale.h"
#include "ui/StateAnimationBehaviour.h"
#include "ui/extensions/Attribute.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

constexpr const char* RouteSparkMaterial = "DefaultUIMaterial";
constexpr const char* RouteAddMaterial = "DefaultUIAddMaterial";
constexpr const char* RouteScreenMaterial = "DefaultUIScreenMaterial";

// A text shorter than the prefix gives false, because substr clamps its length to what is there.
bool RouteStartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

void RouteError(const engine::Object& route, const std::string& what) {
    engine::Log(engine::LogLevel::Error, fmt::format("episode route {}: {}", route.Name(), what));
}

// Tests the root itself as well as its descendants; a null root gives nullptr, which the caller
// reports as a missing symbol.
engine::Object* RouteFindIn(engine::Object* root, std::string_view name) {
    if (!root) return nullptr;
    return root->Name() == name ? root : root->FindDescendant(name);
}

// Walks the whole subtree, since a tween may run on a child and not on the object itself.
void RouteStopTweens(engine::TweenRunner& tweens, const engine::Object& object) {
    tweens.Stop(object);
    for (const engine::Object* child : object.Children()) RouteStopTweens(tweens, *child);
}

engine::TweenSettings RouteTween(float duration, engine::Ease ease, float delay = 0) {
    engine::TweenSettings settings;
    settings.duration = duration;
    settings.ease = ease;
    settings.delay = delay;
    return settings;
}

const char* RouteAttributePicture(Attribute attribute) {
    switch (attribute) {
    case Attribute::Fire: return "Download/UiScene/Pack_Common/Attribute/icon_attribute_L_fire.png";
    case Attribute::Water: return "Download/UiScene/Pack_Common/Attribute/icon_attribute_L_water.png";
    case Attribute::Earth: return "Download/UiScene/Pack_Common/Attribute/icon_attribute_L_earth.png";
    case Attribute::Wind: return "Download/UiScene/Pack_Common/Attribute/icon_attribute_L_wind.png";
    // SetPopUpBattleIcon takes nullptr as "no picture" and clears the sprites.
    default: return nullptr;
    }
}

/// The master row of the id, when exactly one exists.
std::shared_ptr<const MasterQuestGroup> RouteMasterGroup(int32_t id) {
    std::shared_ptr<const MasterQuestGroup> found;
    for (const auto& row : MasterData::questGroup()) {
        if (!row || row->id() != id) continue;
        // The scan goes on after the first hit to notice a duplicate id. An ambiguous id gives
        // nullptr like an unknown one, and PlaceIcon then logs it and places no icon.
        if (found) return nullptr;
        found = row;
    }
    return found;
}

}  // namespace

// The first quest group's route_no speaks for the whole route. Without a first group or its master
// row the result is 0, the same value a group of route 0 gives.
int32_t EpisodeRoute::RouteNumber() const {
    if (QuestGroupList.empty() || !QuestGroupList.front() || !QuestGroupList.front()->master) return 0;
    return QuestGroupList.front()->master->route_no();
}

// The effect id of the spark that travels along this route's arcs. Routes 2 to 5 have their own;
// 0, 1 and any other number share 80004.
int32_t EpisodeRoute::E80004() const {
    switch (RouteNumber()) {
    case 2: return 80015;
    case 3: return 80020;
    case 4: return 80010;
    case 5: return 80025;
    default: return 80004;
    }
}

// Cleared is tested first, so a group that is both cleared and challengeable gets the clear
// picture. The black one is left for groups that are neither.
std::string EpisodeRoute::PointSpriteName(const SaveQuestGroup& group) {
    const char* name = group.IsCleared()          ? "icon_point_clear.png"
                       : group.IsChallengeable() ? "icon_point_notclear.png"
                                                 : "icon_point_notclear_black.png";
    return std::string(PackPath) + name;
}

// With substituteZero a route numbered 0 borrows the picture of route 1, "route_base_1.png";
// without it the name is "route_base_0.png". Other numbers are not affected by the flag.
std::string EpisodeRoute::BaseTextureName(bool substituteZero) const {
    const int32_t n = substituteZero && RouteNumber() == 0 ? 1 : RouteNumber();
    return fmt::format("{}route_base_{}.png", PackPath, n);
}

std::string EpisodeRoute::ArrowTextureName(bool substituteZero) const {
    const int32_t n = substituteZero && RouteNumber() == 0 ? 1 : RouteNumber();
    return fmt::format("{}route_arrow_{}.png", PackPath, n);
}

// Needs QuestGroupList and FullOpen to be filled in beforehand, because the layout and the choice
// between the two ways of opening are made here, once.
void EpisodeRoute::Start() {
    openEnd_ = false;
    contentsRoot_ = GetRuntime().Find("ContentsRoot");
    // A route that cannot be laid out counts as opened, so that nothing waits on it for ever.
    if (!SetUpSymbols()) {
        openEnd_ = true;
        return;
    }
    // A pending release forces the animated opening even when FullOpen is set, because only that
    // routine waits for the release to be over.
    if (FullOpen && !ReleasePending()) {
        // Set before drawing, so the route counts as opened even while CreateFullArtch still has
        // one newly reached segment animating in restart().
        openEnd_ = true;
        CreateFullArtch();
    } else {
        StartRoutine(e());
    }
}

// Removes the spark once no arc is being drawn. CurrentArtch is a Ref and turns null when its arc
// is destroyed, so a spark does not stay behind after its arc has gone.
void EpisodeRoute::Update() {
    if (!CurrentArtch.Get() && effect.Get()) {
        GetRuntime().Destroy(*effect.Get());
        effect = nullptr;
    }
}

// True while the group whose release is pending belongs to this route. Groups are matched by
// master id, not by pointer, so another save object of the same group counts too.
bool EpisodeRoute::ReleasePending() const {
    const auto& pending = TemporaryData::QuestData().ReleaseRouteFirstSaveQuestGroup;
    if (!pending || !pending->master) return false;
    return std::any_of(QuestGroupList.begin(), QuestGroupList.end(), [&](const auto& group) {
        return group && group->master && group->master->id() == pending->master->id();
    });
}

// Shows the group's progress on the symbol's "Icon" child; a symbol without that child or without
// an Image on it is left as it is.
void EpisodeRoute::PaintPoint(engine::Object& symbol, const SaveQuestGroup& group) const {
    engine::Object* icon = symbol.Find("Icon");
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(AssetBundleCache::GetSprite(PointSpriteName(group)));
    // Has to follow SetSprite, since the native size is that of the sprite just set.
    image->SetNativeSize();
    icon->SetLocalScale(engine::Vector3::One());
}

// Finds the start and end, collects the points between them and attaches the quest groups. It
// returns false, with the reason logged, when the template or the quest data do not fit, and Start
// then draws nothing. The later methods depend on the checks made here.
bool EpisodeRoute::SetUpSymbols() {
    engine::Object& route = GetObject();
    engine::Object* start = nullptr;
    for (engine::Object* child : route.Children())
        if (child->Name() == "start") start = child;
    // Without a "start" child the route begins at its grandparent. For a route placed directly
    // under the view, that is the world symbol the view hangs under.
    if (!start && route.Parent()) start = route.Parent()->Parent();
    if (!start) {
        RouteError(route, "no start");
        return false;
    }
    StartSymbol = start;

    engine::Object* end = nullptr;
    for (engine::Object* child : route.Children()) {
        if (!RouteStartsWith(child->Name(), "end")) continue;
        if (end) {
            RouteError(route, "more than one end");
            return false;
        }
        end = child;
    }
    if (!end) {
        RouteError(route, "no end");
        return false;
    }
    // Kept because EndSymbol may become a world symbol with another name; PlaceIcon names the
    // end's icon after this one.
    DefaultEndName = end->Name();
    // After this check the drawing code may dereference every group and its master without testing
    // them again.
    if (QuestGroupList.empty() || std::any_of(QuestGroupList.begin(), QuestGroupList.end(),
                                              [](const auto& group) { return !group || !group->master; })) {
        RouteError(route, "a quest group without its master row");
        return false;
    }

    // An end named "end_sym..." stands for a symbol on the world map. The name is cut at "_" and
    // the first piece beginning with "sym" is looked up: "end_sym3_a" gives "end", then "sym3",
    // and "sym3" is searched for under ContentsRoot.
    if (RouteStartsWith(end->Name(), "end_sym")) {
        std::string symbolName;
        for (std::size_t at = 0; at <= end->Name().size();) {
            const std::size_t next = std::min(end->Name().find('_', at), end->Name().size());
            const std::string piece = end->Name().substr(at, next - at);
            if (RouteStartsWith(piece, "sym")) {
                symbolName = piece;
                break;
            }
            at = next + 1;
        }
        engine::Object* target = RouteFindIn(contentsRoot_.Get(), symbolName);
        if (!target) {
            RouteError(route, "no world symbol " + symbolName);
            return false;
        }
        // The route's own end node is moved onto the world symbol, so both lie at the same place.
        end->SetPosition(target->Position());
        EndSymbol = target;
        // Read before the symbol is switched on below; FadeEndSymbol and SetEndSymbolActive use it
        // to hide again only a symbol that was hidden before.
        EndSymbolActive = target->ActiveSelf();
        if (!EndSymbolActive) target->SetActive(true);
        // Tweens are stopped before the alpha is set, otherwise a fade still running would
        // overwrite the 1 in its next step.
        RouteStopTweens(GetRuntime().Tweens(), *target);
        AlphaUtility::AlphaObj(target, 1);
    } else {
        EndSymbol = end;
        end->SetLocalScale(engine::Vector3::One());
        engine::Object* icon = end->Find("Icon");
        auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
        // Only an end that already shows a point icon is repainted, with the state of the last
        // quest group; any other picture is kept.
        if (image && image->GetSprite() && RouteStartsWith(image->GetSprite()->Name(), "icon_point"))
            PaintPoint(*end, *QuestGroupList.back());
    }

    SymbolList.clear();
    SymbolList.emplace_back(start);
    // p counts the children whose names begin with "p", s the points found so far, and a point
    // must carry both numbers. With children "p1_s1", "p2", "p3_s2" the first matches p 1 and s 1,
    // "p2" only raises p to 3, and "p3_s2" then matches as the second point.
    std::size_t p = 1;
    std::size_t s = 1;
    for (engine::Object* child : route.Children()) {
        if (RouteStartsWith(child->Name(), fmt::format("p{}_s{}", p, s))) {
            // Keeps the index s - 1 below inside QuestGroupList.
            if (s > QuestGroupList.size()) {
                RouteError(route, "more points than quest groups");
                return false;
            }
            SymbolList.emplace_back(child);
            PaintPoint(*child, *QuestGroupList[s - 1]);
            ++s;
        }
        if (RouteStartsWith(child->Name(), "p")) ++p;
    }
    // The end goes last, so the list reads start, points, end. DecorateSegment recognises the
    // final segment by this order.
    SymbolList.emplace_back(EndSymbol.Get());
    for (const auto& symbol : SymbolList) symbol->SetLocalScale(engine::Vector3::One());

    // Index 0 is the start and has no group, hence the shift by one: SymbolList[k] stands for
    // QuestGroupList[k - 1]. Nodes named "end..." are passed over because the end node gets its
    // EpisodeSymbol below.
    for (std::size_t k = 1; k < SymbolList.size(); ++k) {
        engine::Object& symbol = *SymbolList[k].Get();
        if (RouteStartsWith(symbol.Name(), "end") || k > QuestGroupList.size()) continue;
        const SaveQuestGroup& group = *QuestGroupList[k - 1];
        if (group.IsChallengeable()) symbol.AddComponent<EpisodeSymbol>().MasterQuestGroup = group.master;
    }
    // A route needs at least one group with route_no 0. The first such group is attached to the
    // route's own end node, even when EndSymbol is a world symbol.
    const auto routeZero = std::find_if(QuestGroupList.begin(), QuestGroupList.end(),
                                        [](const auto& group) { return group->master->route_no() == 0; });
    if (routeZero == QuestGroupList.end()) {
        RouteError(route, "no quest group of route 0");
        return false;
    }
    end->AddComponent<EpisodeSymbol>().MasterQuestGroup = (*routeZero)->master;
    return true;
}

// Returns the run of child nodes from start to end, both included. With all set, start must be a
// direct child, and end must be one too or have a name beginning with "end". Otherwise one side
// may lie outside the route and is replaced by StartSymbol or EndSymbol. Two unknown sides, or a
// start behind the end, give none.
std::optional<std::vector<engine::Object*>> EpisodeRoute::NodeListInSymbolToSymbol(const engine::Object* start,
                                                                                   const engine::Object* end,
                                                                                   bool all) const {
    const std::vector<engine::Object*> children = GetObject().Children();
    const auto indexOf = [&](const engine::Object* object) -> std::ptrdiff_t {
        const auto found = std::find(children.begin(), children.end(), object);
        return found == children.end() ? -1 : found - children.begin();
    };
    const std::ptrdiff_t s = indexOf(start);
    std::ptrdiff_t e = indexOf(end);
    // An end that is not a child but is named like one is taken as the last child.
    if (e == -1 && end && RouteStartsWith(end->Name(), "end")) e = static_cast<std::ptrdiff_t>(children.size()) - 1;
    const auto slice = [&](std::ptrdiff_t from, std::ptrdiff_t to) {
        return std::vector<engine::Object*>(children.begin() + from, children.begin() + to + 1);
    };
    if (s >= 0 && e >= 0) {
        if (s > e) return std::nullopt;
        return slice(s, e);
    }
    // A start outside the route means walking in from StartSymbol: with children a, b, c and end b
    // the result is StartSymbol, a, b.
    if (s == -1 && e >= 0 && !all) {
        std::vector<engine::Object*> nodes{StartSymbol.Get()};
        const auto rest = slice(0, e);
        nodes.insert(nodes.end(), rest.begin(), rest.end());
        return nodes;
    }
    // The mirror case: from start through the last child and on to EndSymbol, so with children a,
    // b, c and start b the result is b, c, EndSymbol.
    if (s >= 0 && e == -1 && !all && !children.empty()) {
        std::vector<engine::Object*> nodes = slice(s, static_cast<std::ptrdiff_t>(children.size()) - 1);
        nodes.push_back(EndSymbol.Get());
        return nodes;
    }
    return std::nullopt;
}

// Makes one arc between two symbols and hangs it under "Route". It joins their "Icon" children
// where they exist, else the symbols themselves. The result is nullptr when the template cannot be
// instantiated.
engine::Object* EpisodeRoute::CreateArtch(engine::Object& a, engine::Object& b, const std::string& textureName, float speed) {
    engine::Object* arch = AssetBundleCache::GetInstantiatedTemplate(ArchTemplate);
    if (!arch) return nullptr;
    arch->SetParent(a.GetRuntime().Find("Route"), false);
    auto* draw = arch->GetComponent<DrawSymbolToSymbol>();
    if (!draw) draw = &arch->AddComponent<DrawSymbolToSymbol>();
    draw->TextureName = textureName;
    engine::Object* iconA = a.Find("Icon");
    engine::Object* iconB = b.Find("Icon");
    draw->A = iconA ? iconA : &a;
    draw->B = iconB ? iconB : &b;
    draw->width = 15;
    draw->UvSpeed = speed;
    return arch;
}

// Makes the two arcs of segment k, the base and the arrows over it. Only the base is returned; the
// arrow comes back through the pointer, which is cleared first so that callers can read it after a
// failure. Either can be null without the other. With fullyShown both start at rate 1, that is,
// already drawn.
DrawSymbolToSymbol* EpisodeRoute::CreateSegmentArcs(std::size_t k, const std::vector<engine::Ref<engine::Object>>& list,
                                                    bool substituteZero, bool fullyShown, DrawSymbolToSymbol** arrow) {
    *arrow = nullptr;
    engine::Object* a = list[k].Get();
    engine::Object* b = list[k + 1].Get();
    if (!a || !b) return nullptr;
    engine::Object* base = CreateArtch(*a, *b, BaseTextureName(substituteZero), 0);
    engine::Object* arrowArch = CreateArtch(*a, *b, ArrowTextureName(substituteZero), 0.01f);
    auto* baseDraw = base ? base->GetComponent<DrawSymbolToSymbol>() : nullptr;
    *arrow = arrowArch ? arrowArch->GetComponent<DrawSymbolToSymbol>() : nullptr;
    if (fullyShown) {
        if (baseDraw) baseDraw->rate = 1;
        if (*arrow) (*arrow)->rate = 1;
    }
    return baseDraw;
}

// Loads an effect and puts it at the position of the given symbol. With follow it also keeps up
// with the symbol's icon afterwards; without it the caller moves the effect or leaves it there.
// Returns nullptr when there is no character manager or the load fails.
engine::Object* EpisodeRoute::BuildEffect(int32_t id, const char* material, const char* parentName, float scale,
                                          engine::Object& at, bool repeat, bool follow) {
    CharacterManager* manager = CharacterManager::getInstance();
    if (!manager) return nullptr;
    engine::Object* made = manager->LoadCharacterEx("e", id, material, CharacterManager::ResourceName("e", id),
                                                    GetRuntime().Find(parentName));
    if (!made) return nullptr;
    made->SetPosition(at.Position());
    made->SetLocalScale({scale, scale, 1});
    if (auto* body = made->GetComponent<CharacterBodyImage>()) {
        if (repeat) body->SetMotionRepeat(true);
        if (id == E80008()) body->SetMotionSpanFrame(3);
    }
    if (follow) {
        auto& follower = made->AddComponent<CharaFollowObject>();
        engine::Object* icon = at.Find("Icon");
        follower.SetFollowing(icon ? icon : &at);
    }
    return made;
}

// Remembers the spark in effect, through which the arc callbacks move it and Update removes it.
// Outside the framed layout its body also gets a TestPosFix.
engine::Object* EpisodeRoute::BuildSpark(engine::Object& at) {
    engine::Object* spark = BuildEffect(E80004(), RouteSparkMaterial, "Route", 1, at, true, false);
    if (!spark) return nullptr;
    const EpisodeQuest* map = EpisodeQuest::Instance();
    if (!(map && map->IsInMap()))
        if (engine::Object* body = spark->Find("Body")) body->AddComponent<TestPosFix>();
    effect = spark;
    return spark;
}

void EpisodeRoute::ArrivalEffects(engine::Object& reached) {
    BuildEffect(E80005(), RouteSparkMaterial, "Effect", 2, reached, false, true);
    BuildEffect(E80007(), RouteAddMaterial, "Effect", 3, reached, false, true);
}

// Dresses the symbol at the end of segment k once its arc is there. The looping effect does not
// depend on the group, but the icons need a challengeable one.
void EpisodeRoute::DecorateSegment(std::size_t k, engine::Object& reached, const SaveQuestGroup& group,
                                   DrawSymbolToSymbol* arrow) {
    // Segment k ends at index k + 1, so with four symbols k = 2 is the last. When the route's
    // EndDraw is off, that segment gets no looping effect and its arrow's EndDraw is switched off
    // as well.
    const bool last = k + 2 == SymbolList.size();
    if (EndDraw || !last) BuildEffect(E80008(), RouteScreenMaterial, "Effect", 0.5f, reached, true, true);
    else if (arrow) arrow->EndDraw = false;
    if (!group.IsChallengeable() || !group.master) return;
    if (group.master->HasBattle()) SetPopUpBattleIcon(reached, group.master->id());
    else SetupTalkIcon(reached, group.master->id());

    // From here on only the "next" marker is decided, and it is reserved for routes of the latest
    // main episode.
    const auto& episodes = SaveData::QuestEpisodeList();
    const auto frontier = episodes.find(TemporaryData::QuestData().GetLatestMainEisodeId());
    if (frontier == episodes.end() || !frontier->second) return;
    // The parent is held weakly. An expired one locks to null and cannot equal the frontier, which
    // was just checked to be set.
    const auto owner = group.parent.lock();
    if (owner != frontier->second) return;
    const auto challengeable = static_cast<std::size_t>(std::count_if(
        QuestGroupList.begin(), QuestGroupList.end(), [](const auto& g) { return g && g->IsChallengeable(); }));
    // Only the last challengeable group may carry the marker, taking these groups to be the first
    // ones of the list. With three groups of which two are challengeable the count is 2, so only k
    // = 1 passes.
    if (k + 1 != challengeable) return;
    if (frontier->second->IsLatestMainQuest(group.master->id()) || group.master->route_no() == 0) OpenNextIcon(reached);
}

// Draws the reached segments at once. A segment is reached when the group before it is cleared,
// and the first one needs no clear. With three groups of which only the first is cleared, k = 0
// and k = 1 are drawn and k = 2 stops the loop, so the arcs end at the first group still to be
// played.
void EpisodeRoute::CreateFullArtch() {
    material_ = AssetBundleCache::GetMaterial(DefaultMaterialPath);
    const std::vector<engine::Ref<engine::Object>> list = SymbolList;
    const int32_t firstClear = TemporaryData::QuestData().FirstClearQuestGroupId;
    for (std::size_t k = 0; k + 2 <= list.size(); ++k) {
        if (k >= 1 && k - 1 < QuestGroupList.size()) {
            const SaveQuestGroup& previous = *QuestGroupList[k - 1];
            // The group was cleared for the first time just now, so the segment behind it is drawn
            // as an animation while the earlier ones already stand. Nothing lies beyond it yet,
            // hence the return.
            if (previous.master->id() == firstClear) {
                StartRoutine(restart(k, k, list));
                return;
            }
            if (!previous.IsCleared()) return;
        }
        if (k >= QuestGroupList.size()) return;
        DrawSymbolToSymbol* arrow = nullptr;
        if (DrawSymbolToSymbol* base = CreateSegmentArcs(k, list, true, true, &arrow))
            base->routeNo = GetObject().Name();
        if (engine::Object* reached = list[k + 1].Get()) DecorateSegment(k, *reached, *QuestGroupList[k], arrow);
    }
}

// Draws the reached segments one after another and sets openEnd_ at the end. It works on a copy of
// SymbolList and on Refs, because objects may be destroyed while it waits between frames.
engine::Routine EpisodeRoute::e() {
    const std::vector<engine::Ref<engine::Object>> list = SymbolList;
    material_ = AssetBundleCache::GetMaterial(DefaultMaterialPath);
    std::size_t c = 0;
    while (ReleasePending()) co_await engine::NextFrame{};
    for (std::size_t k = 0; k + 2 <= list.size() && k < QuestGroupList.size(); ++k) {
        // c counts the finished segments and equals k here, so this asks whether the group at the
        // end of the previous arc is cleared. If not, the opening ends normally and openEnd_ is
        // still set below.
        if (c >= 1 && !QuestGroupList[c - 1]->IsCleared()) {
            if (engine::Object* spark = effect.Get()) GetRuntime().Destroy(*spark);
            break;
        }
        DrawSymbolToSymbol* arrow = nullptr;
        engine::Ref<DrawSymbolToSymbol> base = CreateSegmentArcs(k, list, true, false, &arrow);
        // The raw pointer must not be used after a wait, since the arc may be gone by then; the
        // Ref then gives nullptr.
        engine::Ref<DrawSymbolToSymbol> arrowRef = arrow;
        // An arc never made counts as drawn; only one that went or fades away ends the opening.
        const bool made = static_cast<bool>(base);
        // Set before the arc starts and builds its spark, because Update destroys a spark while
        // there is no current arc.
        CurrentArtch = base;
        if (DrawSymbolToSymbol* draw = base.Get()) {
            engine::Ref<engine::Object> from = list[k];
            draw->StartFunc = [this, from] {
                if (engine::Object* at = from.Get()) BuildSpark(*at);
            };
            // Keeps the spark at the tip of the growing arc. EndPos is in the space of the arc's
            // parent and is converted to a world position through it.
            draw->Func = [this, base] {
                engine::Object* spark = effect.Get();
                DrawSymbolToSymbol* arc = base.Get();
                if (spark && arc && arc->GetObject().Parent())
                    spark->SetPosition(arc->GetObject().Parent()->TransformPoint(arc->EndPos));
            };
        }
        while (base.Get() && !base->IsCompletion()) co_await engine::NextFrame{};
        if (engine::Object* spark = effect.Get()) GetRuntime().Destroy(*spark);
        effect = nullptr;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(ArchSound);
        // This exit leaves openEnd_ false: an arc taken away or fading means that the route did
        // not finish opening.
        if (made && (!base.Get() || base->FadeOut)) co_return;
        if (engine::Object* reached = list[k + 1].Get()) {
            ArrivalEffects(*reached);
            DecorateSegment(k, *reached, *QuestGroupList[k], arrowRef.Get());
        }
        ++c;
    }
    CurrentArtch = nullptr;
    openEnd_ = true;
}

// Animates the one segment that follows a group cleared for the first time. i picks the segment
// and count the quest group that dresses it; CreateFullArtch passes the same number for both. The
// list is taken by value because the caller's copy is gone once this routine waits.
engine::Routine EpisodeRoute::restart(std::size_t i, std::size_t count, std::vector<engine::Ref<engine::Object>> list) {
    if (!effect.Get())
        if (engine::Object* at = list[i].Get()) BuildSpark(*at);
    DrawSymbolToSymbol* arrow = nullptr;
    engine::Ref<DrawSymbolToSymbol> base = CreateSegmentArcs(i, list, false, false, &arrow);
    engine::Ref<DrawSymbolToSymbol> arrowRef = arrow;
    CurrentArtch = base;
    if (DrawSymbolToSymbol* draw = base.Get())
        draw->Func = [this, base] {
            engine::Object* spark = effect.Get();
            DrawSymbolToSymbol* arc = base.Get();
            if (spark && arc && arc->GetObject().Parent())
                spark->SetPosition(arc->GetObject().Parent()->TransformPoint(arc->EndPos));
        };
    while (base.Get() && !base->IsCompletion()) co_await engine::NextFrame{};
    if (engine::Object* spark = effect.Get())
        if (auto* body = spark->GetComponent<CharacterBodyImage>()) {
            body->SetMotionRepeat(false);
            body->SetIsMotionEndDestroy(true);
        }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(ArchSound);
    if (engine::Object* reached = i + 1 < list.size() ? list[i + 1].Get() : nullptr) {
        ArrivalEffects(*reached);
        if (count < QuestGroupList.size()) DecorateSegment(i, *reached, *QuestGroupList[count], arrowRef.Get());
    }
    CurrentArtch = nullptr;
}

// Puts a clickable icon at a symbol and gives back the master row through the last parameter. It
// returns nullptr when the id has no single master row or the template is not available; master is
// set in the second case, so callers test the icon.
engine::Object* EpisodeRoute::PlaceIcon(engine::Object& obj, int32_t id, const char* templatePath, bool talk,
                                        std::shared_ptr<const MasterQuestGroup>& master) {
    master = RouteMasterGroup(id);
    if (!master) {
        RouteError(GetObject(), fmt::format("no single master quest group {}", id));
        return nullptr;
    }
    engine::Object* icon = AssetBundleCache::GetInstantiatedTemplate(templatePath);
    if (!icon) return nullptr;
    const engine::Vector3 offset = talk ? engine::Vector3{48, 10, 0} : engine::Vector3{44, 4, 0};
    // The icon is first laid out relative to the symbol and then handed to "Popup", where the
    // follower added below keeps it at the symbol with the same offset.
    icon->SetParent(&obj, false);
    if (talk) icon->SetLocalPosition(offset);
    icon->SetLocalScale(engine::Vector3::One());
    engine::Object* popup = contentsRoot_.Get() ? contentsRoot_->Find("Popup") : nullptr;
    icon->SetParent(popup, true);
    if (talk) icon->SetLocalScale(engine::Vector3::One());

    icon->AddComponent<TestPosFix>().DisablePos = true;
    auto& follower = icon->AddComponent<CharaFollowObject>();
    engine::Object* target = obj.Find("Icon");
    follower.SetFollowing(target ? target : &obj);
    follower.SetOffset(offset);
    follower.OffsetLossy = true;
    auto& animation = icon->AddComponent<StateAnimationBehaviour>();
    animation.SetIsMotionEndDestroy(false);
    animation.SetMotion("In");
    // The callback holds a Ref, as the icon may be destroyed before its "In" motion ends;
    // otherwise the motion changes from "In" to "Idle".
    engine::Ref<StateAnimationBehaviour> held = &animation;
    animation.setMotionEndEvent([held] {
        if (StateAnimationBehaviour* state = held.Get()) state->SetMotion("Idle");
    });
    icon->AddComponent<ConstantLossScale>().SetScale(0.8f);
    // A world symbol used as the end would give its own name, so the route's end name is used
    // instead.
    icon->SetName(&obj == EndSymbol.Get() ? DefaultEndName : obj.Name());

    if (auto* button = icon->GetComponent<engine::Button>()) {
        engine::Ref<engine::Object> self = &GetObject();
        // A click counts only while this route and the map exist and the map is not closing. The
        // chosen group id is stored before the entry form opens. Only battle icons can release the
        // tutorial's wait.
        button->OnClick().Add([self, master, talk] {
            const EpisodeQuest* map = EpisodeQuest::Instance();
            if (!self.Get() || !map || map->End) return;
            TemporaryData::QuestData().selected_group_id = master->id();
            if (Map* questMap = Map::Instance(self->GetRuntime())) questMap->OpenQuestEntryForm(master);
            if (!talk && GetTutorialSteps().IsPlayTutorial(TutorialType::EpisodeSecondHarf)) GetTutorialWait().Release();
        });
    }
    return icon;
}

// Places the battle icon, shows the group's attribute on it and adds a badge while the group is
// not completely cleared.
void EpisodeRoute::SetPopUpBattleIcon(engine::Object& obj, int32_t id) {
    std::shared_ptr<const MasterQuestGroup> master;
    engine::Object* icon = PlaceIcon(obj, id, BattleIconTemplate, false, master);
    if (!icon) return;
    const char* picture = RouteAttributePicture(MasterData::GetQuestGroupAttr(*master));
    for (const char* name : {"icon_shadow_01", "icon_shadow_02", "icon"})
        if (engine::Object* child = icon->Find(name))
            if (auto* image = child->GetComponent<engine::Image>())
                image->SetSprite(picture ? AssetBundleCache::GetSprite(picture) : nullptr);
    if (engine::Object* level = icon->Find("Node_level")) level->SetActive(false);

    std::shared_ptr<SaveQuestGroup> group;
    for (const auto& candidate : QuestGroupList) {
        if (candidate->master->id() != id) continue;
        // Two groups of this route with the same id make the state ambiguous, so the icon stays
        // but gets no badge.
        if (group) return;
        group = candidate;
    }
    if (!group || group->IsAllCleard()) return;
    Badge* badge = Badge::Create("1");
    if (!badge) return;
    BadgeList.emplace_back(badge);
    engine::Object& mark = badge->GetObject();
    auto* canvasGroup = mark.GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = &mark.AddComponent<engine::CanvasGroup>();
    // The badge starts invisible and small, then fades in over 0.25 s while growing from 0.25 to 2
    // in 0.2 s. r1 waits for both tweens, pauses 0.2 s and shrinks it to 1 in 0.05 s, so the pop
    // takes about half a second.
    canvasGroup->SetAlpha(0);
    mark.SetParent(icon, false);
    mark.SetLocalPosition({32, 14, 0});
    mark.SetLocalScale({0.25f, 0.25f, 0});
    engine::TweenRunner& tweens = GetRuntime().Tweens();
    engine::Ref<engine::CanvasGroup> fading = canvasGroup;
    tweens.Value(mark, 0.0f, 1.0f, RouteTween(0.25f, engine::Ease::linear), [fading](float alpha) {
        if (engine::CanvasGroup* held = fading.Get()) held->SetAlpha(alpha);
    });
    engine::Ref<engine::Object> scaled = &mark;
    tweens.Value(mark, mark.LocalScale(), engine::Vector3{2, 2, 0}, RouteTween(0.2f, engine::Ease::easeInQuad),
                 [scaled](engine::Vector3 scale) {
                     if (engine::Object* held = scaled.Get()) held->SetLocalScale(scale);
                 });
    StartRoutine(r1(scaled));
}

void EpisodeRoute::SetupTalkIcon(engine::Object& obj, int32_t id) {
    std::shared_ptr<const MasterQuestGroup> master;
    PlaceIcon(obj, id, TalkIconTemplate, true, master);
}

// The second half of the badge's pop. It waits until no tween runs on the badge, so that two scale
// tweens do not work against each other, and gives up if the badge is destroyed meanwhile.
engine::Routine EpisodeRoute::r1(engine::Ref<engine::Object> g) {
    while (g.Get() && GetRuntime().Tweens().IsTweening(*g.Get())) co_await engine::NextFrame{};
    engine::Object* badge = g.Get();
    if (!badge) co_return;
    GetRuntime().Tweens().Value(*badge, badge->LocalScale(), engine::Vector3{1, 1, 0},
                                RouteTween(0.05f, engine::Ease::easeOutQuad, 0.2f),
                                [g](engine::Vector3 scale) {
                                    if (engine::Object* held = g.Get()) held->SetLocalScale(scale);
                                });
}

// Hangs a "next" marker over the symbol. For names containing "end" an existing marker of the same
// name is kept and no second one made; other symbols are not checked.
void EpisodeRoute::OpenNextIcon(engine::Object& symbol) {
    const std::string name = NextIconPrefix + symbol.Name();
    engine::Object* markers = GetRuntime().Find("Next");
    // Markers live under "Next", where the other routes of the map put theirs.
    if (symbol.Name().find("end") != std::string::npos && markers && markers->Find(name)) return;
    engine::Object* icon = AssetBundleCache::GetInstantiatedTemplate(NextIconTemplate);
    if (!icon) return;
    icon->SetParent(markers, true);
    // The scale is read after the change of parent and multiplied by 0.8 and the canvas scale: 1
    // on a canvas scaled 0.5 becomes 0.4.
    const engine::Vector3 scale = icon->LocalScale() * 0.8f;
    const engine::Object* canvas = GetRuntime().Find("MainCanvas");
    const engine::Vector3 canvasScale = canvas ? canvas->LocalScale() : engine::Vector3::One();
    icon->SetLocalScale({scale.x * canvasScale.x, scale.y * canvasScale.y, scale.z * canvasScale.z});
    engine::Object* target = symbol.Find("Icon");
    const auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Rect r = rect ? rect->LocalRect() : engine::Rect{};
    auto& follower = icon->AddComponent<CharaFollowObject>();
    follower.SetFollowing(target ? target : &symbol);
    // The offset starts from the centre of the icon's rectangle, not its pivot. With x = -10 and
    // width 40 the centre is 10, and the marker sits at 54.
    follower.SetOffset({r.x + r.width / 2 + 44, r.y + r.height / 2 + 67, 0});
    follower.OffsetLossy = true;
    icon->SetName(name);
    NextIcons.emplace_back(icon);
}

void EpisodeRoute::CloseNextIcon(bool fast) {
    for (const auto& icon : NextIcons) StartRoutine(CloseNextIconEnumerator(icon, fast));
}

// Plays the marker's closing state to its end and then destroys it. Its Ref is taken by value,
// because the first of these routines to finish empties NextIcons while others may still be
// waiting.
engine::Routine EpisodeRoute::CloseNextIconEnumerator(engine::Ref<engine::Object> NextIcon, bool fast) {
    co_await PlayAnimatorStateToEnd(NextIcon, fast ? "Out2" : "Out");
    if (engine::Object* icon = NextIcon.Get()) GetRuntime().Destroy(*icon);
    NextIcons.clear();
}

// Hides a world symbol again that was inactive before the route switched it on. The alpha goes
// back to 1 first, so that a symbol faded out by FadeEndSymbol is visible the next time it is
// activated.
void EpisodeRoute::SetEndSymbolActive() {
    engine::Object* end = EndSymbol.Get();
    if (EndSymbolActive || !end) return;
    AlphaUtility::AlphaObj(end, 1);
    end->SetActive(false);
}

void EpisodeRoute::FadeEndSymbol() {
    engine::Object* end = EndSymbol.Get();
    // A symbol that was active from the start is left alone, and a running tween is not restarted
    // by a second call.
    if (EndSymbolActive || !end || GetRuntime().Tweens().IsTweening(*end)) return;
    GetRuntime().Tweens().Fade(*end, 1, 0, RouteTween(0.3f, engine::Ease::linear));
}

// Fades out the badges only. Each Ref is tested because a badge may already have been destroyed
// together with its icon.
void EpisodeRoute::Close() {
    for (const auto& badge : BadgeList)
        if (Badge* held = badge.Get())
            GetRuntime().Tweens().Fade(held->GetObject(), 1, 0, RouteTween(0.1f, engine::Ease::linear));
}

// The centre of the box around the symbols, not their average: x values of 0, 10 and 50 give 25,
// not 20. Destroyed symbols are skipped, and z is 0.
engine::Vector3 EpisodeRoute::GetRootMidPos() const {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // lowest() and not min(), which for float is the smallest positive value and would give a
    // wrong maximum when all coordinates are negative.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    bool any = false;
    for (const auto& symbol : SymbolList) {
        const engine::Object* held = symbol.Get();
        if (!held) continue;
        const engine::Vector3 p = held->Position();
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        any = true;
    }
    // Without any symbol the limits above still hold their extreme start values, so the default
    // vector is returned instead.
    if (!any) return {};
    return {(minX + maxX) / 2, (minY + maxY) / 2, 0};
}
