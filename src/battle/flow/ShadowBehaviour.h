#pragma once
// The character shadows' class-wide state: the shadow material in force and the shadow world's wipe,
// which the background's world switch writes and every shadow reads.

#include "engine/Math.h"

#include <cstdint>
#include <string>

class ShadowBehaviour {
public:
    static constexpr const char* AnotherWorldMaterial = "AnotherWorldShadowMaterial";

    /// The shadow material's name under "Download/Other/Pack_Material/"; empty for the template's own.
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

    /// Switches the shadows to the shadow world: the shadow material becomes AnotherWorldMaterial.
    static void SetWorld();

    /// Tests only: the empty material name and a wipe of radius 0 at the origin.
    static void Reset();

private:
    inline static std::string materialName_;
    inline static float anotherWorldR_ = 0;
    inline static engine::Vector2 anotherWorldCenter_{0, 0};
    inline static int32_t anotherWorldChange_ = 0;
};
