#pragma once
// The effect over the base selection after an awakening: the awakened character's or stone's standing
// picture, the character's words, the awakening script and the result panel. Its OK destroys it.

#include "shell/ViewBase.h"

namespace engine {
class Object;
}

/// Main thread only.
class AfterAwakeningEffect final : public ViewBase {
public:
    static constexpr const char* BundlePath = "Download/UiScene/Pack_EnhancementBaseSelect";
    static constexpr const char* TemplatePath = "AwakeningEffect/Awakening.prefab";

    /// Built under parent and shown; it fills itself when it starts. nullptr (logged) when the template
    /// cannot be loaded.
    static AfterAwakeningEffect* Create(engine::Object& parent);

protected:
    /// Hides the result panel's holder for the script to show, plays the awakening script of the top
    /// item, builds the result panel, the words and the standing pictures, and lets OK destroy it.
    void Start() override;
};
