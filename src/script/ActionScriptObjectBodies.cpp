/*
 * Carries out the script words that make, name, layer and destroy objects, each as one static call
 * that gets the parsed line and the player running it. The bodies share state through that player:
 * its dictionaries map names to objects, Loops holds the repeating ones, and sub-players are
 * listed or registered there, so one word can act on what an earlier one made. A sub-player is
 * configured first and started afterwards. Priority sorts a subject into a layer by changing its
 * parent, its local depth and the components tied to its depth, and it allows for components that
 * an earlier line of the same frame has queued for destruction.
 */
#include "script/ActionScriptObjectBodies.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/ActionScriptBodies.h"
#include "script/BattleEnemyPort.h"
#include "script/BattleFieldPort.h"
#include "script/BattlePartyPort.h"
#include "script/BuiltinTemplate.h"
#include "script/CharaPosZSetBehaviour.h"
#include "script/CharaTraceZBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterFollowSkeletonSlotPos.h"
#include "script/EventsPort.h"
#include "script/MovieOverlaySet.h"
#include "script/ScriptParameter.h"
#include "script/SelfFadeDestroy.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionScript.h"
#include "ui/ParticleEndDestroy.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr std::string_view MovieScreenPath = "Prefabs/Common/MovieScreen";
constexpr std::string_view LoginBonusNode = "login_bonus";
constexpr float DepthPerOrder = 0.01f;
constexpr float AllLayerDepth = 250;

enum class Layer : uint8_t { Back, SelfFront, Front, AllBack, AllFront, FullBurst, UiAfter, PopupAfter, Player };

// An unknown word gives nullopt, which Priority treats as nothing more to do. The map is built
// once, and its string_view keys stay valid because they point at literals.
std::optional<Layer> LayerOf(std::string_view word) {
    static const std::unordered_map<std::string_view, Layer> layers = {
        {"back", Layer::Back},         {"self_front", Layer::SelfFront}, {"front", Layer::Front},
        {"all_back", Layer::AllBack},  {"all_front", Layer::AllFront},   {"full_burst", Layer::FullBurst},
        {"ui_after", Layer::UiAfter},  {"popup_after", Layer::PopupAfter}, {"player", Layer::Player},
    };
    const auto found = layers.find(word);
    if (found == layers.end()) return std::nullopt;
    return found->second;
}

bool IsLocal(const std::string& flag) { return flag == "local"; }

/// The object's first T that no earlier line of this frame has queued for destruction.
template <typename T>
T* LiveComponent(const engine::Object& object) {
    // A component queued for destruction can still be listed here. Without the check, a second
    // priority line in the same frame could settle on a follower that is about to vanish.
    for (T* component : object.GetComponents<T>())
        if (!component->IsDestroyQueued()) return component;
    return nullptr;
}

/// Sets the player up on the file without self object and starts the section.
void StartFile(TvActionScript& sub, const std::string& file, const std::string& section) {
    sub.Setup(file, nullptr);
    sub.LoadAction(section);
}

void SetLocalZ(engine::Object& object, float z) {
    engine::Vector3 position = object.LocalPosition();
    position.z = z;
    object.SetLocalPosition(position);
}

/// Re-parents under the parent keeping the world placement; false without a parent.
bool MoveUnder(engine::Object& subject, engine::Object* parent) {
    // The false result lets a caller skip depth or sibling changes that only make sense under the
    // new parent.
    if (!parent) return false;
    subject.SetParent(parent, true);
    return true;
}

/// The first "Default" among the canvas and its descendants, depth first.
engine::Object* BossLayer(engine::Runtime& runtime, std::string_view canvas) {
    engine::Object* root = runtime.Find(canvas);
    return root ? root->FindDescendant("Default") : nullptr;
}

/// The first descendant of the name, depth first, the root itself not included.
engine::Object* Descendant(const engine::Object& root, std::string_view name) {
    // The search starts at the children because FindDescendant also tests the object it is called
    // on, so a root that bears the wanted name would otherwise return itself.
    for (engine::Object* child : root.Children())
        if (engine::Object* found = child->FindDescendant(name)) return found;
    return nullptr;
}

