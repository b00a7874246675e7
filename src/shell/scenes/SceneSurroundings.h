#pragma once
// The scene manager's answers to the folders below it: the result-code handlers, the popups and the
// sound service. Registered while the manager is the instance.

#include "content/SoundSurroundings.h"
#include "net/request/ResultScreens.h"
#include "shell/PopupSurroundings.h"

namespace Talvane {
class SceneManager;
}  // namespace Talvane

class SceneSurroundings final : public ResultScreens, public PopupSurroundings, public SoundSurroundings {
public:
    explicit SceneSurroundings(const Talvane::SceneManager& manager) : manager_(manager) {}

    void Register();
    void Unregister();

    int32_t ActiveScene() const override;
    void NextSceneTitle() override;
    /// The title's "Return": its start button works again.
    void PlayTitleReturn() override;
    bool InBattleScene() const override;
    float AnimationTimestep() const override;
    SoundSceneKind SceneKind() const override;
    /// The login's give-up of a quest that ended outside its period.
    void OnOutsidePeriodError() override;

private:
    const Talvane::SceneManager& manager_;
};
