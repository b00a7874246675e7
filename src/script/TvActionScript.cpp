/*
 * Loads an action script's sections, links the player to the command sets that carry out its
 * lines, and resolves the subject names in those lines to objects. The set-up functions store the
 * resource name, take a section map from the line cache and call LoadSetup last, because it plays
 * a section and needs the map and self object in place. Objects sit in three registries of weak
 * handles, which lookup, pausing, stopping and destruction each cover to a different extent.
 */
#include "script/TvActionScript.h"

#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "content/OwnMaterial.h"
#include "engine/Animator.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "script/ActionScriptCommandSet.h"
#include "script/BattleFieldPort.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterManager.h"
#include "script/TimeEventController.h"
#include "script/TimeSequenceData.h"
#include "script/TvActionTime.h"

#include <algorithm>
#include <utility>

namespace {

TvActionScriptResource* ScriptCache(const std::string& name) {
    TvActionScriptResource* cache = TvActionScriptResource::Instance();
    if (!cache) engine::Log(engine::LogLevel::Error, "action script " + name + ": no line cache, it has no sections");
    return cache;
}

}  // namespace

void TvActionScript::Reset() {
    m_createIndex_ = 0;
    m_systemStaticIndex_ = 0;
}

TvActionScript::~TvActionScript() { DropLines(); }

void TvActionScript::SetUp() {
    // Incremented before use, so the first player after Reset gets index 1.
    m_SystemIndex_ = ++m_systemStaticIndex_;
    m_TvTimer_ = GetComponent<TvActionTime>();
    if (!m_TvTimer_) m_TvTimer_ = &GetObject().AddComponent<TvActionTime>();
}

float TvActionScript::Clock() const {
    const TvActionTime* timer = m_TvTimer_.Get();
    // Before SetUp has run, or once the timer component is destroyed, the clock reads 0.
    return timer ? timer->FMActionTime() : 0;
}

void TvActionScript::UseScript(std::shared_ptr<const TvActionScriptResource::SectionMap> script) {
    // A script that could not be loaded becomes an empty map, so callers see a script without
    // sections and not a null pointer.
    m_Actions_ = script ? std::move(script) : std::make_shared<const TvActionScriptResource::SectionMap>();
}

void TvActionScript::Setup(const std::string& name, engine::Object* self) {
    GetBattleFieldPort().AddPauseBehaviour(GetObject());
    m_resourceName_ = name;
    SetSelfObject(self);
    TvActionScriptResource* cache = ScriptCache(name);
    UseScript(cache ? cache->GetScriptAction(name) : nullptr);
    LoadSetup();
}

void TvActionScript::Setup(std::string_view type, int32_t id, engine::Object* self, const std::string& /*defaultAction*/) {
    GetBattleFieldPort().AddPauseBehaviour(GetObject());
    // The self object has to be set before the overload below is called, since that one already
    // runs LoadSetup. The empty string only selects that overload; its value is ignored.
    SetSelfObject(self);
    Setup(type, id, std::string());
}

void TvActionScript::Setup(std::string_view type, int32_t id, const std::string& /*defaultAction*/) {
    // Type and id are kept beside the combined name because getActionText builds the character's
    // resource path from them.
    m_resourceType_ = std::string(type);
    m_resourceIndex_ = id;
    m_resourceName_ = CharacterManager::ResourceName(type, id);
    TvActionScriptResource* cache = ScriptCache(m_resourceName_);
    UseScript(cache ? cache->GetAction(m_resourceName_) : nullptr);
    LoadSetup();
}

void TvActionScript::SetupInOtherAction(const std::string& path, const std::string& name, engine::Object* self) {
    GetBattleFieldPort().AddPauseBehaviour(GetObject());
    m_resourceName_ = name;
    SetSelfObject(self);
    TvActionScriptResource* cache = ScriptCache(name);
    UseScript(cache ? cache->GetOtherAction(path, name) : nullptr);
    LoadSetup();
}