/// "back", "self_front" and "front": near the self object; trace is the subject's depth follower, if it got one.
void PlaceNearSelf(Layer layer, engine::Object& subject, CharaTraceZBehaviour* trace, float order,
                   const TvActionScript& player) {
    engine::Runtime& runtime = subject.GetRuntime();
    engine::Object* self = player.GetObjInDict("self");
    const bool ownSkeleton = player.GetComponent<CharacterBodySkeleton>() != nullptr;
    // The offset for the front layers; both "back" branches below replace it with +1 in place of
    // -1. Order 5 gives -0.95 in front and 1.05 behind.
    float traceOffset = order * DepthPerOrder - 1;
    if (layer == Layer::SelfFront) {
        // World placement is not kept here, unlike in MoveUnder, so the subject's local values now
        // count from the self object. Without a self object the subject keeps its parent, but the
        // steps after the branches still run.
        if (self) subject.SetParent(self, false);
    } else if (layer == Layer::Back && self && self->GetComponent<CharacterBodySkeleton>()) {
        MoveUnder(subject, runtime.Find("CanvasBackBoss"));
        traceOffset = order * DepthPerOrder + 1;
    } else {
        if (layer == Layer::Back) traceOffset = order * DepthPerOrder + 1;
        if (MoveUnder(subject, player.getEffectParent())) {
            // With a follower the order goes into its offset below; without one it is added to the
            // local depth the subject has after re-parenting.
            if (!trace) SetLocalZ(subject, subject.LocalPosition().z + order * DepthPerOrder);
        } else {
            MoveUnder(subject, runtime.Find("Effects"));
        }
    }
    if (trace) {
        trace->SetTarget(self);
        trace->SetOffset(traceOffset);
    }
    // Runs last, so for "front" and "self_front" it overrides any depth set above when the
    // player's own object has a skeleton body.
    if (layer != Layer::Back && ownSkeleton) SetLocalZ(subject, 0);
}

}  // namespace

void ActionScriptObjectBodies::File(const TimeSequenceData& line, TvActionScript& player) {
    const std::string& word = line.CommandName();
    const bool placed = line.ParamCount() > 2;
    engine::Vector3 offset;
    engine::Vector3 scale;
    if (placed) {
        // Read before anything is made, so that a bad line leaves no half-made player behind.
        offset = {ScriptParameter::ParseFloat(word, line.MainParam2()), ScriptParameter::ParseFloat(word, line.MainParam3()), 0};
        scale = {ScriptParameter::ParseFloat(word, line.MainParam4()), ScriptParameter::ParseFloat(word, line.MainParam5()), 0};
    }
    engine::Runtime& runtime = player.GetRuntime();
    auto& sub = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, TvActionScript::PlayerTemplatePath,
                                                                  line.MainParam0());
    // Set ahead of StartFile, so that the section starts with its offset and scale in place.
    if (placed) {
        sub.CreateOffset = offset;
        sub.CreateScale = scale;
    }
    player.SubActionScriptList().emplace_back(sub.GetObject());
    StartFile(sub, line.MainParam0(), line.MainParam1());
    sub.GetObject().SetParent(runtime.Find(TvActionScript::PlayersRootName), false);
}

// Unlike File, this does not enter the new player in SubActionScriptList; it is reached through
// its label. Its parent is "Effects" when the calling player sits on a character body and that
// root exists, otherwise the calling player's own object.
void ActionScriptObjectBodies::CreateFile(const TimeSequenceData& line, TvActionScript& player) {
    engine::Runtime& runtime = player.GetRuntime();
    auto& sub = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, TvActionScript::PlayerTemplatePath,
                                                                  line.MainParam0());
    engine::Object& object = sub.GetObject();
    GetBattleFieldPort().AddPauseBehaviour(object);
    engine::Object* parent = player.GetComponent<CharacterBodyBehaviour>() ? runtime.Find("Effects") : nullptr;
    object.SetParent(parent ? parent : &player.GetObject(), true);
    const std::string& label = line.MainParam2();
    player.Register(label, object);
    // Scale and position are reset after re-parenting, which replaces the world placement
    // SetParent has just kept: the new player sits exactly on its parent's origin.
    object.SetLocalScale(engine::Vector3::One());
    object.SetLocalPosition({});
    object.SetName(label);
    // Must precede StartFile, so that the root is known before the section starts to create
    // anything.
    sub.CreateRoot = &object;
    StartFile(sub, line.MainParam0(), line.MainParam1());
}

void ActionScriptObjectBodies::Create(const TimeSequenceData& line, TvActionScript& player) {
    player.CreateEffect(line.MainParam0(), line.MainParam1(), false, IsLocal(line.MainParam2()));
}

// The "local" flag is p3 here but p2 in Create. In both, any other text, an empty one included,
// counts as not local.
void ActionScriptObjectBodies::Prefab(const TimeSequenceData& line, TvActionScript& player) {
    player.CreateFromTemplate(line.MainParam0(), line.MainParam1(), line.MainParam2(), IsLocal(line.MainParam3()));
}

void ActionScriptObjectBodies::Destroy(const TimeSequenceData& line, TvActionScript& player) {
    // Resolved before the names are erased, since the lookup goes by the name that the next lines
    // remove.
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    player.ObjectDict().erase(line.ObjectName());
    player.StartDict().erase(line.ObjectName());
    if (subject) player.GetRuntime().Destroy(*subject);
}

