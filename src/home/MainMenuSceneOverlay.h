#pragma once
// The main menu as the scene manager's overlay: the scene manager builds one for each scene that has
// one, appears it and, on the home scene, opens it at once.

#include "shell/scenes/MainMenuOverlay.h"

class MainMenuSceneOverlay final : public MainMenuOverlay {
public:
    /// Registers the main menu as the overlay; the instance must outlive its registration.
    void Register() { SetMainMenuOverlay(this); }

    engine::Object* Create(engine::Object& parent) override;
    void Appear(engine::Object& menu) override;
    void OpenImmediately(engine::Object& menu) override;
    void DisappearImmediately(engine::Object& menu) override;
    std::string BundlePath() const override;
};
