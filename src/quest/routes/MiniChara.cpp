/*
 * Shows one character on the map, either the current party's leader or a carriage, as a child
 * figure that fades in while its predecessor fades out. Figures are found again by child name, so
 * the naming scheme ties the methods together. Each frame the object's local position is compared
 * with prevPosition to turn the figure or to choose the carriage's walking motion, and both paths
 * share that one field. A separate part works out from quest progress which group the character
 * stands at and moves the object to that group's symbol.
 */
#include "quest/routes/MiniChara.h"

#include "battle/flow/ShadowBehaviour.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "content/MasterQuestGroup.h"
#include "engine/CanvasGroup.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Outline.h"
#include "engine/Runtime.h"
#include "quest/map/Symbol.h"
#include "quest/map/TestPosFix.h"
#include "quest/routes/EpisodeQuest.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

namespace {

constexpr float MiniCharaShadowScale = 1.5f;
constexpr float MiniCharaShadowFade = 0.03f;
constexpr float MiniCharaFigureShadowScale = 0.8f;
constexpr float MiniCharaCarriageShadowLift = 25;
const engine::Color MiniCharaOutlineColor{0, 0, 0, 0.6f};

// The name's first letter alone marks a child as a figure, so a child for another purpose must not
// start with "c", or a change of character would fade it out and destroy it.
bool MiniCharaIsFigure(const engine::Object& child) { return child.Name().starts_with('c'); }

void MiniCharaPlay(engine::Object& figure, const std::string& motion, bool repeat) {
    auto* body = figure.GetComponent<CharacterBodyBehaviour>();
    if (!body) return;
    body->SetMotion(motion, 0);
    if (repeat) body->SetMotionRepeat(true);
}

}  // namespace

// Running alpha animations are removed at once, so that a figure replaced in the middle of its
// fade-in isn't driven by two animations with different targets.
void MiniChara::Fade(engine::Object& object, float alpha, float time) {
    for (auto* running : object.GetComponents<CharaAlphaAnimationBehaviour>()) object.GetRuntime().DestroyImmediate(*running);
    object.AddComponent<CharaAlphaAnimationBehaviour>().setData(alpha, time, {});
}

MiniChara* MiniChara::Instance() {
    engine::Runtime* runtime = engine::Runtime::Current();
    engine::Object* object = runtime ? runtime->Find(ObjectName) : nullptr;
    return object ? object->GetComponent<MiniChara>() : nullptr;
}

void MiniChara::Start() {
    engine::Object& object = GetObject();
    Shadow = object.Find(ShadowName);
    if (engine::Object* shadow = Shadow.Get()) {
        shadow->SetLocalScale({MiniCharaShadowScale, MiniCharaShadowScale, MiniCharaShadowScale});
        Fade(*shadow, 0, MiniCharaShadowFade);
    }
    prevPosition = object.LocalPosition();
}

void MiniChara::OnDestroy() {
    InSymbol = nullptr;
    Shadow = nullptr;
}

// The first member listed for the current party counts as the leader. If no owned character
// matches that member, the result is empty and later members are not tried.
std::optional<int32_t> MiniChara::LeaderCharacterId() {
    const int32_t party = SaveData::User()->CurrentPartyNumber;
    for (const auto& member : SaveData::PartyList()) {
        if (member->party_number != party) continue;
        for (const auto& owned : SaveData::CharacterList())
            if (owned->id == member->user_character_id) return owned->chara_id;
        return std::nullopt;
    }
    return std::nullopt;
}

// An empty result means the constant or the quest is unknown, which callers must keep apart from
// false, a known quest that is not cleared yet.
std::optional<bool> MiniChara::CarriageQuestCleared() {
    const auto constant = MasterData::gameConstant().find(CarriageConstant);
    if (constant == MasterData::gameConstant().end()) {
        engine::Log(engine::LogLevel::Error, std::string("map character: no game constant ") + CarriageConstant);
        return std::nullopt;
    }
    const int32_t questId = constant->second->GetInt();
    const auto quest = SaveData::QuestList().find(questId);
    if (quest == SaveData::QuestList().end()) {
        engine::Log(engine::LogLevel::Error, "map character: the carriage's quest " + std::to_string(questId) + " is unknown");
        return std::nullopt;
    }
    return quest->second->cleared;
}

