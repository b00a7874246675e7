/*
 * Builds characters, effects, bosses and other templates as scene objects and wires them up.
 * Sprite figures and effects are instantiated from a built-in template that is kept after its
 * first load, while bosses and other prefabs are loaded by path through CharacterResource. Figures
 * and bosses share AddShadow, which does nothing unless the scene has the shadow canvas. A missing
 * template ends the build with nullptr; a missing body only leaves out the steps that need it.
 */
#include "script/CharacterManager.h"

#include "content/AssetBundleCache.h"
#include "content/CharacterResource.h"
#include "engine/BuiltinResources.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ViewTemplate.h"
#include "net/request/ResultScreens.h"
#include "script/BattleFieldPort.h"
#include "script/CharaMotionSpriteResouces.h"
#include "script/CharacterBodyImage.h"
#include "script/CharacterBodySkeleton.h"
#include "script/TvActionScript.h"
#include "ui/SceneObjectExtentions.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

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
    // "Download/Other/Pack_A/x.prefab" gives "Download/Other/Pack_A", and
    // "Download/Other/x.prefab" without such a folder gives "Download/Other". The search from pack
    // + 1 skips the slash in front of "Pack_". When no slash is found, end is npos and the whole
    // path is returned.
    const auto pack = path.find("/Pack_");
    const auto end = pack == std::string::npos ? path.rfind('/') : path.find('/', pack + 1);
    return path.substr(0, end);
}

/// The number after the "b" of a boss name: the second piece of the name split at every "b".
std::optional<int32_t> BossId(const std::string& name) {
    // Text before the first "b" is ignored: "b50001" gives 50001 and "b12b3" gives 12.
    const auto first = name.find('b');
    if (first == std::string::npos) return std::nullopt;
    const auto end = name.find('b', first + 1);
    const std::string_view piece = std::string_view(name).substr(first + 1, end == std::string::npos ? end : end - first - 1);
    int32_t id = 0;
    const auto [at, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The number must fill the whole piece, so "b12x", a bare "b" and a value too large for 32
    // bits all give nothing.
    if (error != std::errc() || at != piece.data() + piece.size() || piece.empty()) return std::nullopt;
    return id;
}

}  // namespace

// Five digits is the minimum width: "c" with 7 gives "c00007", while an id of 123456 keeps all six
// digits.
std::string CharacterManager::ResourceName(std::string_view type, int32_t id) { return fmt::format("{}{:05d}", type, id); }

void CharacterManager::SetUp() {
    manager_ = this;
    engine::Log(engine::LogLevel::Info, "setup chara manager");
}

std::shared_ptr<engine::ViewTemplate> CharacterManager::BuiltinTemplate(std::shared_ptr<engine::ViewTemplate>& kept,
                                                                        std::string_view path) {
    // A failed load leaves kept empty, so the next call tries again and logs again.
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
    // Only the default material name is swapped. Effects, and figures given another material, keep
    // what the caller asked for.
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
    // Reached without a sprite body too, so such an object is still named, registered for pausing
    // and returned to the caller.
    character.SetName(name);
    GetBattleFieldPort().AddPauseBehaviour(character);
    if (effect && body) body->SetIsMotionEndDestroy(true);
    if (figure && body) AddShadow(character, *body, false);
    return &character;
}

void CharacterManager::AddShadow(engine::Object& character, CharacterBodyBehaviour& body, bool boss) {
    engine::Runtime& runtime = GetRuntime();
    engine::Object* canvas = runtime.Find(ShadowCanvasName);
    // Checked before the shadow is loaded, so that no shadow object is built without a canvas to
    // hold it.
    if (!canvas) return;
    engine::Object* shadow = CharacterResource::Load<engine::Object>(std::string(ShadowTemplatePath));
    if (!shadow) {
        engine::Log(engine::LogLevel::Error, "character manager: no shadow template " + std::string(ShadowTemplatePath));
        return;
    }
    GetBattleFieldPort().FollowWithShadow(*shadow, character, boss);
    // A shadow that is not a boss's prefers the canvas of the same name below the battle object,
    // found even when inactive, and otherwise stays with the scene's canvas. The scene's canvas is
    // still needed for either, because its absence has already ended the method.
    if (engine::Object* battle = boss ? nullptr : runtime.Find(BattleObjectName))
        if (engine::Object* inside = FindNamed(*battle, ShadowCanvasName)) canvas = inside;
    shadow->SetParent(canvas, false);
    SceneObjectExtentions::SetAdditiveColor(*shadow, engine::Color::Clear());
    // Scale and position are local, so the shadow starts unscaled at the origin of the canvas
    // chosen above.
    shadow->SetLocalScale(engine::Vector3::One());
    shadow->SetLocalPosition({});
    body.SetShadowObject(shadow);
}

engine::Object* CharacterManager::LoadSkeleton(const std::string& name) {
    // The name doubles as the folder: "b50001" loads "b50001/CharacterSkeleton.prefab".
    engine::Object* boss = CharacterResource::Load<engine::Object>(name + std::string(BossTemplateName));
    if (!boss) {
        engine::Log(engine::LogLevel::Error, "character manager: no boss template " + name + std::string(BossTemplateName));
        return nullptr;
    }
    boss->SetName(name);
    const auto id = BossId(name);
    auto* player = boss->GetComponent<TvActionScript>();
    // A boss that lacks the id or the player is still built, only without a script. When both are
    // missing, the message names the id.
    if (!id || !player)
        engine::Log(engine::LogLevel::Error, "character manager: the boss " + name + " has " +
                                                 (id ? "no script player" : "no id after its \"b\"") + ", it plays no script");
    else player->Setup("b", *id, std::string());
    auto* body = boss->GetComponent<CharacterBodySkeleton>();
    if (!body) engine::Log(engine::LogLevel::Error, "character manager: the template of " + name + " has no skeletal body");
    else AddShadow(*boss, *body, true);
    engine::Object* image = boss->Find("Body/Image");
    auto* renderer = image ? image->GetComponent<engine::MeshRenderer>() : nullptr;
    const engine::Object* canvasObject = GetRuntime().Find(BossCanvasName);
    const auto* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    // The order is copied once, at build time, so a later change of the canvas's order does not
    // reach this renderer. Without the renderer or the canvas the template's own order stays.
    if (renderer && canvas) renderer->SetSortingOrder(canvas->SortingOrder());
    return boss;
}

engine::Object* CharacterManager::LoadTemplate(const std::string& directory, const std::string& name,
                                               const IAssetBundleBorrowable& borrower) {
    const std::string path = "Download/" + directory + "/" + name + ".prefab";
    // The bundle is lent to the borrower before the template is loaded, and a failed lend ends the
    // method with nothing built.
    if (auto lent = AssetBundleCache::LendAssetBundle(BundleOfTemplate(path), borrower); !lent) {
        engine::Log(engine::LogLevel::Error, "character manager: " + lent.Error());
        return nullptr;
    }
    engine::Object* object = CharacterResource::Load<engine::Object>(path);
    // A template that does not load goes back to the caller as nullptr, without a log line from
    // this method.
    if (object) object->SetName(name);
    return object;
}

void CharacterManager::PreLoadCharacter(const std::string& name) {
    // Without a cache instance the call does nothing.
    if (CharaMotionSpriteResouces* cache = CharaMotionSpriteResouces::GetInstance()) cache->LoadMotionSprite(name);
}
