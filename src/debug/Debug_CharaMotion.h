#pragma once
// A motion test of one character loaded from a local test bundle: it is placed under "Canvas" and
// alternates the motions "atk" and "step".

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Object;
}

/// The test bundle is the application's data folder (the built-in resources' root) plus
/// TestBundlePath. A bundle that cannot be read is logged once and no character is made; co2 then
/// switches nothing.
class Debug_CharaMotion final : public engine::Component {
public:
    static constexpr const char* TestBundlePath = "AssetBundle/c00001";
    static constexpr const char* TestAsset = "c00001.prefab";
    /// The character whose frames the test character's sprite body shows.
    static constexpr const char* TestCharacter = "c00001";
    static constexpr const char* CanvasName = "Canvas";

    engine::Ref<engine::Object> testObject;

    engine::Routine co();
    engine::Routine co2();

protected:
    void Start() override;
};
