#pragma once
// The scene flow of the whole run: the splash first, then every switch behind the loading overlay,
// the main menu overlay of the scenes that have one, and the return from the background.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/scenes/SceneList.h"
#include "shell/scenes/SceneSurroundings.h"

#include <deque>
#include <functional>
#include <string>

namespace Talvane {

/// Lives on one persistent object; the scene views are its children, each named after its scene.
/// A switch runs from its acceptance until the overlay has faded out (or, without an overlay, until
/// the new view's FadeFinish); a switch requested meanwhile waits and runs after it, except that a
/// forced one replaces a switch whose view is made and has not called FadeFinish. Main thread only.
class SceneManager final : public engine::Component {
public:
    static constexpr const char* ScenePackPrefix = "Download/UiScene/Pack_";
    static constexpr const char* CommonBundle = "Download/UiScene/Pack_Common";
    static constexpr const char* LoadingTemplate = "Loading/Loading.prefab";
    static constexpr const char* LoadingName = "Loading";
    static constexpr const char* SystemCanvasName = "SystemCanvas";
    /// Seconds of the overlay's fades.
    static constexpr float LoadingFadeInTime = 0.5f;
    static constexpr float LoadingFadeOutTime = 0.25f;

    /// nullptr before the manager's creation and after its destruction.
    static SceneManager* Instance() { return instance_; }

    /// Ignored when scene is the active one and force is false.
    void NextScene(SceneList::Scene scene, bool force = false);
    /// The new scene's view is ready: the overlay fades out, then action runs. Without an overlay
    /// (the scene after the splash) the action is never run. Ignored (logged) before the view of the
    /// switch under way is made: it comes from the view a forced switch replaced.
    void FadeFinish(std::function<void()> action = {});
    void Init();

    SceneList::Scene ActiveScene() const { return activeScene_; }
    SceneList::Scene PrevScene() const { return prevScene_; }
    engine::Object* Loading() const { return loading_.Get(); }
    engine::Object* MainMenu() const { return mainMenu_.Get(); }
    engine::Object* SystemCanvas() const { return systemCanvas_.Get(); }
    /// The child view object of a scene; nullptr when there is none.
    engine::Object* SceneView(SceneList::Scene scene) const;
    bool Switching() const { return phase_ != SwitchPhase::Idle; }

protected:
    void SetUp() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Request {
        SceneList::Scene scene;
        bool force;
    };
    enum class SwitchPhase {
        Idle,
        Entering,        ///< accepted: the overlay fades in, the old scene goes, the bundle loads
        WaitingForView,  ///< the new view is made and has not called FadeFinish yet
        Leaving,         ///< the overlay fades out
    };

    void Accept(Request request);
    /// Accepts the first forced request of the queue, dropping the requests before it.
    void AcceptQueuedForcedSwitch();
    void EndSwitch();
    /// After a switch whose view could not be made: switches back to the scene before it, once.
    void ReturnFromMissingView(SceneList::Scene scene);
    void FadeIn();
    void Finish();
    engine::Routine LoadScene();
    void DestroyScene();
    bool ResumeRequestSuppressed() const;
    void SendResume();

    inline static SceneManager* instance_ = nullptr;

    SceneList::Scene prevScene_ = SceneList::Scene::None;
    SceneList::Scene activeScene_ = SceneList::Scene::Splash;
    engine::Ref<engine::Object> loading_;
    engine::Ref<engine::Object> systemCanvas_;
    engine::Ref<engine::Object> mainMenu_;
    std::function<void()> act_;
    std::deque<Request> queued_;
    SwitchPhase phase_ = SwitchPhase::Idle;
    /// While the switch back from a scene without view runs.
    bool returningFromMissingView_ = false;
    SceneSurroundings surroundings_{*this};
};

}  // namespace Talvane
