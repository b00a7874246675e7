#pragma once
// A character's shadow on the ground: it follows the character along the ground, stays down while it
// jumps, fades with it and takes on the shadow world's look; and the state all shadows share, the
// shadow material in force and the shadow world's wipe, which the background's world switch writes.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Runtime;
}

class ShadowBehaviour final : public engine::Component {
public:
    enum class KEEP { NONE = 0, SET = 1, KEEP = 2 };

    static constexpr const char* AnotherWorldMaterial = "AnotherWorldShadowMaterial";

    /// The shadow material's name under ScrollBgMaterialManager::MaterialFolder; empty for the template's own.
    static const std::string& MaterialName() { return materialName_; }
    static void SetMaterialName(std::string name) { materialName_ = std::move(name); }
    /// The wipe radius of the shadow world, in canvas units.
    static float AnotherWorldR() { return anotherWorldR_; }
    static void SetAnotherWorldR(float radius) { anotherWorldR_ = radius; }
    static engine::Vector2 AnotherWorldCenter() { return anotherWorldCenter_; }
    static void SetAnotherWorldCenter(engine::Vector2 center) { anotherWorldCenter_ = center; }
    /// Which world is drawn inside the wipe circle: 0 or 1, as the background materials' "_change".
    static int32_t AnotherWorldChange() { return anotherWorldChange_; }
    static void SetAnotherWorldChange(int32_t change) { anotherWorldChange_ = change; }

    /// Switches the shadows to the shadow world: the shadow material becomes AnotherWorldMaterial, and
    /// every shadow of the runtime's scene not yet in the shadow world takes it now.
    static void SetWorld(engine::Runtime& runtime);

    /// Tests only: the empty material name and a wipe of radius 0 at the origin.
    static void Reset();

    /// The shadow follows the object from now on.
    void Following(engine::Object& following);
    /// Added to the shadow's local position at each placement.
    void Offset(engine::Vector3 offset) { m_Offset = offset; }
    /// true keeps the height of the next placement from then on.
    void KeepPosY(bool keep) { m_KeepY = keep ? KEEP::SET : KEEP::NONE; }

    bool IsAnotherWorld() const { return m_AnotherWorld; }
    /// The value written to "_FRate" at the next placement.
    float AnotherWorldRate() const { return m_AnotherWorldRate; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { m_Following = nullptr; }

private:
    void SetShadowMaterial(const std::string& name);
    void WriteBgColors();
    /// Marks the shadow as in the shadow world, writes the wipe and draws its own "_FRate" start.
    void EnterAnotherWorld();
    void WriteWipe();

    inline static std::string materialName_;
    inline static float anotherWorldR_ = 0;
    inline static engine::Vector2 anotherWorldCenter_{0, 0};
    inline static int32_t anotherWorldChange_ = 0;

    bool isSkeleton_ = false;
    engine::Ref<engine::Object> m_Following;
    engine::Vector3 m_Offset{0, 0, 0};
    bool m_Start = false;
    bool m_AnotherWorld = false;
    float m_AnotherWorldRate = 0;
    KEEP m_KeepY = KEEP::NONE;
    float m_y = 0;
};
