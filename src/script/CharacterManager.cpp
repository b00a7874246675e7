#include "script/CharacterManager.h"

#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "engine/BuiltinResources.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"
#include "net/request/ResultScreens.h"
#include "script/BattleFieldPort.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterBodyImage.h"
#include "ui/SceneObjectExtentions.h"

#include <fmt/format.h>

namespace {

/// Depth first, the object itself first, inactive ones included.
engine::Object* FindNamed(engine::Object& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (engine::Object* child : root.Children())
        if (engine::Object* found = FindNamed(*child, name)) return found;
    return nullptr;
}

/// The bundle of a template path: up to the "/" after its "/Pack_" folder, else its folder.
std::string BundleOfTemplate(const std::string& path) {
    const auto pack = path.find("/Pack_");
    const auto end = pack == std::string::npos ? path.rfind('/') : path.find('/', pack + 1);
    return path.substr(0, end);
}

}  // namespace

std::string CharacterManager::ResourceName(std::string_view type, int32_t id) { return fmt::format("{}{:05d}", type, id); }

void CharacterManager::SetUp() {
    manager_ = this;
    engine::Log(engine::LogLevel::Info, "setup chara manager");
}

std::shared_ptr<engine::ViewTemplate> CharacterManager::BuiltinTemplate(std::shared_ptr<engine::ViewTemplate>& kept,
                                                                        std::string_view path) {
    if (kept) return kept;
    if (const auto builtins = AssetBundleCache::Builtins()) kept = builtins->Load<engine::ViewTemplate>(path);
    if (!kept) engine::Log(engine::LogLevel::Error, "character manager: no built-in template " + std::string(path));
    return kept;
}

engine::Object* CharacterManager::LoadCharacterEx(std::string_view type, int32_t id, const std::string& materialName,
                                                  const std::string& motionName, engine::Object* parent) {
    const bool effect = type == "e";
    const auto view = effect ? BuiltinTemplate(effectTemplate_, EffectTemplatePath)
                             : BuiltinTemplate(characterTemplate_, CharacterTemplatePath);
    if (!view) return nullptr;
    const std::string name = ResourceName(type, id);
    if (!parent) {
        engine::Log(engine::LogLevel::Error, fmt::format("NodeError: {}{}", type, id));
        parent = &GetObject();
    }
    const bool figure = type == "c" || type == "m";
    std::string material = materialName;
    if (figure && material == CharaMaterial && GetResultScreens().ActiveScene() != ResultScreens::SceneBattle)
        material = UiCharaMaterial;

    engine::Object& character = view->Instantiate(GetRuntime(), parent);
    auto* body = character.GetComponent<CharacterBodyImage>();
    if (body) {
        body->LoadSprite(name);
        body->SetMotion(motionName, 0);
        body->SetMaterial(material);
    } else {
        engine::Log(engine::LogLevel::Error, "character manager: the template of " + name + " has no sprite body");
    }
    character.SetName(name);
    GetBattleFieldPort().AddPauseBehaviour(character);
    if (effect && body) body->SetIsMotionEndDestroy(true);
    if (figure && body) AddShadow(character);
    return &character;
}

void CharacterManager::AddShadow(engine::Object& character) {
    engine::Runtime& runtime = GetRuntime();
    engine::Object* canvas = runtime.Find(ShadowCanvasName);
    if (!canvas) return;
    engine::Object* shadow = CharacterResource::Load<engine::Object>(std::string(ShadowTemplatePath));
    if (!shadow) {
        engine::Log(engine::LogLevel::Error, "character manager: no shadow template " + std::string(ShadowTemplatePath));
        return;
    }
    GetBattleFieldPort().FollowWithShadow(*shadow, character, false);
    if (engine::Object* battle = runtime.Find(BattleObjectName))
        if (engine::Object* inside = FindNamed(*battle, ShadowCanvasName)) canvas = inside;
    shadow->SetParent(canvas, false);
    SceneObjectExtentions::SetAdditiveColor(*shadow, engine::Color::Clear());
    shadow->SetLocalScale(engine::Vector3::One());
    shadow->SetLocalPosition({});
    character.GetComponent<CharacterBodyImage>()->SetShadowObject(shadow);
}

engine::Object* CharacterManager::LoadTemplate(const std::string& directory, const std::string& name,
                                               const IAssetBundleBorrowable& borrower) {
    const std::string path = "Download/" + directory + "/" + name + ".prefab";
    if (auto lent = AssetBundleCache::LendAssetBundle(BundleOfTemplate(path), borrower); !lent) {
        engine::Log(engine::LogLevel::Error, "character manager: " + lent.Error());
        return nullptr;
    }
    engine::Object* object = CharacterResource::Load<engine::Object>(path);
    if (object) object->SetName(name);
    return object;
}

void CharacterManager::PreLoadCharacter(const std::string& name) {
    if (CharaMotionSpriteResouces* cache = CharaMotionSpriteResouces::GetInstance()) cache->LoadMotionSprite(name);
}
