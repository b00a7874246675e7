// The objects an action-script player creates and registers, and the one-shot players.
#include "script/TvActionScript.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/BuiltinTemplate.h"
#include "script/CharacterBodySkeleton.h"
#include "script/CharacterManager.h"
#include "script/TimeEvent.h"
#include "script/TimeEventController.h"
#include "script/TvActionTime.h"
#include "script/TvEmitter.h"
#include "ui/TweenExtra.h"

#include <charconv>
#include <utility>

namespace {

constexpr int32_t OwnCanvasOrder = 24;
constexpr float FadeOutSeconds = 0.3f;

/// The first of the scene objects that exists; nullptr when none does.
engine::Object* FirstFound(engine::Runtime& runtime, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (engine::Object* found = runtime.Find(name)) return found;
    return nullptr;
}

/// A canvas of the object's own, drawn over its parent's, made when it has none.
void GiveOwnCanvas(engine::Object& object) {
    auto* canvas = object.GetComponent<engine::Canvas>();
    if (!canvas) canvas = &object.AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(OwnCanvasOrder);
}

/// The effect id of a file name: the text between its first and second "e" ("e10005" gives 10005).
std::optional<int32_t> EffectId(std::string_view file) {
    const auto first = file.find('e');
    if (first == std::string_view::npos) return std::nullopt;
    std::string_view id = file.substr(first + 1);
    // Without a second "e", find gives npos and substr takes the rest, so "e10005" leaves "10005"
    // and "e12e3" leaves "12".
    id = id.substr(0, id.find('e'));
    int32_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text has to be one int32_t: "e12x" stops at the "x", "effect" leaves "ff", a bare
    // "e" leaves nothing and "e9999999999" overflows; each gives nullopt.
    if (error != std::errc() || end != id.data() + id.size() || id.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Objects made in a start section are entered twice: LoadAction can empty m_ObjectDict_ but leaves
// m_startDict_ alone, which is how DeleteAllEffect still reaches them later.
void TvActionScript::Register(const std::string& name, engine::Object& object) {
    AddObject(name, object);
    if (InStartSection()) m_startDict_.insert_or_assign(name, engine::Ref<engine::Object>(object));
}

// The new object is placed with the current CreateOffset and CreateScale. Without a
// CharacterManager or a matching template the call logs, registers nothing and returns nullptr.
engine::Object* TvActionScript::CreateFromTemplate(const std::string& name, const std::string& directory,
                                                   const std::string& file, bool deleteFlag) {
    // Taken before anything can fail, so a failed call uses up a number too. CreateEffect draws on
    // the same counter.
    const uint32_t index = m_createIndex_++;
    // A name in use is only logged; the new object is still made and registered.
    if (m_ObjectDict_.contains(name)) engine::Log(engine::LogLevel::Error, "error: add prefab" + name);
    engine::Runtime& runtime = GetRuntime();
    engine::Object* parent = CreateRoot.Get();
    if (!parent) parent = FirstFound(runtime, {"EffectRoot", "AfterCanvasRoot"});
    if (!parent) parent = GetObjInDict("self");
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* object = manager ? manager->LoadTemplate(directory, file, *this) : nullptr;
    if (!object) {
        engine::Log(engine::LogLevel::Error, "action script " + m_resourceName_ + ": no template " + directory + "/" + file);
        return nullptr;
    }
    object->SetParent(parent, false);
    object->SetLocalPosition(CreateOffset);
    object->SetLocalScale(CreateScale);
    // The number goes into the scene name alone: "fire" with index 3 becomes "fire3" in the scene,
    // while its registry key stays "fire".
    object->SetName(name + std::to_string(index));
    Register(name, *object);
    if (!InStartSection()) m_DeletePool_.emplace_back(*object);
    // LoadAction destroys the listed objects when it starts another section, unless it comes
    // straight from setup.
    if (deleteFlag) m_DeleteEffectList_.emplace_back(*object);
    return object;
}

// Works like CreateFromTemplate, but has CharacterManager load a character by the id in the file
// name. Each failure is logged and returns nullptr before anything is registered.
engine::Object* TvActionScript::CreateEffect(const std::string& name, const std::string& file, bool skeletonRoot,
                                             bool deleteFlag) {
    const std::string sceneName = name + std::to_string(m_createIndex_++);
    if (m_ObjectDict_.contains(name)) engine::Log(engine::LogLevel::Error, "error: add effect" + sceneName);
    engine::Runtime& runtime = GetRuntime();
    engine::Object* parent = CreateRoot.Get();
    if (!parent) {
        const engine::Object* self = GetObjInDict("self");
        // A self object with a CharacterBodySkeleton sends its effects to "EffectRoot";
        // skeletonRoot switches that off, and "Effects" is used as for a self without a skeleton.
        const bool skeletal = self && self->GetComponent<CharacterBodySkeleton>() && !skeletonRoot;
        parent = runtime.Find(skeletal ? "EffectRoot" : "Effects");
    }
    if (!parent) parent = GetObjInDict("self");
    const auto id = EffectId(file);
    if (!id) {
        engine::Log(engine::LogLevel::Error, "action script " + m_resourceName_ + ": effect file \"" + file +
                                                 "\" holds no effect id, no effect made");
        return nullptr;
    }
    CharacterManager* manager = CharacterManager::getInstance();
    engine::Object* effect = manager ? manager->LoadCharacterEx("e", *id, "EffectDefault", file, parent) : nullptr;
    if (!effect) {
        engine::Log(engine::LogLevel::Error, "action script " + m_resourceName_ + ": no effect " + file);
        return nullptr;
    }
    // An effect with a body is set to go away when its motion ends. ActionUpdate later drops its
    // registry entry, as it erases references to destroyed objects.
    if (auto* body = effect->GetComponent<CharacterBodyBehaviour>()) body->SetIsMotionEndDestroy(true);
    effect->SetLocalPosition(CreateOffset);
    effect->SetLocalScale(CreateScale);
    effect->SetName(sceneName);
    Register(name, *effect);
    // Effects follow the player: once it has a canvas, as after ChangeAllCanvas, new effects get
    // their own as well.
    if (GetComponent<engine::Canvas>()) GiveOwnCanvas(*effect);
    if (deleteFlag) m_DeleteEffectList_.emplace_back(*effect);
    return effect;
}

// Unlike the other two makers, this one ignores CreateRoot, requires "EffectRoot" and uses the
// label unnumbered as both scene name and registry key.
engine::Object* TvActionScript::CreateParticle(const std::string& emitterName, const std::string& label) {
    if (m_ObjectDict_.contains(label)) engine::Log(engine::LogLevel::Error, "error: add prefab" + label);
    engine::Runtime& runtime = GetRuntime();
    engine::Object* root = runtime.Find("EffectRoot");
    if (!root) {
        engine::Log(engine::LogLevel::Error, "action script " + m_resourceName_ + ": no \"EffectRoot\" for the emitter " +
                                                 emitterName + ", " + label + " not made");
        return nullptr;
    }
    TvEmitter& emitter = BuiltinTemplate::InstantiateWith<TvEmitter>(runtime, EmitterTemplatePath, m_resourceName_);
    engine::Object& object = emitter.GetObject();
    object.SetParent(root, false);
    object.SetLocalPosition(CreateOffset);
    object.SetLocalScale(CreateScale);
    if (!emitter.Setup(emitterName, root)) {
        // Nothing would ever reach an emitter that no registry holds.
        runtime.Destroy(object);
        return nullptr;
    }
    object.SetName(label);
    Register(label, object);
    return &object;
}

std::vector<engine::Object*> TvActionScript::GetCreateEffectList() const {
    std::vector<engine::Object*> objects;
    for (const auto& [name, ref] : m_ObjectDict_)
        if (engine::Object* object = ref.Get()) objects.push_back(object);
    return objects;
}

// Fades only what m_ObjectDict_ still holds. The objects stay registered and are not destroyed
// here.
void TvActionScript::AllEffectFadeOut() {
    for (engine::Object* object : GetCreateEffectList())
        TweenExtra::FadeTo(*object, 0, FadeOutSeconds, 0, engine::TweenLoop::None, engine::Ease::linear, {});
}

void TvActionScript::DeleteAllEffect() {
    // m_startDict_ is walked too, since it can hold setup objects that LoadAction has dropped from
    // m_ObjectDict_.
    for (const Registry* registry : {&m_ObjectDict_, &m_startDict_})
        for (const auto& [name, ref] : *registry)
            if (engine::Object* object = ref.Get()) GetRuntime().Destroy(*object);
    m_ObjectDict_.clear();
    m_startDict_.clear();
    m_DeleteEffectList_.clear();
}

void TvActionScript::ChangeAllCanvas() {
    GiveOwnCanvas(GetObject());
    for (engine::Object* object : GetCreateEffectList()) GiveOwnCanvas(*object);
}

// "target" and "hit" are reserved and win over registered objects of that name. "hit" gives the
// first hit target that still exists. Whatever cannot be resolved falls back to TargetPosition,
// and only an unknown name is logged.
engine::Vector3 TvActionScript::getTargetPosition(const std::string& name) const {
    if (name == "target") return TargetPosition;
    if (name == "hit") {
        for (const auto& ref : HitTargetList)
            if (const engine::Object* target = ref.Get()) return target->Position();
        return TargetPosition;
    }
    if (const engine::Object* object = GetObjInDict(name)) return object->Position();
    engine::Log(engine::LogLevel::Error, "not find:" + name);
    return TargetPosition;
}

// Wraps the action in a TimeEvent created with the player's object and queues it. An empty action
// or a missing scheduler drops the request silently.
void TvActionScript::RequestFunc(Action action) {
    if (!action) return;
    TimeEventController* scheduler = TimeEventController::getInstance();
    if (!scheduler) return;
    auto event = std::make_shared<TimeEvent>(&GetObject());
    event->SetEvent(std::move(action));
    scheduler->Request(std::move(event));
}

engine::Object* TvActionScript::PlayAndEndDelete(const std::string& file, const std::string& tag, Action onEnd,
                                                 engine::Object* self, engine::Vector3 offset, engine::Vector3 scale) {
    return Play(file, tag, std::move(onEnd), self, true, &offset, &scale);
}

engine::Object* TvActionScript::PlayAndEndDelete(const std::string& file, const std::string& tag, Action onEnd,
                                                 engine::Object* self) {
    return Play(file, tag, std::move(onEnd), self, true, nullptr, nullptr);
}

// Without end deletion ActionUpdate neither calls onEnd nor destroys the player, so the object
// stays until something else removes it.
engine::Object* TvActionScript::CreatePlayObject(const std::string& file, const std::string& tag, Action onEnd,
                                                 engine::Object* self) {
    return Play(file, tag, std::move(onEnd), self, false, nullptr, nullptr);
}

// Builds a player with no self object and starts the section at once; lines due at time zero run
// before the parent, position and name are set.
TvActionScript& TvActionScript::CreateTutorialPlayer(engine::Runtime& runtime, engine::Object* players,
                                                     const std::string& script, const std::string& section) {
    auto& player = BuiltinTemplate::InstantiateWith<TvActionScript>(runtime, PlayerTemplatePath, script);
    engine::Object& object = player.GetObject();
    // The command set has to be on the object before LoadSetup looks for it there. When none is
    // registered, the player still runs.
    if (auto commands = runtime.Registry().Create(TutorialCommandSetName)) object.AddComponent(std::move(commands));
    else engine::Log(engine::LogLevel::Warning, script + ": no " + TutorialCommandSetName + " is registered");
    player.Setup(script, nullptr);
    player.LoadAction(section);
    object.SetParent(players ? players : runtime.Find(PlayersRootName), false);
    object.SetLocalPosition({0, 0, 0});
    object.SetName(script);
    return player;
}

// Shared body of the one-shot makers. It returns nullptr only when there is no runtime: self's own
// is used, or the current one without a self.
engine::Object* TvActionScript::Play(const std::string& file, const std::string& tag, Action onEnd,
                                     engine::Object* self, bool endDelete, const engine::Vector3* offset,
                                     const engine::Vector3* scale) {
    engine::Runtime* runtime = self ? &self->GetRuntime() : engine::Runtime::Current();
    if (!runtime) return nullptr;
    auto* player = &BuiltinTemplate::InstantiateWith<TvActionScript>(*runtime, PlayerTemplatePath, file);
    engine::Object* object = &player->GetObject();
    player->oneShot_ = true;
    // Scale and offset are set before LoadAction, whose first walk can already create objects with
    // them.
    if (scale) player->CreateScale = *scale;
    if (offset) player->CreateOffset = *offset;
    player->Setup(file, self);
    object->SetParent(runtime->Find(PlayersRootName), false);
    player->LoadAction(tag);
    // Set after the first walk. ActionUpdate tests for the end anew on each call, so a section
    // that was over within LoadAction still gets its callback and deletion from a later Update.
    player->SetMotionEndDelete(endDelete);
    player->OnEndFunc = std::move(onEnd);
    object->SetName(file + "_" + tag);
    return object;
}