// p0 turns repetition on or off for both the character body, if there is one, and the lists of
// looping objects. p1 is optional and, when filled, attaches a SelfFadeDestroy with that number.
void ActionScriptObjectBodies::Repeat(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    if (!subject) return;
    const std::string& word = line.CommandName();
    const bool repeat = ScriptParameter::ParseBool(word, line.MainParam0());
    if (auto* body = subject->GetComponent<CharacterBodyBehaviour>()) body->SetMotionRepeat(repeat);
    if (!line.MainParam1().empty())
        subject->AddComponent<SelfFadeDestroy>().Setup(ScriptParameter::ParseFloat(word, line.MainParam1()), false);
    const auto mark = [subject, repeat](std::vector<engine::Ref<engine::Object>>& list) {
        // Removing the subject first keeps it in the list at most once however often the line
        // plays; with repeat off, the removal is all that happens.
        std::erase_if(list, [subject](const auto& ref) { return ref.Get() == subject; });
        if (repeat) list.emplace_back(*subject);
    };
    mark(player.Loops);
    engine::Object& own = player.GetObject();
    BattleEnemyPort& enemies = GetBattleEnemyPort();
    // Only a boss's script goes on to the boss's own effect list, and the boss's object itself is
    // never entered there.
    if (subject == &own || !enemies.IsBoss(own)) return;
    if (auto* effects = enemies.CreateEffects(own)) mark(*effects);
}

// A subject that is a boss is left alone. The checks run from special to general: slot followers
// brought to the front, then a skeleton-bodied self object, then the layer table.
void ActionScriptObjectBodies::Priority(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    const BattleEnemyPort& enemies = GetBattleEnemyPort();
    if (!subject || enemies.IsBoss(*subject)) return;
    engine::Runtime& runtime = player.GetRuntime();
    const std::string& word = line.CommandName();
    const std::string& layerWord = line.MainParam0();
    // Party members keep their depth component; other subjects lose theirs before being layered.
    // The "player" layer adds a new one further down.
    if (!GetBattlePartyPort().IsPartyMember(*subject))
        if (auto* depth = LiveComponent<CharaPosZSetBehaviour>(*subject)) runtime.Destroy(*depth);
    // A slot follower comes to the front through its offset alone: x and y stay, z becomes
    // FrontFollowDepth, and neither the parent nor p1 is touched.
    if (auto* follow = subject->GetComponent<CharacterFollowSkeletonSlotPos>();
        follow && (layerWord == "front" || layerWord == "all_front")) {
        engine::Vector3 offset = follow->Offset();
        offset.z = FrontFollowDepth;
        follow->SetOffset(offset);
        return;
    }
    CharaTraceZBehaviour* trace = nullptr;
    // Subjects of a boss's script get a depth follower, reused if a live one exists. PlaceNearSelf
    // sets its target and offset, while "all_back" and "all_front" remove it again.
    if (enemies.IsBoss(player.GetObject())) {
        trace = LiveComponent<CharaTraceZBehaviour>(*subject);
        if (!trace) trace = &subject->AddComponent<CharaTraceZBehaviour>();
    }
    const engine::Object* self = player.GetObjInDict("self");
    // Here the line layers the skeleton-bodied self object itself, so it moves between the boss
    // canvases instead of near itself. Only "back" and "front" exist for it; other words are
    // logged and change no parent.
    if (self && self->GetComponent<CharacterBodySkeleton>() && line.ObjectName() == "self") {
        if (layerWord == "back" || layerWord == "front") {
            if (engine::Object* parent = BossLayer(runtime, layerWord == "back" ? "CanvasBoss" : "CanvasBoss_After"))
                subject->SetParent(parent, false);
        } else {
            engine::Log(engine::LogLevel::Error, "ERROR: Boss Priority: " + layerWord + " !!!!!!!!!!!!!!!");
        }
        return;
    }
    const auto layer = LayerOf(layerWord);
    if (!layer) return;
    switch (*layer) {
    case Layer::Back:
    case Layer::SelfFront:
    case Layer::Front:
        // p1 is parsed only in the layers that use an order, so "ui_after", "popup_after" and
        // "player" work without it.
        PlaceNearSelf(*layer, *subject, trace, ScriptParameter::ParseFloat(word, line.MainParam1()), player);
        break;
    case Layer::AllBack:
    case Layer::AllFront: {
        const float order = ScriptParameter::ParseFloat(word, line.MainParam1());
        // These layers use a fixed depth, so every follower goes, including one added earlier in
        // this call. The order was parsed first, so a bad number throws before any follower is
        // removed.
        for (CharaTraceZBehaviour* follower : subject->GetComponents<CharaTraceZBehaviour>()) runtime.Destroy(*follower);
        const bool back = *layer == Layer::AllBack;
        // Order 3 ends at local z 250.03 for "all_back" and at -249.97 for "all_front".
        if (MoveUnder(*subject, runtime.Find(back ? "CanvasBackEffect" : "EffectRoot")))
            SetLocalZ(*subject, order * DepthPerOrder + (back ? AllLayerDepth : -AllLayerDepth));
        break;
    }
    case Layer::FullBurst:
        // The order is a sibling index in this layer, not a depth.
        if (MoveUnder(*subject, runtime.Find("CanvasUI/FullBurstEffect")))
            subject->SetSiblingIndex(ScriptParameter::ParseInt(word, line.MainParam1()));
        break;
    case Layer::UiAfter:
        MoveUnder(*subject, runtime.Find("AfterCanvasRoot"));
        break;
    case Layer::PopupAfter:
        MoveUnder(*subject, runtime.Find("SystemCanvas"));
        break;
    case Layer::Player:
        // The check passes over a component queued at the top of this call, so a subject outside
        // the party gets a fresh one, while a party member with a live one keeps it.
        if (MoveUnder(*subject, runtime.Find("BattleParty")) && !LiveComponent<CharaPosZSetBehaviour>(*subject))
            subject->AddComponent<CharaPosZSetBehaviour>();
        break;
    }
}

