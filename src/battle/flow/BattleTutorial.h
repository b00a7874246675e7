#pragma once
// The first tutorial battle: the HUD buttons hidden and locked, the tutorial's own script started
// after the quest start effect, and a lock over the prism gauge until the first boss is down to a
// quarter of its HP. The battle view adds it while that tutorial step is played.

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

class BattleTutorial final : public engine::Component {
public:
    static constexpr const char* ScriptName = "Tutorial_Battle";
    static constexpr const char* ScriptSection = "MAIN";
    static constexpr const char* LockTemplatePath = "Download/UiScene/Pack_Battle/TutorialBurst/TutorialLockBurst.prefab";

    /// Creates the tutorial script player under "ActionScriptPlayers" playing its main section.
    void ScriptStart();
    /// The lock over the prism gauge; nullptr before the gauge is found and once the lock is lifted.
    engine::Object* Lock() const { return lock_.Get(); }
    /// Whether the scene's battle tutorial holds its lock.
    static bool HasLock();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindGauge();
    bool BossIsDown() const;
    void LiftLock();
    void SetTouchInteractable(bool interactable) const;

    engine::Ref<engine::Object> touch;
    engine::Ref<engine::Object> prism;
    engine::Ref<engine::Object> lock_;
    bool prismUnLock = false;
};