// The carriage appears only when asked for and its quest is cleared; otherwise the leader is
// shown. When the choice itself can't be made, the present figure stays and is returned, possibly
// null. When the chosen figure can't be built, the result is null.
engine::Object* MiniChara::SetLeader(bool _IsCarriage) {
    bool carriage = false;
    if (_IsCarriage) {
        const std::optional<bool> cleared = CarriageQuestCleared();
        if (!cleared) return figure_.Get();
        carriage = *cleared;
    }
    if (carriage) {
        engine::Object* figure = SetCharacter(CarriageId);
        if (!figure) return nullptr;
        if (engine::Object* body = figure->Find("Body")) body->SetLocalScale({CarrageScale, CarrageScale, 1});
        SetShadows({MiniCharaShadowScale, MiniCharaShadowScale, 1}, {0, MiniCharaCarriageShadowLift, 0});
        return figure;
    }
    const std::optional<int32_t> leader = LeaderCharacterId();
    if (!leader) {
        engine::Log(engine::LogLevel::Error, "map character: the current party has no members");
        return figure_.Get();
    }
    engine::Object* figure = SetCharacter(*leader);
    if (!figure) return nullptr;
    // The shadow children outlive a change of figure, so the scale and lift set for a carriage
    // have to be reset here.
    SetShadows(engine::Vector3::One(), {});
    return figure;
}

// Works on the children of the shadow object and leaves that object's own scale, set in Start,
// alone.
void MiniChara::SetShadows(engine::Vector3 scale, engine::Vector3 offset) const {
    // The map shows its first figure in the frame the character is made, before Start takes the shadows.
    engine::Object* shadow = Shadow ? Shadow.Get() : GetObject().Find(ShadowName);
    if (!shadow) return;
    for (engine::Object* child : shadow->Children()) {
        child->SetLocalScale(scale);
        if (auto* behaviour = child->GetComponent<ShadowBehaviour>()) behaviour->Offset(offset);
    }
}

engine::Object* MiniChara::SetCharacter(int32_t id) {
    engine::Object& object = GetObject();
    const std::string name = CharacterManager::ResourceName("c", id);
    // Only a direct child counts as already shown. It is returned as it is, without a new fade or
    // further components.
    if (engine::Object* shown = object.Find(name); shown && shown->Parent() == &object) return shown;
    // This must run before the load below, which puts the new figure under the same parent;
    // afterwards the loop would fade out the new figure too.
    for (engine::Object* child : object.Children())
        if (MiniCharaIsFigure(*child)) StartRoutine(deleteChara(child));
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* figure = manager ? manager->LoadCharacterEx("c", id, std::string(CharacterManager::CharaMaterial), "wait", &object)
                                     : nullptr;
    if (!figure) {
        engine::Log(engine::LogLevel::Error, "map character: cannot build " + name);
        return nullptr;
    }
    figure_ = figure;
    // Needed before startChara runs, which sets the alpha of this group to 0 so that the fade-in
    // begins from invisible.
    figure->AddComponent<engine::CanvasGroup>();
    figure->AddComponent<TestPosFix>();
    if (auto* body = figure->GetComponent<CharacterBodyBehaviour>())
        if (engine::Object* shadow = body->ShadowObject())
            shadow->SetLocalScale({MiniCharaFigureShadowScale, MiniCharaFigureShadowScale, 1});
    if (engine::Object* image = figure->Find("Body/Image"))
        for (const engine::Vector2 distance : {engine::Vector2{1, -1}, engine::Vector2{-1, 1}}) {
            // Two outlines with opposite diagonal offsets together edge the image on both sides.
            auto& outline = image->AddComponent<engine::Outline>();
            outline.SetEffectColor(MiniCharaOutlineColor);
            outline.SetEffectDistance(distance);
        }
    StartRoutine(startChara(figure));
    return figure;
}

// The figure is tested again after the wait, since it may have been destroyed in the meantime.
engine::Routine MiniChara::deleteChara(engine::Ref<engine::Object> figure) {
    if (figure) Fade(*figure, 0, FadeTime);
    co_await engine::WaitSeconds(FadeTime);
    if (figure) GetRuntime().Destroy(*figure);
}

