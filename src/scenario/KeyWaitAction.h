#pragma once
// The tap wait of a story scene: "<key=" holds the runner until a tap, with a bobbing cursor.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Button;
class Object;
}  // namespace engine

/// On the scenario view's root. Heights in the cursor's local units, times in seconds. Main thread only.
class KeyWaitAction : public engine::Component {
public:
    /// The name of the cursor's bob tween.
    static constexpr const char* WaveTweenName = "KeyWave";

    /// Starts a tap wait: the hub's IsKeyWaitOn, the cursor shown and bobbing, the speech closed in
    /// the backlog stock, the backlog button interactable. The piece's value and keys are not read.
    void DoAction(const std::string& cmdMessage);
    /// Hides the cursor, stops its bob and makes the backlog button not interactable.
    void StopKeyAnim();

    bool IsAction() const { return m_IsAction_; }
    float YPos() const { return m_YPos_; }
    /// The bob restarts with new values on the next frame while it runs.
    void SetKeyWave(float width, float time) {
        m_KeyWaveWidth_ = width;
        m_WaveTime_ = time;
    }

    void ReadFields(const engine::FieldReader& fields) override;
    void WriteFields(engine::FieldWriter& fields) const override;

protected:
    /// The cursor's rest height becomes its own local height.
    void Start() override;
    void Update() override;

private:
    void StartWave();
    void SetLogButtonInteractable(bool interactable);

    engine::Ref<engine::Object> m_KeyWaitImage_;
    engine::Ref<engine::Button> m_LogButton_;
    float m_KeyWaveWidth_ = 10;
    float m_KeyWaveWidthOrg_ = 10;
    float m_WaveTime_ = 1;
    float m_WaveTimeOrg_ = 1;
    bool m_IsAction_ = false;
    float m_YPos_ = -265;
};