// Swaps the section map only: LoadSetup is not run again, and the registries and the lines already
// built stay as they are.
void TvActionScript::ResetAction() {
    TvActionScriptResource* cache = ScriptCache(m_resourceName_);
    UseScript(cache ? cache->GetAction(m_resourceName_) : nullptr);
}

BossCommandSet* TvActionScript::BossActioinScript() const { return m_BossActioinScript_.Get(); }
TutorialCommandSet* TvActionScript::TutorialActionScript() const { return m_TutorialActionScript_.Get(); }

// Serves both command sets, which offer the same four callbacks. Once the player is gone, these
// answer with an empty text or nullptr, or do nothing.
template <typename Set>
void TvActionScript::Connect(Set& set) {
    // The set may outlive the player: every callback holds it weakly.
    const engine::Ref<TvActionScript> player = this;
    set.ActionName = [player] { return player ? player->CurrentAction() : std::string(); };
    set.GetObjInDict = [player](const std::string& name) { return player ? player->GetObjInDict(name) : nullptr; };
    set.AddObject = [player](const std::string& name, engine::Object& object) {
        if (player) player->AddObject(name, object);
    };
    set.CreateTimeEvent = [player](const std::string& commandName, float time) {
        return player ? player->CreateTimeEvent(commandName, time) : nullptr;
    };
}

void TvActionScript::ConectBossAction(BossCommandSet& set) {
    m_BossActioinScript_ = &set;
    Connect(set);
    const engine::Ref<TvActionScript> player = this;
    // The player's own OnAttackDamage is looked up at each call, so a handler assigned or replaced
    // after connecting still takes effect.
    set.OnAttackDamage = [player](const std::string& actionName, int32_t index, int32_t count) {
        if (player && player->OnAttackDamage) player->OnAttackDamage(actionName, index, count);
    };
}

void TvActionScript::ConectTutorialAction(TutorialCommandSet& set) {
    m_TutorialActionScript_ = &set;
    Connect(set);
}

engine::Object* TvActionScript::GetObjInDict(const std::string& name) const {
    if (name == "self") {
        // A self object that has been destroyed reads as nullptr here, so "self" then falls back
        // to the player's own object.
        if (engine::Object* self = m_SelfObject_.Get()) return self;
        return &GetObject();
    }
    if (name == "self_shadow") {
        engine::Object* holder = m_SelfObject_.Get() ? m_SelfObject_.Get() : &GetObject();
        const auto* body = holder->GetComponent<CharacterBodyBehaviour>();
        return body ? body->ShadowObject() : nullptr;
    }
    if (name == "system") return nullptr;
    // The first registry that has the name decides. If its object has been destroyed the answer is
    // nullptr, even when a later registry holds a live object under the same name.
    for (const Registry* registry : {&m_ObjectDict_, &m_ObjectFindDict_, &m_startDict_})
        if (const auto found = registry->find(name); found != registry->end()) return found->second.Get();
    return nullptr;
}

void TvActionScript::AddObject(const std::string& name, engine::Object& object) {
    // The object that held the name before is not destroyed; this registry merely stops tracking
    // it.
    m_ObjectDict_.insert_or_assign(name, engine::Ref<engine::Object>(object));
}

void TvActionScript::SetPause(bool pause) {
    BattleFieldPort& field = GetBattleFieldPort();
    for (const auto& [name, ref] : m_ObjectDict_) {
        engine::Object* object = ref.Get();
        if (!object) continue;
        // This asks whether the field gave an answer, not whether the object is paused: a running
        // object answers false and still belongs in this branch. Objects the field gives no answer
        // for only have their animator switched.
        if (const auto paused = field.IsPause(*object)) {
            if (*paused != pause) field.CharacterPause(*object, pause);
        } else if (auto* animator = object->GetComponent<engine::Animator>()) {
            animator->SetEnabled(!pause);
        }
    }
    // Line events are owned by the "self" object, so the same lookup finds them in the queue.
    // Events that others requested for that owner are paused along with them.
    if (TimeEventController* scheduler = TimeEventController::getInstance())
        scheduler->PauseObject(pause, GetObjInDict("self"));
}

