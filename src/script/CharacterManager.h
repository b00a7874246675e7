#pragma once
// Builds every sprite character and sprite effect on screen from its resource name: the object
// template, the sprite-frame body with its motion and material, the pause behaviour and the shadow.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ViewTemplate;
}
class CharacterBodyBehaviour;
class IAssetBundleBorrowable;

/// Registers itself as the instance when it comes into being; a later manager takes over.
class CharacterManager final : public engine::Component {
public:
    static constexpr std::string_view CharacterTemplatePath = "Prefabs/Chara/Chara";
    static constexpr std::string_view EffectTemplatePath = "Prefabs/Chara/Effect";
    static constexpr std::string_view ShadowTemplatePath = "Shadow/Shadow.prefab";
    static constexpr std::string_view ShadowCanvasName = "CanvasCharaShadow";
    static constexpr std::string_view BattleObjectName = "Battle";
    static constexpr std::string_view BossTemplateName = "/CharacterSkeleton.prefab";
    static constexpr std::string_view BossCanvasName = "CanvasBoss";
    /// Replaced by the UI variant for characters and enemies outside the battle scene.
    static constexpr std::string_view CharaMaterial = "DefaultCharaMaterial";
    static constexpr std::string_view UiCharaMaterial = "DefaultUIMaterial_AndAlpha";

    /// nullptr while none is registered or the registered one is gone.
    static CharacterManager* getInstance() { return manager_.Get(); }
    /// "c", "m" or "e" and five digits of the id ("c00012").
    static std::string ResourceName(std::string_view type, int32_t id);

    /// Builds the character or effect of that type and id under parent (the manager's own object
    /// when nullptr, logged as "NodeError: " and the type and id), starts its motion and sets its
    /// material. Characters and enemies get a shadow while the scene has "CanvasCharaShadow";
    /// effects destroy themselves when their motion ends. nullptr when the template is missing.
    engine::Object* LoadCharacterEx(std::string_view type, int32_t id, const std::string& materialName,
                                    const std::string& motionName, engine::Object* parent);
    /// Builds the boss of the name ("b50001") from its bundle's "CharacterSkeleton.prefab": names it,
    /// sets its script player up with the id after the "b" (a name whose id does not read builds the
    /// boss without script, logged), gives it a shadow on "CanvasCharaShadow" that keeps its height and
    /// gives "Body/Image"'s mesh renderer the sorting order of "CanvasBoss". nullptr when the template
    /// is missing.
    engine::Object* LoadSkeleton(const std::string& name);
    /// Lends the borrower the bundle of "Download/" + directory + "/" + name + ".prefab" and builds that
    /// template, named with the name; nullptr when it cannot be had.
    engine::Object* LoadTemplate(const std::string& directory, const std::string& name, const IAssetBundleBorrowable& borrower);
    /// Reads the sprite motions of the resource name into the motion cache ahead of use.
    void PreLoadCharacter(const std::string& name);
    /// Has no effect.
    void ClearCharacter(const std::string& /*name*/) {}

protected:
    void SetUp() override;

private:
    /// The template at the built-in path, kept once loaded; nullptr (logged) when missing.
    std::shared_ptr<engine::ViewTemplate> BuiltinTemplate(std::shared_ptr<engine::ViewTemplate>& kept, std::string_view path);
    /// The boss's shadow always goes under the scene's shadow canvas and keeps its height.
    void AddShadow(engine::Object& character, CharacterBodyBehaviour& body, bool boss);

    inline static engine::Ref<CharacterManager> manager_;
    std::shared_ptr<engine::ViewTemplate> characterTemplate_;
    std::shared_ptr<engine::ViewTemplate> effectTemplate_;
};