engine::Routine MiniChara::startChara(engine::Ref<engine::Object> figure) {
    if (!figure) co_return;
    if (auto* group = figure->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    Fade(*figure, 1, FadeTime);
    co_await engine::WaitSeconds(FadeTime);
}

// Compares the number in each figure's name with the leader's id. For leader 1012, "c1012"
// matches, while "c1012_x" does not, because parsing must reach the end of the name.
bool MiniChara::IsLeader() const {
    const std::optional<int32_t> leader = LeaderCharacterId();
    if (!leader) return false;
    for (const engine::Object* child : GetObject().Children()) {
        if (!MiniCharaIsFigure(*child)) continue;
        std::string digits = child->Name();
        std::erase(digits, 'c');
        int32_t id = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        if (error == std::errc{} && end == digits.data() + digits.size() && !digits.empty() && id == *leader) return true;
    }
    return false;
}

// Takes the first figure in child order that isn't the carriage. During a change two figures may
// be present, and the search ends at the first even if it has no "Body".
engine::Object* MiniChara::GetCharacterBody() const {
    for (engine::Object* child : GetObject().Children())
        if (MiniCharaIsFigure(*child) && child->Name() != CarriageName) return child->Find("Body");
    return nullptr;
}

void MiniChara::setMotion(const std::string& name) {
    for (engine::Object* child : GetObject().Children())
        if (MiniCharaIsFigure(*child) && child->Name() != CarriageName) MiniCharaPlay(*child, name, false);
}

// Drops the movement made so far, so that the next Update doesn't take a jump for a step, and
// turns a mirrored body back to a positive x scale.
void MiniChara::UpdatePrevPos() {
    prevPosition = GetObject().LocalPosition();
    if (engine::Object* body = GetCharacterBody()) {
        engine::Vector3 scale = body->LocalScale();
        if (scale.x < 0) body->SetLocalScale({-scale.x, scale.y, scale.z});
    }
}

void MiniChara::Update() {
    for (engine::Object* child : GetObject().Children())
        if (child->Name() == CarriageName) {
            MoveCarriage(*child);
            // One call per frame is enough: a second would find prevPosition already updated,
            // measure no movement and switch the carriage to "wait". For the same reason
            // TurnFigure sees no movement in a frame where a carriage was handled.
            break;
        }
    if (EpisodeQuest::Instance()) TurnFigure();
}

void MiniChara::TurnFigure() {
    engine::Object* body = GetCharacterBody();
    if (!body) return;
    const engine::Vector3 position = GetObject().LocalPosition();
    const engine::Vector3 d = position - prevPosition;
    engine::Vector3 scale = body->LocalScale();
    // A one-time request: the body is mirrored whatever the direction of movement, and the flag is
    // cleared.
    if (ScaleRev) {
        if (scale.x >= 0) body->SetLocalScale({-scale.x, scale.y, scale.z});
        ScaleRev = false;
        prevPosition = position;
        return;
    }
    // prevPosition is left alone here, so small steps add up. With two steps of 0.6 times
    // StillDistance in one direction, the first is ignored and the second, measured as 1.2 times,
    // turns the figure.
    if (d.Magnitude() <= StillDistance) return;
    // Movement to positive x needs a positive x scale and movement to negative x a negative one;
    // purely vertical movement keeps the present facing.
    if ((d.x > 0 && scale.x < 0) || (d.x < 0 && scale.x >= 0)) body->SetLocalScale({-scale.x, scale.y, scale.z});
    prevPosition = position;
}

void MiniChara::MoveCarriage(engine::Object& carriage) {
    const engine::Vector3 position = GetObject().LocalPosition();
    const engine::Vector3 d = position - prevPosition;
    // Stored on every call, even without a body, so unlike in TurnFigure the distance is always
    // that since the previous call.
    prevPosition = position;
    engine::Object* body = carriage.Find("Body");
    auto* motion = carriage.GetComponent<CharacterBodyBehaviour>();
    if (!body || !motion) return;
    const float c = CarrageScale;
    if (d.Magnitude() > StillDistance) {
        const std::string wanted = d.y > 0 ? "walk_back" : "walk_front";
        // Started only on a change, as setting the same motion each frame would keep restarting
        // it.
        if (motion->getMotionName() != wanted) MiniCharaPlay(carriage, wanted, true);
        // The two walks are mirrored for opposite directions. A move of (3, -1) gives "walk_front"
        // with x scale -c, while (3, 1) gives "walk_back" with x scale c. Level movement uses
        // "walk_front".
        const bool flipped = (d.x > 0 && wanted == "walk_front") || (d.x < 0 && wanted == "walk_back");
        body->SetLocalScale({flipped ? -c : c, c, 1});
    } else if (motion->getMotionName() != "wait") {
        body->SetLocalScale({c, c, 1});
        MiniCharaPlay(carriage, "wait", true);
    }
}

void MiniChara::ReadFields(const engine::FieldReader& fields) {
    // The names, including this spelling, must stay the same as in WriteFields, or stored values
    // are no longer found.
    fields.Read("CarrageScale", CarrageScale);
    fields.Read("ScaleRev", ScaleRev);
}

void MiniChara::WriteFields(engine::FieldWriter& fields) const {
    fields.Write("CarrageScale", CarrageScale);
    fields.Write("ScaleRev", ScaleRev);
}

// Returns the id of the group to stand at, or 0 for none. A selected group on a numbered route
// decides alone; with route 0 or an unknown group, a wholly cleared route is looked for and its
// last group is taken.
int32_t MiniChara::QuestGroupPosOf(const ::SaveQuestEpisode& episode, int32_t selectedGroupId, int32_t recordedGroupId) {
    std::vector<std::shared_ptr<SaveQuestGroup>> groups;
    for (auto group : episode.children)
        if (group && group->master) groups.push_back(std::move(group));
    const auto routeOf = [](int32_t id) -> std::optional<int32_t> {
        const auto found = SaveData::QuestGroupList().find(id);
        if (found == SaveData::QuestGroupList().end() || !found->second || !found->second->master) return std::nullopt;
        return found->second->master->route_no();
    };
    const auto hasUncleared = [&](int32_t route) {
        return std::ranges::any_of(groups, [&](const auto& g) { return g->master->route_no() == route && !g->IsCleared(); });
    };

    const std::optional<int32_t> selectedRoute = routeOf(selectedGroupId);
    if (selectedRoute && *selectedRoute != 0) {
        // The place is the group just before the selected one, which relies on consecutive ids
        // within a route. With ids 201 to 203 on route 2, selecting 203 gives 202, and selecting
        // 201 gives 0.
        for (const auto& group : groups)
            if (group->master->route_no() == *selectedRoute && group->master->id() == selectedGroupId - 1) return group->master->id();
        return 0;
    }
    int32_t lastRoute = -1;
    const std::optional<int32_t> recordedRoute = recordedGroupId > 0 ? routeOf(recordedGroupId) : std::nullopt;
    // The recorded group's route is kept while all its groups are cleared, so the character
    // doesn't jump back to a lower cleared route.
    if (recordedRoute && !hasUncleared(*recordedRoute) && *recordedRoute > 0) {
        lastRoute = *recordedRoute;
    } else {
        std::vector<int32_t> routes;
        for (const auto& group : groups)
            if (const int32_t route = group->master->route_no(); route != 0 && std::ranges::find(routes, route) == routes.end())
                routes.push_back(route);
        // A route without groups counts as wholly cleared.
        for (int32_t route = 1; route <= static_cast<int32_t>(routes.size()); ++route)
            if (!hasUncleared(route)) {
                lastRoute = route;
                break;
            }
    }
    if (lastRoute <= 0) return 0;
    int32_t last = 0;
    // The last match in the episode's order wins, not the highest id.
    for (const auto& group : groups)
        if (group->master->route_no() == lastRoute) last = group->master->id();
    return last;
}

void MiniChara::SetQuestGroupPos() {
    const EpisodeQuest* route = EpisodeQuest::Instance();
    TemporaryQuestData& session = TemporaryData::QuestData();
    if (!route || !route->SaveQuestEpisode()) {
        engine::Log(engine::LogLevel::Error, "map character: no route map to stand on");
        return;
    }
    if (SaveData::QuestGroupList().find(session.selected_group_id) == SaveData::QuestGroupList().end()) {
        engine::Log(engine::LogLevel::Error, "map character: the selected group " + std::to_string(session.selected_group_id) + " is unknown");
        return;
    }
    const int32_t group = QuestGroupPosOf(*route->SaveQuestEpisode(), session.selected_group_id, session.quest_group_id);
    // Written back so that the next call starts from this group. The checks above come first, so a
    // failure leaves the recorded group untouched.
    session.quest_group_id = group;
    const engine::Object* point = route->QuestGroupSymbol(group);
    // Without a symbol the character stays where it is, though the session already holds the new
    // group.
    if (!point) return;
    const Symbol* symbols = Symbol::Instance();
    engine::Vector3 at = symbols ? symbols->GetObject().TransformPoint(Symbol::SymbolLocalPos(*point)) : point->Position();
    at.z = 0;
    GetObject().SetPosition(at);
}