// Only handles are dropped here, and the registered objects live on. m_startDict_ is kept, so
// objects made in the start sections can still be found by name.
void TvActionScript::StopAction() {
    CancelSequence();
    m_ObjectDict_.clear();
    m_ObjectFindDict_.clear();
    m_SubActionScriptList_.clear();
    m_actionName_.clear();
}

std::vector<std::string> TvActionScript::getActionNameList() const {
    return m_Actions_ ? TvActionScriptResource::ActionNames(*m_Actions_) : std::vector<std::string>{};
}

std::vector<std::string> TvActionScript::AllEffectList() const {
    std::vector<std::string> files;
    if (!m_Actions_) return files;
    // Gives one entry for each "create" line, duplicates included. The fields 0, a, create, b, c
    // yield "c", and a line that stops after b yields an empty text, so callers must expect empty
    // entries.
    for (const auto& [tag, lines] : *m_Actions_)
        for (const auto& fields : lines)
            if (fields.size() > 2 && fields[2] == "create") files.push_back(fields.size() > 4 ? fields[4] : std::string());
    return files;
}

std::string TvActionScript::getActionText() const {
    std::shared_ptr<engine::TextAsset> text;
    // A body component decides where the text comes from. Without one, an object named "x" reads
    // "x.bytes" in ScriptFolder; with one, the path is built from the stored type and id. A text
    // that cannot be loaded gives an empty string.
    if (!GetComponent<CharacterBodyBehaviour>())
        text = AssetBundleCache::GetTextAsset(std::string(ScriptFolder) + GetObject().Name() + ".bytes");
    else
        text = CharacterResource::Load<engine::TextAsset>(CharacterManager::ResourceName(m_resourceType_, m_resourceIndex_) +
                                                          "/Other/action.bytes");
    return text ? text->bytes : std::string();
}

void TvActionScript::OnDestroy() {
    CreateRoot = nullptr;
    m_SelfObject_ = nullptr;
    engine::Runtime& runtime = GetRuntime();
    // An object can be listed more than once, as Register puts those of the start sections into
    // two registries. Remembering the treated ones keeps each from being ended or destroyed twice
    // by treat.
    std::vector<engine::Object*> treated;
    const auto treat = [&](engine::Object* object) {
        if (!object || std::find(treated.begin(), treated.end(), object) != treated.end()) return;
        treated.push_back(object);
        // A sprite body ends its motion and removes itself.
        if (auto* body = object->GetComponent<CharacterBodyImage>()) body->SetMotionRepeat(false);
        else runtime.Destroy(*object);
    };
    // m_ObjectFindDict_ is left out on purpose of the walk: its entries are forgotten further down
    // without their objects being destroyed.
    for (const Registry* registry : {&m_ObjectDict_, &m_startDict_})
        for (const auto& [name, ref] : *registry) treat(ref.Get());
    for (const auto& ref : Loops) treat(ref.Get());
    // These do not go through treat, so an object with a sprite body is destroyed outright here
    // and not left to finish its motion.
    for (const auto& ref : m_DeleteEffectList_)
        if (engine::Object* object = ref.Get()) runtime.Destroy(*object);
    AssetBundleCache::CollectAssetBundle(*this);
    OwnMaterial::DestroyCopies(GetObject(), true);
    for (const auto& ref : m_SubActionScriptList_)
        if (engine::Object* object = ref.Get()) runtime.Destroy(*object);
    m_ObjectFindDict_.clear();
    m_startDict_.clear();
    m_DeleteEffectList_.clear();
    DropLines();
    // Only a player made by Play takes its object along. For others the object stays, and it is up
    // to its holder when it goes.
    if (oneShot_) runtime.Destroy(GetObject());
}
