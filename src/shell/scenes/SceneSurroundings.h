#pragma once
// The scene manager's answers to the folders below it: the result-code handlers, the popups, the
// sound service and the SDK's scene transitions. Registered while the manager is the instance.

#include "content/SoundSurroundings.h"
#include "net/request/ResultScreens.h"
#include "sdk/storage/SceneHost.h"
#include "shell/PopupSurroundings.h"

namespace Talvane {
class SceneManager;
}  // namespace Talvane

class SceneSurroundings final : public ResultScreens,
                                public PopupSurroundings,
                                public SoundSurroundings,
                                public Tessera::SceneHost {
public:
    explicit SceneSurroundings(const Talvane::SceneManager& manager) : manager_(manager) {}

    void Register();
    void Unregister();

    int32_t ActiveScene() const override;
    void NextSceneTitle() override;
    /// The title's "Return": its start button works again.
    void PlayTitleReturn() override;
    /// The notices popup on the link's page, shown.
    void OpenInformation(const std::string& link) override;
    bool InBattleScene() const override;
    /// The event screens' answer (EventQuestResultPresence).
    bool EventQuestResultOpen() const override;
    float AnimationTimestep() const override;
    SoundSceneKind SceneKind() const override;
    /// The application's store page (DeviceManager::GetMarketUrl) through the native URL opener.
    void OpenMarketPage() override;
    /// The login's give-up of a quest that ended outside its period.
    void OnOutsidePeriodError() override;
    /// The battle's own leaving, through the scene neighbours.
    void JumpBattleToNextScene() override;
    /// The quest entry screens' steps, through their port.
    void CloseQuestEntryFormAndEndEpisode() override;
    void OpenLackOfQuestStartAp() override;
    /// The exchange screens' step, through their port.
    void CloseExchangeConfirmAndRefreshList() override;

    /// The scene list's name and number of the active scene.
    std::string ActiveSceneName() const override;
    int32_t ActiveSceneBuildIndex() const override;
    /// A switch to the scene of that name; an unknown name is logged and loads nothing.
    void LoadScene(const std::string& sceneName) override;
    /// Done once the switch has ended on that scene; nullptr for an unknown name.
    std::shared_ptr<Tessera::SceneLoadHandle> LoadSceneAsync(const std::string& sceneName) override;

private:
    const Talvane::SceneManager& manager_;
};