void ActionScriptObjectBodies::Particle(const TimeSequenceData& line, TvActionScript& player) {
    player.CreateParticle(line.MainParam1(), line.MainParam0());
}

void ActionScriptObjectBodies::FindChild(const TimeSequenceData& line, TvActionScript& player) {
    const engine::Object* subject = ActionScriptBodies::Subject(line, player);
    if (!subject) return;
    // Only direct children are compared and the first match wins; FindNode searches the whole tree
    // below the subject.
    for (engine::Object* child : subject->Children())
        if (child->Name() == line.MainParam1()) {
            // try_emplace keeps an existing entry: a second search under the same key does not
            // redirect it.
            player.ObjectFindDict().try_emplace(line.MainParam0(), *child);
            return;
        }
}

void ActionScriptObjectBodies::FindNode(const TimeSequenceData& line, TvActionScript& player) {
    const engine::Object* root = ActionScriptBodies::Subject(line, player);
    if (!root) return;
    const std::string& name = line.MainParam1();
    engine::Object* node = nullptr;
    // This one name is not searched for but stands for the reward node of the current login day. A
    // day count of 3 gives "Board/board_paper_day_w03/reward_day_03"; without a count nothing is
    // stored or logged.
    if (name != LoginBonusNode) {
        node = Descendant(*root, name);
        if (!node)
            engine::Log(engine::LogLevel::Error, "error: find_node " + player.GetObject().Name() + " " +
                                                     player.ResourceName() + " " + name);
    } else if (const auto days = GetEventsPort().LoginBonusDays(*root)) {
        node = root->Find(fmt::format("Board/board_paper_day_w{0:02}/reward_day_{0:02}", *days));
    }
    if (node) player.ObjectFindDict().try_emplace(line.MainParam0(), *node);
}

void ActionScriptObjectBodies::MovieInBattle(const TimeSequenceData& line, TvActionScript& player) {
    // The path is set on the class, not on an instance, and has to be there before the overlay is
    // instantiated.
    MovieOverlaySet::SetFilePath(line.MainParam0() + ".bytes");
    engine::Runtime& runtime = player.GetRuntime();
    auto& overlay = BuiltinTemplate::InstantiateWith<MovieOverlaySet>(runtime, MovieScreenPath, player.ResourceName());
    overlay.GetObject().SetParent(runtime.Find("AfterCanvasRoot"), false);
    // The callback holds a Ref and checks it, because the player may be destroyed while the movie
    // is still running.
    overlay.OnEnd = [watched = engine::Ref<TvActionScript>(player)] {
        if (TvActionScript* alive = watched.Get()) alive->IsMovie = false;
    };
}

void ActionScriptObjectBodies::EndDestroyParticle(const TimeSequenceData& line, TvActionScript& player) {
    engine::Object* subject = ActionScriptBodies::Subject(line, player);
    if (!subject) return;
    // The check keeps a repeated line from attaching a second component. Afterwards only the
    // ObjectDict entry goes; unlike Destroy, this body neither destroys the object nor touches
    // StartDict.
    if (!subject->GetComponent<ParticleEndDestroy>()) subject->AddComponent<ParticleEndDestroy>();
    player.ObjectDict().erase(line.ObjectName());
}
